// Expanding and paging, and the deletion of nodes.

#include "browser/view/ViewConnect.h"

#include "browser/view/BranchLoader.h"
#include "framework/gui/KeyState.h"

#include <winkit/WaitCursor.h>

CBranchLoader CViewConnect::Loader()
{
    return {*m_config, *m_dataBase, m_nodes, m_marks, m_selection, m_callback};
}

IPaneOwner::Children CViewConnect::GetChildren(CBrowseNode* node)
{
    if (!HasNode(node))
        return {.items = {}, .status = eBrowserUnknownNode};

    const bool isNew = node->GetChildren().empty();
    const int status = isNew ? Loader().LoadChildren(*node) : eBrowserOk;
    std::vector<CTreeItemInfo> items = DescribeChildren(*node, !isNew);
    if (!items.empty())
        return {std::move(items), eBrowserOk};

    if (node->GetKind() == eKindRoot && isNew)
        return {{}, eBrowserEmptyRoot};
    return {{}, isNew ? status : eBrowserNothingToShow};
}

/// The items that stand directly below the node's. A meta node that was hidden before anyone expanded it has not been
/// read yet; `readHidden` makes up for that.
std::vector<CTreeItemInfo> CViewConnect::DescribeChildren(CBrowseNode& node, bool readHidden)
{
    CNodeFacts facts(*m_config, *m_dataBase);
    std::vector<CTreeItemInfo> items;
    for (CBrowseNode* child : node.GetChildren())
    {
        if (!child->hidden)
            items.push_back(facts.MakeItemInfo(*child));
        else
        {
            if (readHidden && child->GetChildren().empty())
                Loader().LoadChildren(*child);
            for (CBrowseNode* grandchild : child->GetChildren())
                items.push_back(facts.MakeItemInfo(*grandchild));
        }
    }
    return items;
}

void CViewConnect::ContinuePage(CBrowseNode* continueNode)
{
    if (!HasNode(continueNode) || !continueNode->IsContinue())
        return;

    const CWaitCursor wait;
    // Where the user paged on, the keyboard goes on with the page, which would otherwise start out of sight.
    std::vector<Pane> pagedTrees;
    std::ranges::copy_if(kTrees, back_inserter(pagedTrees),
                         [&](Pane tree) { return m_trees.GetCaretNode(tree) == continueNode; });

    CNodeFacts facts(*m_config, *m_dataBase);
    std::vector<CTreeItemInfo> items;
    const CBranchLoader::Nodes page = Loader().LoadNextPage(*continueNode);
    for (CBrowseNode* node : page)
        items.push_back(facts.MakeItemInfo(*node));

    CBrowseNode& parent = *continueNode->GetParent();
    m_trees.InsertChildren(parent.ShownNode().record.get(), std::move(items));
    DeleteNode(*continueNode, Keep::Nothing);
    m_marks.Settle(parent);

    for (const Pane tree : pagedTrees)
    {
        if (!page.empty())
            MakeCurrent(page.front(), tree);
    }
    // The host and the properties hear of the new current item as of one that a key has moved to. Without a page it is
    // the item that stood before "Continue...".
    const auto self = shared_from_this();
    for (const Pane tree : pagedTrees)
        NotifyFocus(m_trees.GetCaretNode(tree), GetKeyStateFlags(), tree);
}

void CViewConnect::ExpandBranch(CBrowseNode& node, Pane tree)
{
    m_trees.ExpandNode(node.ShownNode().record.get(), tree);
}

/// Scrolls to the node and makes it current, without selecting it.
void CViewConnect::MakeCurrent(CBrowseNode* node, Pane tree)
{
    if (!node)
        return;
    const CTreeNodeRecord* record = node->ShownNode().record.get();
    m_trees.SetCaretNode(record, tree);
    m_trees.EnsureVisible(record, tree);
}

void CViewConnect::DeleteNode(CBrowseNode& node, Keep keep)
{
    if (CBrowseNode* parent = node.GetParent())
        parent->RemoveChild(node);

    std::vector<CBrowseNode*> pending{&node};
    while (!pending.empty())
    {
        CBrowseNode& next = *pending.back();
        pending.pop_back();
        std::ranges::copy(next.KeepChildren({}), back_inserter(pending));

        next.record.reset();
        next.position = CBrowseNode::kNoPosition;
        if (keep == Keep::Nothing || !IsListed(next))
        {
            RemoveFromLists(next);
            m_nodes.Destroy(next);
        }
    }
}

void CViewConnect::RemoveFromLists(CBrowseNode& node)
{
    m_marks.Forget(node);
    m_selection.Forget(node);
    m_rows.Forget(node);
    m_lists.RemoveNode(&node);
}

/// The mark of a meta node does not count: without its children it could not be kept true.
bool CViewConnect::IsListed(const CBrowseNode& node) const
{
    return (node.IsInstance() && m_marks.Marked().Contains(node)) || m_selection.Selected().Contains(node) ||
           m_lists.GetSearchList().Contains(&node);
}

/// `node` may be null.
void CViewConnect::ReleaseIfUnused(CBrowseNode* node)
{
    if (node && node != m_root && !node->GetParent())
        DeleteNode(*node, Keep::ListedNodes);
}
