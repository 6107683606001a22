/*
 * Fills both trees from descriptions and carries their expansion across a refill. `InsertChildren`
 * turns each description into a record that the view keeps under its node, sorts the records if
 * the configuration wants it, looks up each one's place in the upper tree and inserts it into
 * both. A record holds one item handle per tree and links the two. `SaveExpansion` has to run
 * while the old items exist, and `RestoreExpansion` once the new ones are in.
 */
#include "browser/panes/TreeController.h"

#include "browser/model/BrowserStatus.h"
#include "browser/model/ITNBConfig.h"
#include "browser/panes/InstTree.h"

#include <winkit/WaitCursor.h>

using widgets::TreeItem;

namespace
{

// A null record gives the null item, which means the top level when used as a parent and the end
// when used as a successor.
TreeItem ItemOf(const CTreeNodeRecord* record, Pane tree) noexcept
{
    return record ? record->In(tree).item : TreeItem();
}

} // namespace

void CTreeController::InsertChildren(const CTreeNodeRecord* parent, std::vector<CTreeItemInfo> items)
{
    if (items.empty() || (parent && !parent->HasItems()))
        return;

    std::vector<CTreeNodeRecord*> records;
    records.reserve(items.size());
    for (CTreeItemInfo& description : items)
    {
        // Nodes that already have items are skipped here, so the same node given twice does not
        // appear twice.
        if (CTreeNodeRecord* record = TakeDescription(description))
            records.push_back(record);
    }

    const bool sorted = !m_view->GetConfig()->IsUnsorted();
    if (sorted)
        m_order.Sort(records);

    // Once a record has gone to the end, so will all that follow it.
    bool atEnd = !sorted;
    for (CTreeNodeRecord* record : records)
    {
        // In plain name order, adding B, D and E to A and C puts B before C. D finds no successor
        // and goes to the end, and E is appended without a search.
        const CTreeNodeRecord* successor = atEnd ? nullptr : FindSuccessor(parent, *record);
        atEnd = !successor;
        InsertItems(parent, successor, *record);
    }
}

/// Null for a node that has its items already.
CTreeNodeRecord* CTreeController::TakeDescription(CTreeItemInfo& description)
{
    // This refers to the owning pointer inside the view, so filling it stores the new record with
    // its node.
    std::unique_ptr<CTreeNodeRecord>& record = m_view->TreeRecordOf(description.node);
    if (!record)
        record = std::make_unique<CTreeNodeRecord>(*this);
    else if (record->HasItems())
        return nullptr;

    // The assignment below overwrites the whole description part of the record, so an earlier
    // selection must be merged in first.
    description.selected = description.selected || record->selected;
    if (description.isContinue)
        description.markState = MarkState::None;
    static_cast<CTreeItemInfo&>(*record) = std::move(description);
    return record.get();
}

const CTreeNodeRecord* CTreeController::FindSuccessor(const CTreeNodeRecord* parent,
                                                      const CTreeNodeRecord& record) const
{
    // Searching the upper tree is enough, because both hold the same items in the same order. The
    // answer is a record, from which `InsertItems` gets the item for either tree.
    const CInstTree& tree = GetTree(Pane::UpperTree);
    return tree.RecordOf(tree.Items().FindChild(ItemOf(parent, Pane::UpperTree), [&](const void* sibling) {
        return CTreeItemOrder::Precedes(record, *static_cast<const CTreeNodeRecord*>(sibling));
    }));
}

void CTreeController::InsertItems(const CTreeNodeRecord* parent, const CTreeNodeRecord* before, CTreeNodeRecord& record)
{
    for (const Pane tree : kTrees)
    {
        const TreeItem item = GetTree(tree).InsertItem(ItemOf(parent, tree), ItemOf(before, tree), &record);
        record.In(tree).item = item;
        GetTree(tree).SetSelected(item, record.selected);
    }
}

void CTreeController::LoadChildren(Pane tree, TreeItem item)
{
    CBrowseNode* node = GetTree(tree).NodeOf(item);
    if (!node)
        return;

    const CWaitCursor wait;
    const Watch alive(*this);
    IPaneOwner::Children children = m_view->GetChildren(node);
    // Fetching the children may destroy this object or remove the item. The record is therefore
    // looked up only now, and only if `alive` still holds.
    CTreeNodeRecord* record = alive ? GetTree(tree).RecordOf(item) : nullptr;
    if (!record)
        return;

    // An empty answer marks the node as childless whatever the status is. Children that come with
    // any status but `eBrowserOk` are dropped, and the node stays as it was.
    if (children.items.empty())
    {
        record->hasChildren = false;
        Repaint();
    }
    else if (children.status == eBrowserOk)
        InsertChildren(record, std::move(children.items));
}

