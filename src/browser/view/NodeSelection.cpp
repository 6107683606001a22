/*
 * Keeps the selected objects in a list and carries each change over to the twins' flags, their
 * tree items and the attribute rows. The list holds one node for an object, so a node passed in
 * may have to be traced to its listed twin first.
 */
#include "browser/view/NodeSelection.h"

#include <functional>
#include <unordered_set>

void CNodeSelection::Select(CBrowseNode& node)
{
    m_selected.Add(node);
    SetSelected(node, true);
}

void CNodeSelection::Deselect(CBrowseNode& node)
{
    const CBrowseNode* listed = m_selected.FindTwin(node);
    m_selected.Remove(listed ? *listed : node);
    SetSelected(node, false);
}

void CNodeSelection::SetSelected(CBrowseNode& node, bool selected)
{
    for (CBrowseNode* twin : node.GetTwins())
        twin->selected = selected;
    if (selected)
        SelectTwinItems(node);
    else
        DeselectTwinItems(node);
    m_rows.Update(node);
}

std::vector<CNodeRef> CNodeSelection::Replace(const std::vector<CBrowseNode*>& nodes)
{
    // Holds the listed nodes, not those passed in, since the loop below compares addresses.
    std::unordered_set<const CBrowseNode*> staying;
    for (const CBrowseNode* node : nodes)
    {
        if (const CBrowseNode* listed = m_selected.FindTwin(*node))
            staying.insert(listed);
    }

    std::vector<CNodeRef> left;
    for (CBrowseNode* listed : m_selected.Nodes())
    {
        if (!staying.contains(listed) && listed->FindTwin(std::mem_fn(&CBrowseNode::HasItems)))
        {
            Deselect(*listed);
            left.emplace_back(listed);
        }
    }

    // Objects that stayed keep their places and new ones follow. From A, B, C, all with items, a
    // call with D, C leaves C, D and returns A, B.
    for (CBrowseNode* node : nodes)
        Select(*node);
    return left;
}

void CNodeSelection::SelectTwinItems(const CBrowseNode& node) noexcept
{
    for (const CBrowseNode* twin : node.GetTwins())
        m_trees.SelectNode(twin->record.get());
}

void CNodeSelection::DeselectTwinItems(const CBrowseNode& node) noexcept
{
    for (const CBrowseNode* twin : node.GetTwins())
        m_trees.DeselectNode(twin->record.get());
}

void CNodeSelection::CopyTwinFlags(CBrowseNode& node) const noexcept
{
    node.selected = node.listable && m_selected.FindTwin(node);
}

void CNodeSelection::Forget(CBrowseNode& node)
{
    if (!m_selected.Contains(node))
        return;
    // Handing over the place leaves flags and highlight untouched. Without an heir, Deselect also
    // clears the flags of twins that are not listable.
    if (CBrowseNode* heir = node.FindTwin([&](const CBrowseNode& twin) { return &twin != &node && twin.listable; }))
        m_selected.Replace(node, *heir);
    else
        Deselect(node);
}
