// Reading the store again, and the switches that refill the trees. None of this reaches the host.

#include "browser/view/ViewConnect.h"

#include "browser/view/BranchLoader.h"

#include <winkit/WaitCursor.h>

namespace
{

bool IsGone(const CBrowseNode& node) noexcept
{
    return node.GetInstance() && !node.GetInstance()->IsValid();
}

bool ShowsAnyChild(const CBrowseNode& node)
{
    return std::ranges::any_of(
        node.GetChildren(), [](const CBrowseNode* child) { return !child->hidden || !child->GetChildren().empty(); });
}

} // namespace

int CViewConnect::UpdateBranch(CBrowseNode* node)
{
    if (node && !HasNode(node))
        return eBrowserUnknownNode;
    return RebuildTrees(node, Keep::ListedNodes);
}

void CViewConnect::SetSortBehavior(bool sorted)
{
    if (sorted == GetSortBehavior())
        return;
    m_config->SetSorted(sorted);
    RebuildTrees(nullptr, Keep::ListedNodes);
}

void CViewConnect::ActivateFilter(bool on)
{
    if (!IsConnected())
        return;

    // Without a filter file, it is the conditions held that come into force. A file that cannot be read leaves the
    // filter off: the host reads back the state, and neither the file's conditions nor those held before are in force.
    if (on && LoadSaveFilterFile(true) == eBrowserFilterFileFailed)
        on = false;
    SwitchFilter(on);
}

void CViewConnect::SwitchFilter(bool on)
{
    m_filter.Activate(on);
    RebuildTrees(nullptr, Keep::Nothing);
    m_trees.UpdateCaption();
}

void CViewConnect::ToggleMetaInfo()
{
    const bool hide = m_config->GetShowMetaInfo();
    m_config->SetShowMetaInfo(!hide);
    if (!IsConnected())
        return;

    Redisplay([&] {
        for (const CNodeRef& reference : m_nodes.All())
        {
            if (CBrowseNode& node = *reference.get(); node.IsMeta())
            {
                node.hidden = hide;
                node.record.reset();
            }
        }
    });
}

int CViewConnect::RebuildTrees(CBrowseNode* node, Keep keep)
{
    if (!IsConnected())
        return eBrowserEmptyRoot;

    // A store that cannot be read again stays as it was, and the trees must still follow their filters.
    bool wasRead = true;
    Redisplay([&] {
        wasRead = m_dataBase->Refresh();
        RefreshBranch(node ? *node : *m_root, keep);
        RefreshDetachedNodes();
    });
    return wasRead ? eBrowserOk : eBrowserUnreadable;
}

/// Expanded nodes read their children again and keep those that are still there; collapsed ones just lose them.
void CViewConnect::RefreshBranch(CBrowseNode& top, Keep keep)
{
    if (CBrowseNode* parent = top.GetParent(); parent && IsGone(top))
    {
        DeleteNode(top, Keep::Nothing);
        return m_marks.Settle(*parent);
    }

    CBranchLoader loader = Loader();
    if (top.IsInstance())
        loader.Rename(top);

    std::vector<CBrowseNode*> dropped;
    std::vector<CBrowseNode*> pending{&top};
    while (!pending.empty())
    {
        CBrowseNode& node = *pending.back();
        pending.pop_back();
        // A hidden node has been read with its parent. One that is open reads its children again, also when the last
        // reading left it none.
        if (m_trees.IsExpanded(node.record.get()) || m_trees.WasExpanded(node.record.get()))
            loader.LoadChildren(node);
        else if (!node.hidden && !node.GetChildren().empty())
            std::ranges::copy(node.KeepChildren({}), back_inserter(dropped));
        pending.insert(pending.end(), node.GetChildren().begin(), node.GetChildren().end());
    }

    // Last, so that an instance that has moved has handed its mark and selection to its new node.
    for (CBrowseNode* node : dropped)
        DeleteNode(*node, keep);
    for (const auto& [node, mayFollow] : loader.Leftovers())
        DeleteNode(*node, mayFollow ? keep : Keep::Nothing);
}

void CViewConnect::RefreshDetachedNodes()
{
    const CBranchLoader loader = Loader();
    for (const CNodeRef& reference : m_nodes.All())
    {
        CBrowseNode* node = reference.get();
        if (node->GetParent() || node == m_root)
            continue;

        if (IsGone(*node) || !IsListed(*node))
            DeleteNode(*node, Keep::Nothing);
        else if (node->IsInstance())
            loader.Rename(*node);
    }
}

/// Refills the trees and the attribute list after `changeNodes`, with what was expanded and current before it.
void CViewConnect::Redisplay(const std::function<void()>& changeNodes)
{
    const CWaitCursor wait;
    m_trees.SaveExpansion();
    const CNodeRef upperCurrent = m_trees.GetCaretNode(Pane::UpperTree);
    const CNodeRef lowerCurrent = m_trees.GetCaretNode(Pane::LowerTree);

    changeNodes();

    m_trees.DeleteAllItems();
    InsertAllItems();
    m_trees.RestoreExpansion();
    MakeCurrent(upperCurrent.get(), Pane::UpperTree);
    MakeCurrent(lowerCurrent.get(), Pane::LowerTree);

    SyncSelections();
    m_lists.Refresh();
}

void CViewConnect::InsertAllItems()
{
    m_trees.InsertChildren(nullptr, {CNodeFacts(*m_config, *m_dataBase).MakeItemInfo(*m_root)});

    std::vector<CBrowseNode*> pending{m_root};
    while (!pending.empty())
    {
        CBrowseNode& node = *pending.back();
        pending.pop_back();
        // An item without children asks for them when it is expanded. One with children never does, so it needs all.
        if (!ShowsAnyChild(node))
            continue;

        std::vector<CTreeItemInfo> items = DescribeChildren(node, true);
        std::ranges::transform(items, back_inserter(pending), &CTreeItemInfo::node);
        m_trees.InsertChildren(node.record.get(), std::move(items));
    }
}
