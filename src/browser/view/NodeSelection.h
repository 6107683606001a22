#pragma once

#include "browser/panes/TreeController.h"
#include "browser/view/AttributeRows.h"
#include "browser/view/NodeList.h"

/// The selected objects, whose twins are all highlighted in both trees. Nothing here reaches the host.
class CNodeSelection
{
public:
    CNodeSelection(CTreeController& trees, CAttributeRows& rows) noexcept : m_trees(trees), m_rows(rows) {}

    const CNodeList& Selected() const noexcept { return m_selected; }

    void Select(CBrowseNode& node);
    void Deselect(CBrowseNode& node);
    /// Makes `nodes` the selection, except that an object which the trees do not show stays selected. Returns the nodes
    /// that have left the list, in its order.
    std::vector<CNodeRef> Replace(const std::vector<CBrowseNode*>& nodes);

    // These change the highlight of the twins' items alone.
    void SelectTwinItems(const CBrowseNode& node) noexcept;
    void DeselectTwinItems(const CBrowseNode& node) noexcept;

    /// A new node is selected when its object is.
    void CopyTwinFlags(CBrowseNode& node) const noexcept;
    /// The node is about to be deleted: a listable twin takes over its place in the list.
    void Forget(CBrowseNode& node);
    void Clear() noexcept { m_selected.Clear(); }

private:
    void SetSelected(CBrowseNode& node, bool selected);

    CTreeController& m_trees;
    CAttributeRows& m_rows;
    CNodeList m_selected{CNodeList::eSelected};
};
