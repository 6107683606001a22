#pragma once

#include "browser/view/BrowseNode.h"

/// Nodes in the order in which they were added, one at most for each object. Adding, finding and removing take constant
/// time, and so does reading the instance nodes by index from either end, also while they are being removed.
///
/// A node knows its own place, so it can be in one list of each role only, and must leave it before it is deleted.
class CNodeList
{
public:
    enum Role
    {
        eMarked,
        eSelected,
    };

    explicit CNodeList(Role role) noexcept : m_role(role) {}
    CNodeList(const CNodeList&) = delete;
    CNodeList& operator=(const CNodeList&) = delete;

    /// A copy, which later changes of the list leave alone.
    std::vector<CBrowseNode*> Nodes() const;

    bool Contains(const CBrowseNode& node) const noexcept { return node.m_listPlaces[m_role].has_value(); }
    /// The node that stands for `node`'s object here; null when there is none.
    CBrowseNode* FindTwin(const CBrowseNode& node) const noexcept;

    /// False when the node or one of its twins is here already.
    bool Add(CBrowseNode& node);
    void Remove(const CBrowseNode& node) noexcept;
    /// Gives the place of `node`, which is here, to its twin `heir`.
    void Replace(const CBrowseNode& node, CBrowseNode& heir) noexcept;
    void Clear() noexcept;

    int CountInstances() const noexcept { return m_instanceCount; }
    /// Counted from 0; null when there is no such instance node.
    CBrowseNode* InstanceAt(int index) const noexcept;

private:
    /// A place, and the number of instance nodes in front of it.
    struct Cursor
    {
        int place = 0;
        int index = 0;
    };

    int Size() const noexcept { return static_cast<int>(m_nodes.size()); }
    bool IsInstanceAt(int place) const noexcept { return m_nodes[place] && m_nodes[place]->IsInstance(); }
    /// Leaves a gap, and tells where.
    int Vacate(const CBrowseNode& node) noexcept;
    void Put(CBrowseNode& node, int place) noexcept;
    void CloseGaps() noexcept;
    Cursor NearestCursor(int index) const noexcept;
    /// GCC drops the call of a function that only prefetches, unless it is inlined first.
    [[gnu::always_inline]] inline void Prefetch(int place) const noexcept;

    Role m_role;
    /// Null where a node has been removed. Such gaps are closed once they are the majority.
    std::vector<CBrowseNode*> m_nodes;
    int m_gapCount = 0;
    int m_instanceCount = 0;
    /// Where the last index led.
    mutable Cursor m_cursor;
};
