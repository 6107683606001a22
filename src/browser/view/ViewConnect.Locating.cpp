// Finding the place of a listed instance in the trees.

#include "browser/view/ViewConnect.h"

#include "browser/view/BranchLoader.h"
#include "resources/browser/Ids.h"

#include <winkit/MessageBox.h>
#include <winkit/Resources.h>

#include <ranges>

namespace
{

using Step = CBrowseNode::Subject;

/// The step before `step` on the way down from a browse root; nothing unless the store names exactly one.
std::optional<Step> StepAbove(const ITNBConfig& config, const CDataBaseIF& dataBase, const Step& step)
{
    ToInstDa* element = config.GetParentElement(step.element);
    const String wayBack =
        dataBase.GetBaseRelations(config.GetElementEntity(element), config.GetElementName(step.element));
    if (wayBack.empty())
        return std::nullopt;

    // One more than there may be.
    const InstancePage parents = dataBase.GetRelatedInstances(step.instance, wayBack, 1, 2);
    if (parents.entries.size() != 1)
        return std::nullopt;
    return Step{eKindInstance, element, parents.entries.front().instance};
}

bool IsTopLevel(const ITNBConfig& config, const CDataBaseIF& dataBase, const Step& step)
{
    if (config.GetParentElement(step.element) || config.GetBrowseType(step.element) != eKindEntity)
        return false;
    const ToEntityDa* entity = dataBase.GetEntityOfInstance(step.instance);
    return entity && entity->IsKindOf(dataBase.GetEntityByName(config.GetElementName(step.element)));
}

CBrowseNode* FindInTrees(const CNodeStore& nodes, const Step& step)
{
    for (CBrowseNode* twin : nodes.FindTwins(step, {}))
    {
        if (twin->GetElement() == step.element && twin->HasItems())
            return twin;
    }
    return nullptr;
}

/// The node that has the instances of `element` as its children: `owner` itself, or one of its meta nodes.
CBrowseNode* FindList(const ITNBConfig& config, CBrowseNode& owner, const ToInstDa* element)
{
    if (!config.IsShowMetaInfo(element))
        return &owner;
    const auto found = std::ranges::find(owner.GetChildren(), element, &CBrowseNode::GetElement);
    return found != owner.GetChildren().end() ? *found : nullptr;
}

} // namespace

void CViewConnect::ShowInTree(CBrowseNode* node, Pane tree)
{
    if (!HasNode(node))
        return;

    CBrowseNode* shown = node->HasItems() ? node : node->FindTwin(std::mem_fn(&CBrowseNode::HasItems));
    if (!shown)
        shown = Locate(*node);

    const auto self = shared_from_this();
    if (shown)
        m_trees.ShowNode(shown->record.get(), tree);
    else
        ShowMessageBox(Handle(), LoadText(IDS_BROWSER_NOT_IN_TREE));
}

/// Gives the node a twin in the trees, and the ancestors that it lacks, without reading the lists around them.
CBrowseNode* CViewConnect::Locate(const CBrowseNode& node)
{
    if (!node.IsInstance() || !node.GetElement())
        return nullptr;

    std::vector<Step> missing;
    CBrowseNode* owner = nullptr;
    for (Step step{eKindInstance, node.GetElement(), node.GetInstance()}; !owner;)
    {
        missing.push_back(step);
        if (IsTopLevel(*m_config, *m_dataBase, step))
            owner = m_root;
        else if (const std::optional<Step> above = StepAbove(*m_config, *m_dataBase, step))
        {
            step = *above;
            owner = FindInTrees(m_nodes, step);
        }
        else
            return nullptr;
    }

    for (const Step& step : missing | std::views::reverse)
    {
        if (owner)
            owner = PlaceInTrees(*owner, step);
    }
    return owner;
}

CBrowseNode* CViewConnect::PlaceInTrees(CBrowseNode& owner, const CBrowseNode::Subject& subject)
{
    CBranchLoader loader = Loader();
    if (owner.GetChildren().empty())
        loader.LoadChildren(owner, subject.element);
    CBrowseNode* list = FindList(*m_config, owner, subject.element);
    if (!list)
        return nullptr;

    CBrowseNode& placed = loader.PlaceAhead(*list, subject.element, subject.instance);
    m_trees.InsertChildren(owner.record.get(), DescribeChildren(owner, true));
    if (list != &owner && !list->hidden)
        m_trees.InsertChildren(list->record.get(), DescribeChildren(*list, true));
    return &placed;
}
