#include "browser/model/TNBConfig.h"
#include "browser/model/AttributeSelectionNode.h"
#include "browser/model/ConfigValues.h"
#include "browser/model/DataBaseIF.h"

#include <algorithm>
#include <deque>
#include <ranges>

using namespace browseconfig;

namespace
{

/// A node of this level is still given children, which have none.
constexpr int kDeepestParentLevel = 20;
/// A dozen entities that all refer to each other have a billion ways between them. The tree keeps the shortest.
constexpr std::size_t kMostNodes = 10'000;

/// Builds the tree of an entity and of all that its references lead to.
class AttributeTreeBuilder
{
public:
    AttributeTreeBuilder(const ITNBConfig& config, const CDataBaseIF& dataBase, bool withItems)
        : m_config(config), m_dataBase(dataBase), m_withItems(withItems)
    {
    }

    std::unique_ptr<CAttributeSelectionNode> Build(const ToEntityDa* entity)
    {
        const Description& description = Describe(entity);
        auto root = std::make_unique<CAttributeSelectionNode>(description.name, description.icon, description.items);
        m_steps.push_back({entity, *root, nullptr});
        for (std::size_t next = 0; next < m_steps.size() && m_steps.size() < kMostNodes; ++next)
            ExpandRelations(m_steps[next]);
        return root;
    }

private:
    /// What every node of one entity shows. An entity has a node for each way that leads to it.
    struct Description
    {
        String name;
        int icon = 0;
        std::vector<CAttributeSelectionItem> items;
        std::vector<ReferenceAttribute> references;
    };

    struct Step
    {
        const ToEntityDa* entity;
        CAttributeSelectionNode& node;
        const Step* from;
    };

    const Description& Describe(const ToEntityDa* entity)
    {
        const auto [position, isNew] = m_descriptions.try_emplace(entity);
        Description& description = position->second;
        if (isNew)
        {
            description.name = m_dataBase.GetEntityName(entity);
            description.icon = m_config.GetEntityIcon(entity);
            description.items = MakeItems(entity);
            m_dataBase.GetReferenceAttributes(entity, description.references);
        }
        return description;
    }

    std::vector<CAttributeSelectionItem> MakeItems(const ToEntityDa* entity) const
    {
        std::vector<CAttributeSelectionItem> items;
        std::vector<AttributeListEntry> attributes;
        if (!m_withItems || m_dataBase.ListAttributes(entity, attributes) != eBrowserOk)
            return items;
        for (const auto& [name, type] : attributes)
        {
            if (type != eTypeUnknown && type != eTypeBlob)
                items.emplace_back(name, m_dataBase.GetStoreAttributeName(entity, name), type,
                                   m_config.GetDefaultIcon(type));
        }
        return items;
    }

    static bool ComesBack(const Step& step) noexcept
    {
        const Step* before = step.from;
        while (before && before->entity != step.entity)
            before = before->from;
        return before != nullptr;
    }

    void ExpandRelations(const Step& step)
    {
        if (step.node.GetLevel() > kDeepestParentLevel || ComesBack(step))
            return;

        // Of two relations that are shown under one name, the last counts.
        for (const auto& [relation, related] : Describe(step.entity).references | std::views::reverse)
        {
            if (!related || step.node.FindChild(relation))
                continue;
            const Description& child = Describe(related);
            m_steps.push_back({related, step.node.AddChild(relation, child.name, child.icon, child.items), &step});
        }
    }

    const ITNBConfig& m_config;
    const CDataBaseIF& m_dataBase;
    bool m_withItems;
    std::unordered_map<const ToEntityDa*, Description> m_descriptions;
    /// One for each node, level by level.
    std::deque<Step> m_steps;
};

/// Expands the nodes of the entities that stand above `element` in the browser's tree.
void ExpandTowardsRoots(const ITNBConfig& config, const CDataBaseIF& dataBase, const ToInstDa* element,
                        const CAttributeSelectionNode& node)
{
    const ToInstDa* parent = config.GetParentElement(element);
    if (!parent)
        return;
    const String wayBack = dataBase.GetBaseRelations(config.GetElementEntity(parent), config.GetElementName(element));
    const String relation = dataBase.GetDisplayAttributeName(config.GetElementEntity(element), wayBack);
    if (CAttributeSelectionNode* child = node.FindChild(relation))
    {
        child->SetExpanded(true);
        ExpandTowardsRoots(config, dataBase, parent, *child);
    }
}

void OfferOnly(CAttributeSelectionNode& root, const std::vector<String>& paths)
{
    root.SetVisibleRecursive(false);
    for (const String& path : paths)
    {
        if (CAttributeSelectionItem* item = root.FindItem(path))
            item->SetVisible(true);
    }
}

} // namespace

std::unique_ptr<CAttributeSelectionNode> CTNBConfig::BuildAttributeSelection()
{
    // An element that shows all attributes recursively has no entity of its own.
    const ToInstDa* element = GetListTypeElement();
    const ToEntityDa* elementEntity = GetElementEntity(element);
    const ToEntityDa* entity = elementEntity ? elementEntity : GetListTypeEntity();
    if (!entity)
        return nullptr;

    const auto options = ReadStringValues(m_loaded.listConfig, L"attriblistoptions");
    const auto readPaths = [this](const wchar_t* attribute) {
        return ReadStringValues(m_loaded.listConfig, attribute).value_or(std::vector<String>());
    };

    auto root = AttributeTreeBuilder(*this, *m_dataBase, options.has_value()).Build(entity);
    root->SetExpanded(true);
    ExpandTowardsRoots(*this, *m_dataBase, element, *root);
    root->MarkPaths(readPaths(L"attributestolist"));
    if (options && !Contains(*options, L"TAKE_ALL_ATTRIBUTES") && !Contains(*options, L"TAKE_APPL_ATTRIBUTES"))
        OfferOnly(*root, readPaths(kListOfAttributes));
    return root;
}
