/*
 * Keeps the selection and mark flags of the records in step with both trees, and turns clicks on
 * check boxes into calls to the view. `SetSelected` writes the flag to the record and to its item
 * in each tree. `ToggleMark` passes on one node or the whole selection, while `CollectSelection`
 * takes the selection of one tree and spreads it to the other tree and the view.
 */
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
    // The mark is reset either way, so a node that becomes markable again starts out unmarked.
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

    // A partly marked node is asked to become marked first, and unmarked only by a later click.
    const bool marks = clicked->markState == MarkState::Unmarked || clicked->markState == MarkState::PartlyMarked;
    const MarkState state = marks ? MarkState::Marked : MarkState::Unmarked;
    // A click outside the selection concerns its own node alone. One on a selected item applies
    // the state worked out from that item to the whole selection.
    if (!tree.Items().IsSelected(item))
    {
        m_view->ClearSelectedFlag(clicked->node);
        return m_view->SetNodeMark(clicked->node, state);
    }

    DeselectUnlistable(pane);
    MarkSelection(pane, state);
}

/// The host hears of each mark, and may refresh then. That replaces all items, but keeps the nodes and their records.
void CTreeController::MarkSelection(Pane tree, MarkState state)
{
    std::vector<CBrowseNode*> nodes;
    for (const TreeItem item : GetTree(tree).Items().SelectedItems())
        nodes.push_back(GetTree(tree).NodeOf(item));

    const Watch alive(*this);
    for (CBrowseNode* node : nodes)
    {
        // Checked anew for each node, because an earlier mark may have destroyed this object,
        // removed the node or deselected it.
        const CTreeNodeRecord* record = alive && m_view->HasNode(node) ? m_view->TreeRecordOf(node).get() : nullptr;
        if (record && record->selected)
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
        // This also selects the item in the other tree, or takes the selection back in both if the
        // node is not listable.
        SetSelected(record, record->selectable);
        if (record->selectable)
            nodes.push_back(record->node);
    }
    m_view->SetSelection(nodes);
}
