#pragma once

#include <cstdint>
#include <vector>

namespace widgets
{

/// Names an item of a `TreeModel`. A handle may be kept for any time: once its item is gone, the model no longer
/// `Contains` it, and it never comes to name another item.
struct TreeItem
{
    std::uint32_t slot = 0;
    std::uint32_t serial = 0;

    explicit operator bool() const noexcept { return slot != 0; }
    bool operator==(const TreeItem&) const noexcept = default;
};

/// The items of a tree: their order, which are expanded and selected, and the row that each one is shown in. It knows
/// no window, and keeps nothing of an item's looks but one pointer of its owner's.
///
/// The children of an item form a balanced search tree whose nodes count the rows and the selected items below them,
/// so that inserting, removing, expanding and going between items and rows are logarithmic.
///
/// As a parent, the null item stands for the top level. Any other item that the model does not contain has no
/// relatives, no data and no state, and cannot be changed.
class TreeModel
{
public:
    static constexpr int kNoRow = -1;

    TreeModel();

    /// Adds a child in front of `before`, or at the end when that is no child of `parent`. Null without such a parent.
    TreeItem Insert(TreeItem parent, TreeItem before, void* data);
    /// Removes the item with everything below it.
    void Remove(TreeItem item) noexcept;
    void Clear() noexcept;

    bool IsEmpty() const noexcept { return m_nodes[kTop].children == kNil; }
    bool Contains(TreeItem item) const noexcept { return SlotOf(item) != kNil; }
    void* Data(TreeItem item) const noexcept { return m_nodes[SlotOf(item)].data; }

    TreeItem Parent(TreeItem item) const noexcept;
    TreeItem FirstChild(TreeItem parent) const noexcept;
    TreeItem LastChild(TreeItem parent) const noexcept;
    TreeItem NextSibling(TreeItem item) const noexcept;
    /// The item that would be in the next row if everything were expanded.
    TreeItem Next(TreeItem item) const noexcept;
    bool IsBelow(TreeItem item, TreeItem ancestor) const noexcept;
    /// The number of ancestors.
    int Level(TreeItem item) const noexcept;

    /// The first child whose data passes `test`, by binary search: all children after that one must pass too.
    template <class Test>
    TreeItem FindChild(TreeItem parent, Test&& test) const
    {
        Slot found = kNil;
        for (Slot slot = m_nodes[ParentSlotOf(parent)].children; slot != kNil;)
        {
            const Node& node = m_nodes[slot];
            const bool passes = test(node.data);
            if (passes)
                found = slot;
            slot = passes ? node.left : node.right;
        }
        return ItemOf(found);
    }

    bool IsExpanded(TreeItem item) const noexcept { return m_nodes[SlotOf(item)].expanded; }
    void SetExpanded(TreeItem item, bool expanded) noexcept;

    int RowCount() const noexcept { return m_nodes[m_nodes[kTop].children].rows; }
    /// `kNoRow` for an item with a collapsed ancestor.
    int RowOf(TreeItem item) const noexcept;
    TreeItem ItemAt(int row) const noexcept;

    bool IsSelected(TreeItem item) const noexcept { return m_nodes[SlotOf(item)].selected; }
    void SetSelected(TreeItem item, bool selected) noexcept;
    /// Adds the items of both rows and of those between them to the selection.
    void SelectRows(int row, int otherRow) noexcept;
    void ClearSelection();
    int SelectedCount() const noexcept { return m_nodes[m_nodes[kTop].children].selections; }
    /// From top to bottom, those in collapsed branches included. Unselected branches are not visited.
    std::vector<TreeItem> SelectedItems() const;

private:
    using Slot = std::uint32_t;

    /// A node that is never written to, so that following a missing link needs no test.
    static constexpr Slot kNil = 0;
    /// The parent of the top-level items.
    static constexpr Slot kTop = 1;

    struct Node
    {
        void* data = nullptr;
        std::uint32_t serial = 0; ///< 0 in a slot that holds no item
        Slot parent = kNil;
        Slot children = kNil; ///< the root of the children's search tree

        // The node's place in the search tree of its siblings, and the sums over that subtree. Free slots are chained
        // through `up`.
        Slot up = kNil;
        Slot left = kNil;
        Slot right = kNil;
        int rows = 0;
        int selections = 0;

        bool expanded = false;
        bool selected = false;
    };

    Slot SlotOf(TreeItem item) const noexcept
    {
        const bool known = item.slot > kTop && item.slot < m_nodes.size() && m_nodes[item.slot].serial == item.serial;
        return known ? item.slot : kNil;
    }
    Slot ParentSlotOf(TreeItem parent) const noexcept { return parent ? SlotOf(parent) : kTop; }
    TreeItem ItemOf(Slot slot) const noexcept;

    Slot Leftmost(Slot slot) const noexcept;
    Slot Rightmost(Slot slot) const noexcept;
    int OwnRows(const Node& node) const noexcept;
    std::uint32_t Priority(Slot slot) const noexcept;

    Slot Allocate();
    void FreeBranch(Slot slot) noexcept;
    Slot& LinkTo(Slot slot) noexcept;
    void RotateUp(Slot slot) noexcept;
    void Recount(Slot slot) noexcept;
    void RecountUpwards(Slot slot) noexcept;

    std::vector<Node> m_nodes;
    Slot m_firstFree = kNil;
    std::uint32_t m_lastSerial = 0;
};

} // namespace widgets