void CTreeController::DeleteAllItems() noexcept
{
    for (const Pane tree : kTrees)
        GetTree(tree).DeleteAllItems();
    m_order.ForgetGroups();
}

int CTreeController::DeleteNode(CTreeNodeRecord* record)
{
    // `record` dangles after this line. The upper tree can answer for both below, and does so for
    // a null record too.
    if (record)
        m_view->TreeRecordOf(record->node).reset();
    return GetTree(Pane::UpperTree).Items().IsEmpty() ? eBrowserTreesEmpty : eBrowserOk;
}

void CTreeController::SetItemName(CTreeNodeRecord* record, std::wstring_view name)
{
    if (!record)
        return;
    record->name = name;
    Repaint();
}

void CTreeController::ShowNode(const CTreeNodeRecord* record, Pane tree)
{
    // `EnsureVisible` also turns away a null record, so the next line may follow the pointer.
    if (EnsureVisible(record, tree) == eBrowserOk)
        GetTree(tree).GoTo(record->In(tree).item);
}

void CTreeController::SetCaretNode(const CTreeNodeRecord* record, Pane tree) noexcept
{
    if (record && record->HasItems())
        GetTree(tree).SetCurrentItem(record->In(tree).item);
}

void CTreeController::ExpandNode(const CTreeNodeRecord* record, Pane tree)
{
    GetTree(tree).Expand(ItemOf(record, tree));
}

int CTreeController::EnsureVisible(const CTreeNodeRecord* record, Pane tree)
{
    if (!record || !record->HasItems())
        return eBrowserUnknownNode;
    GetTree(tree).EnsureVisible(record->In(tree).item);
    return eBrowserOk;
}

bool CTreeController::IsExpanded(const CTreeNodeRecord* record) const noexcept
{
    return std::ranges::any_of(kTrees,
                               [&](Pane tree) { return GetTree(tree).Items().IsExpanded(ItemOf(record, tree)); });
}

CBrowseNode* CTreeController::GetCaretNode(Pane tree) const noexcept
{
    // In one-tree mode the lower tree keeps its items, but its current one does not count.
    return IsInUse(tree) ? GetTree(tree).NodeOf(GetTree(tree).CurrentItem()) : nullptr;
}

void CTreeController::SaveExpansion() noexcept
{
    for (const Pane tree : kTrees)
    {
        const widgets::TreeModel& items = GetTree(tree).Items();
        for (TreeItem item = items.FirstChild({}); item; item = items.Next(item))
        {
            const TreeItem parent = items.Parent(item);
            CTreeNodeRecord::Place& place = GetTree(tree).RecordOf(item)->In(tree);
            // The tree shuts an item that loses its last child, though the user did not: it stays open until it has
            // children.
            const bool keptOpen = place.expanded && !items.FirstChild(item);
            // `keptOpen` reads the result of the previous save, so the old value must not be
            // overwritten before it. An item saved as open that has lost all its children stays
            // open; one that is shut but still has children is saved as shut.
            place.expanded = IsInUse(tree) && (items.IsExpanded(item) || keptOpen);
            // A top item counts as having an open parent. If a meta node stands above it at the
            // next restore, that node is opened and the item is not hidden.
            place.parentExpanded = IsInUse(tree) && (!parent || items.IsExpanded(parent));
        }
    }
}

bool CTreeController::WasExpanded(const CTreeNodeRecord* record) const noexcept
{
    return record && record->HasItems() &&
           std::ranges::any_of(kTrees, [&](Pane tree) { return record->In(tree).expanded; });
}

void CTreeController::RestoreExpansion() noexcept
{
    for (const Pane pane : kTrees)
    {
        CInstTree& tree = GetTree(pane);
        const widgets::TreeModel& items = tree.Items();
        for (TreeItem item = items.FirstChild({}); item; item = items.Next(item))
        {
            const CTreeNodeRecord& record = *tree.RecordOf(item);
            tree.SetExpanded(item, record.In(pane).expanded);
            // The parent may be new: a meta node that was hidden when the state was saved.
            if (record.In(pane).parentExpanded)
                tree.SetExpanded(items.Parent(item), true);
            // An item without a row is passed over, since it cannot be shown as the current one.
            if (record.selected && items.RowOf(item) != widgets::TreeModel::kNoRow)
                tree.SetCurrentItem(item);
        }
    }
}
