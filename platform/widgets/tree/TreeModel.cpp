#include <widgets/TreeModel.h>

#include <algorithm>
#include <utility>

// Siblings form a treap: in display order from left to right, and a heap by a hash of their serial numbers, which
// keeps the expected depth logarithmic whatever the order of insertion. Nothing here recurses, because the depth of
// the items themselves has no limit.

namespace widgets
{

TreeModel::TreeModel() : m_nodes(kTop + 1)
{
    m_nodes[kTop].expanded = true;
}

TreeItem TreeModel::Insert(TreeItem parent, TreeItem before, void* data)
{
    const Slot parentSlot = ParentSlotOf(parent);
    if (parentSlot == kNil)
        return {};

    const Slot slot = Allocate();
    Node& node = m_nodes[slot];
    node.data = data;
    node.parent = parentSlot;

    const Slot next = SlotOf(before);
    const bool appends = m_nodes[next].parent != parentSlot;
    if (!appends && m_nodes[next].left == kNil)
    {
        node.up = next;
        m_nodes[next].left = slot;
    }
    else
    {
        node.up = Rightmost(appends ? m_nodes[parentSlot].children : m_nodes[next].left);
        (node.up == kNil ? m_nodes[parentSlot].children : m_nodes[node.up].right) = slot;
    }

    while (node.up != kNil && Priority(slot) > Priority(node.up))
        RotateUp(slot);
    RecountUpwards(slot);
    return ItemOf(slot);
}

void TreeModel::Remove(TreeItem item) noexcept
{
    const Slot slot = SlotOf(item);
    if (slot == kNil)
        return;

    const Node& node = m_nodes[slot];
    while (node.left != kNil || node.right != kNil)
    {
        const bool leftRises = node.right == kNil || (node.left != kNil && Priority(node.left) > Priority(node.right));
        RotateUp(leftRises ? node.left : node.right);
    }
    LinkTo(slot) = kNil;
    RecountUpwards(node.up != kNil ? node.up : node.parent);
    FreeBranch(slot);
}

void TreeModel::Clear() noexcept
{
    m_nodes.resize(kTop + 1);
    m_nodes.shrink_to_fit();
    m_nodes[kTop].children = kNil;
    m_firstFree = kNil;
}

TreeItem TreeModel::Parent(TreeItem item) const noexcept
{
    return ItemOf(m_nodes[SlotOf(item)].parent);
}

TreeItem TreeModel::FirstChild(TreeItem parent) const noexcept
{
    return ItemOf(Leftmost(m_nodes[ParentSlotOf(parent)].children));
}

TreeItem TreeModel::LastChild(TreeItem parent) const noexcept
{
    return ItemOf(Rightmost(m_nodes[ParentSlotOf(parent)].children));
}

TreeItem TreeModel::NextSibling(TreeItem item) const noexcept
{
    Slot slot = SlotOf(item);
    if (m_nodes[slot].right != kNil)
        return ItemOf(Leftmost(m_nodes[slot].right));
    while (m_nodes[slot].up != kNil && m_nodes[m_nodes[slot].up].right == slot)
        slot = m_nodes[slot].up;
    return ItemOf(m_nodes[slot].up);
}

TreeItem TreeModel::Next(TreeItem item) const noexcept
{
    if (const Slot children = m_nodes[SlotOf(item)].children; children != kNil)
        return ItemOf(Leftmost(children));
    for (; item; item = Parent(item))
    {
        if (const TreeItem sibling = NextSibling(item))
            return sibling;
    }
    return {};
}

bool TreeModel::IsBelow(TreeItem item, TreeItem ancestor) const noexcept
{
    for (item = Parent(item); item; item = Parent(item))
    {
        if (item == ancestor)
            return true;
    }
    return false;
}

int TreeModel::Level(TreeItem item) const noexcept
{
    int level = 0;
    for (item = Parent(item); item; item = Parent(item))
        ++level;
    return level;
}

void TreeModel::SetExpanded(TreeItem item, bool expanded) noexcept
{
    const Slot slot = SlotOf(item);
    if (slot != kNil && std::exchange(m_nodes[slot].expanded, expanded) != expanded)
        RecountUpwards(slot);
}

int TreeModel::RowOf(TreeItem item) const noexcept
{
    int row = kNoRow;
    for (Slot level = SlotOf(item); level > kTop; level = m_nodes[level].parent)
    {
        if (!m_nodes[m_nodes[level].parent].expanded)
            return kNoRow;

        row += m_nodes[m_nodes[level].left].rows + 1;
        for (Slot slot = level; m_nodes[slot].up != kNil; slot = m_nodes[slot].up)
        {
            const Node& above = m_nodes[m_nodes[slot].up];
            if (above.right == slot)
                row += above.rows - m_nodes[slot].rows;
        }
    }
    return row;
}

TreeItem TreeModel::ItemAt(int row) const noexcept
{
    if (row < 0 || row >= RowCount())
        return {};

    for (Slot slot = m_nodes[kTop].children;;)
    {
        const Node& node = m_nodes[slot];
        const int ownRow = m_nodes[node.left].rows;
        if (row == ownRow)
            return ItemOf(slot);

        if (row < ownRow)
            slot = node.left;
        else if (row < ownRow + OwnRows(node))
        {
            row -= ownRow + 1;
            slot = node.children;
        }
        else
        {
            row -= ownRow + OwnRows(node);
            slot = node.right;
        }
    }
}

void TreeModel::SetSelected(TreeItem item, bool selected) noexcept
{
    const Slot slot = SlotOf(item);
    if (slot != kNil && std::exchange(m_nodes[slot].selected, selected) != selected)
        RecountUpwards(slot);
}

void TreeModel::SelectRows(int row, int otherRow) noexcept
{
    const auto [first, last] = std::minmax(row, otherRow);
    for (int current = first; current <= last; ++current)
        SetSelected(ItemAt(current), true);
}

void TreeModel::ClearSelection()
{
    for (const TreeItem item : SelectedItems())
        SetSelected(item, false);
}

std::vector<TreeItem> TreeModel::SelectedItems() const
{
    std::vector<TreeItem> items;
    items.reserve(SelectedCount());

    std::vector<Slot> pending;
    const auto descend = [&](Slot slot) {
        for (; m_nodes[slot].selections > 0; slot = m_nodes[slot].left)
            pending.push_back(slot);
    };

    descend(m_nodes[kTop].children);
    while (!pending.empty())
    {
        const Slot slot = pending.back();
        pending.pop_back();
        if (m_nodes[slot].selected)
            items.push_back(ItemOf(slot));
        descend(m_nodes[slot].right);
        descend(m_nodes[slot].children);
    }
    return items;
}

TreeItem TreeModel::ItemOf(Slot slot) const noexcept
{
    return slot > kTop ? TreeItem{slot, m_nodes[slot].serial} : TreeItem{};
}

TreeModel::Slot TreeModel::Leftmost(Slot slot) const noexcept
{
    while (m_nodes[slot].left != kNil)
        slot = m_nodes[slot].left;
    return slot;
}

TreeModel::Slot TreeModel::Rightmost(Slot slot) const noexcept
{
    while (m_nodes[slot].right != kNil)
        slot = m_nodes[slot].right;
    return slot;
}

int TreeModel::OwnRows(const Node& node) const noexcept
{
    return 1 + (node.expanded ? m_nodes[node.children].rows : 0);
}

std::uint32_t TreeModel::Priority(Slot slot) const noexcept
{
    // Any odd multipliers that mix well would do; they only have to scatter consecutive numbers.
    std::uint32_t hash = m_nodes[slot].serial;
    hash = (hash ^ (hash >> 16)) * 0x7FEB352D;
    hash = (hash ^ (hash >> 15)) * 0x846CA68B;
    return hash ^ (hash >> 16);
}

TreeModel::Slot TreeModel::Allocate()
{
    Slot slot = m_firstFree;
    if (slot != kNil)
        m_firstFree = std::exchange(m_nodes[slot].up, kNil);
    else
    {
        slot = static_cast<Slot>(m_nodes.size());
        m_nodes.emplace_back();
    }

    if (++m_lastSerial == 0)
        ++m_lastSerial;
    m_nodes[slot].serial = m_lastSerial;
    return slot;
}

/// The nodes that are still to be freed wait in a chain through `up`, so that freeing allocates nothing.
void TreeModel::FreeBranch(Slot slot) noexcept
{
    m_nodes[slot].up = kNil;
    for (Slot waiting = slot; waiting != kNil;)
    {
        const Node node = std::exchange(m_nodes[waiting], Node{.up = m_firstFree});
        m_firstFree = std::exchange(waiting, node.up);
        for (const Slot below : {node.left, node.right, node.children})
        {
            if (below != kNil)
                m_nodes[below].up = std::exchange(waiting, below);
        }
    }
}

TreeModel::Slot& TreeModel::LinkTo(Slot slot) noexcept
{
    const Node& node = m_nodes[slot];
    if (node.up == kNil)
        return m_nodes[node.parent].children;
    Node& above = m_nodes[node.up];
    return above.left == slot ? above.left : above.right;
}

void TreeModel::RotateUp(Slot slot) noexcept
{
    Node& node = m_nodes[slot];
    const Slot aboveSlot = node.up;
    Node& above = m_nodes[aboveSlot];

    Slot& inner = above.left == slot ? node.right : node.left;
    LinkTo(slot) = inner;
    if (inner != kNil)
        m_nodes[inner].up = aboveSlot;

    LinkTo(aboveSlot) = slot;
    node.up = std::exchange(above.up, slot);
    inner = aboveSlot;

    Recount(aboveSlot);
    Recount(slot);
}

void TreeModel::Recount(Slot slot) noexcept
{
    Node& node = m_nodes[slot];
    const Node& left = m_nodes[node.left];
    const Node& right = m_nodes[node.right];
    node.rows = left.rows + OwnRows(node) + right.rows;
    node.selections = left.selections + (node.selected ? 1 : 0) + m_nodes[node.children].selections + right.selections;
}

void TreeModel::RecountUpwards(Slot slot) noexcept
{
    while (slot > kTop)
    {
        Recount(slot);
        const Node& node = m_nodes[slot];
        slot = node.up != kNil ? node.up : node.parent;
    }
}

} // namespace widgets
