#pragma once

#include "browser/panes/TreeController.h"
#include "browser/view/AttributeRows.h"
#include "browser/view/NodeList.h"

/// The check boxes. A mark belongs to an object, so all its markable twins have the same state; it runs down into the
/// children that are loaded, and their states add up to that of their parent. Nothing here reaches the host.
class CNodeMarks
{
public:
    /// An object has joined the marked list, or left it.
    struct Change
    {
        CNodeRef node;
        bool marked;
    };
    using Changes = std::vector<Change>;

    CNodeMarks(CTreeController& trees, CListController& lists, CAttributeRows& rows) noexcept;

    const CNodeList& Marked() const noexcept { return m_marked; }

    /// Marks or unmarks the node's object with everything below it, and settles the states above.
    void SetMark(CBrowseNode& node, bool marked, Changes& changes);
    /// Unmarks every object but that of `node`.
    void UnmarkOthers(const CBrowseNode& node, Changes& changes);
    /// For a node whose children have changed: works its state out anew, and those above it.
    void Settle(CBrowseNode& node);

    /// Gives the node a check box with the state of its twins, or takes it away.
    void SetMarkable(CBrowseNode& node, bool markable);
    /// For a node that has just come below `ancestor`: it is marked when that is.
    void InheritMark(CBrowseNode& node, const CBrowseNode& ancestor);
    /// The node is about to be deleted or to lose its check box: a markable twin takes over its place in the list.
    void Forget(CBrowseNode& node);
    void Clear() noexcept { m_marked.Clear(); }

private:
    bool SetMarkState(CBrowseNode& node, MarkState state, Changes& changes);
    void PropagateUp(std::vector<CBrowseNode*> changed, bool rising, Changes& changes);

    CTreeController& m_trees;
    CListController& m_lists;
    CAttributeRows& m_rows;
    CNodeList m_marked{CNodeList::eMarked};
};
