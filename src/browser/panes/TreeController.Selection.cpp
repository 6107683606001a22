#include "browser/panes/TreeController.h"

#include "browser/panes/InstTree.h"

using widgets::TreeItem;

int CTreeController::CountSelected(Pane tree) const noexcept
{
    return GetTree(tree).Items().SelectedCount();
}

void CTreeController::SetMarkState(CTreeNodeRecord* record, MarkState state) noexcept
{
    if (!record)
        return;
    record->markState = state;
    Repaint();
}

void CTreeController::SetMarkable(CTreeNodeRecord* record, bool markable) noexcept
{
    if (record)
        record->hasCheckBox = markable;
    SetMarkState(record, MarkState::Unmarked);
}

void CTreeController::SetListable(CTreeNodeRecord* record, bool listable) noexcept
{
    if (record)
        record->selectable = listable;
    if (!listable)
        DeselectNode(record);
}

void CTreeController::SetSelected(CTreeNodeRecord* record, bool selected) noexcept
{
    if (!record)
        return;
    record->selected = selected;
    for (const Pane tree : kTrees)
        GetTree(tree).SetSelected(record->In(tree).item, selected);
}

void CTreeController::ToggleMark(Pane pane, TreeItem item)
{
    const CInstTree& tree = GetTree(pane);
    const CTreeNodeRecord* clicked = tree.RecordOf(item);
    if (!clicked)
        return;
    if (clicked->isContinue)
        return m_view->ContinuePage(clicked->node);

    const bool marks = clicked->markState == MarkState::Unmarked || clicked->markState == MarkState::PartlyMarked;
    const MarkState state = marks ? MarkState::Marked : MarkState::Unmarked;
    if (!tree.Items().IsSelected(item))
    {
        m_view->ClearSelectedFlag(clicked->node);
        return m_view->SetNodeMark(clicked->node, state);
    }

    DeselectUnlistable(pane);
    const Watch alive(*this);
    for (const TreeItem selected : tree.Items().SelectedItems())
    {
        if (CBrowseNode* node = alive ? tree.NodeOf(selected) : nullptr)
            m_view->SetNodeMark(node, state);
    }
}

void CTreeController::DeselectUnlistable(Pane tree)
{
    for (const TreeItem item : GetTree(tree).Items().SelectedItems())
    {
        if (CTreeNodeRecord* record = GetTree(tree).RecordOf(item); !record->selectable)
            DeselectNode(record);
    }
}

void CTreeController::CollectSelection(Pane pane)
{
    const CInstTree& tree = GetTree(pane);
    const CInstTree& other = GetTree(OtherTree(pane));

    // The other tree still shows the selection as it was, which must not come back.
    for (const TreeItem item : other.Items().SelectedItems())
    {
        if (CTreeNodeRecord* record = other.RecordOf(item); !tree.Items().IsSelected(record->In(pane).item))
            DeselectNode(record);
    }

    std::vector<CBrowseNode*> nodes;
    for (const TreeItem item : tree.Items().SelectedItems())
    {
        CTreeNodeRecord* record = tree.RecordOf(item);
        SetSelected(record, record->selectable);
        if (record->selectable)
            nodes.push_back(record->node);
    }
    m_view->SetSelection(nodes);
}
