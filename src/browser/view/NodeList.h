#pragma once

#include "browser/view/BrowseNode.h"

#include <list>
#include <optional>
#include <unordered_map>

/// Nodes in the order in which they were added, one at most for each object. Adding, finding and removing take constant
/// time, and so does reading the instance nodes by index from either end, also while they are being removed.
class CNodeList
{
public:
    CNodeList() = default;
    CNodeList(const CNodeList&) = delete;
    CNodeList& operator=(const CNodeList&) = delete;

    auto begin() const noexcept { return m_nodes.begin(); }
    auto end() const noexcept { return m_nodes.end(); }

    bool Contains(const CBrowseNode& node) const noexcept { return m_places.contains(&node); }
    /// The node that stands for `node`'s object here; null when there is none.
    CBrowseNode* FindTwin(const CBrowseNode& node) const noexcept;

    /// False when the node or one of its twins is here already.
    bool Add(CBrowseNode& node);
    void Remove(const CBrowseNode& node) noexcept;
    /// Gives the place of `node`, which is here, to its twin `heir`.
    void Replace(const CBrowseNode& node, CBrowseNode& heir);
    void Clear() noexcept;

    int CountInstances() const noexcept { return m_instanceCount; }
    /// Counted from 0; null when there is no such instance node.
    CBrowseNode* InstanceAt(int index) const noexcept;

private:
    using Place = std::list<CBrowseNode*>::const_iterator;

    /// A place, and the number of instance nodes in front of it.
    struct Cursor
    {
        Place place;
        int index;
    };

    Cursor NearestCursor(int index) const noexcept;

    std::list<CBrowseNode*> m_nodes;
    std::unordered_map<const CBrowseNode*, std::list<CBrowseNode*>::iterator> m_places;
    int m_instanceCount = 0;
    /// Where the last index led.
    mutable std::optional<Cursor> m_cursor;
};
