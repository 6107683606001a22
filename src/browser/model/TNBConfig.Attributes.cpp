#include "browser/model/TNBConfig.h"
#include "browser/model/AttributeSelectionNode.h"
#include "browser/model/ConfigValues.h"
#include "browser/model/DataBaseIF.h"

#include <algorithm>

using namespace browseconfig;

namespace
{

/// A node of this level is still given children, which have none.
constexpr int kDeepestParentLevel = 20;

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
        ExpandRelations(entity, *root);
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

    void ExpandRelations(const ToEntityDa* entity, CAttributeSelectionNode& node)
    {
        if (node.GetLevel() > kDeepestParentLevel || std::ranges::find(m_path, entity) != m_path.end())
            return;

        m_path.push_back(entity);
        for (const auto& [relation, related] : Describe(entity).references)
        {
            if (!related)
                continue;
            const Description& child = Describe(related);
            ExpandRelations(related, node.AddChild(relation, child.name, child.icon, child.items));
        }
        m_path.pop_back();
    }

    const ITNBConfig& m_config;
    const CDataBaseIF& m_dataBase;
    bool m_withItems;
    std::unordered_map<const ToEntityDa*, Description> m_descriptions;
    std::vector<const ToEntityDa*> m_path;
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
