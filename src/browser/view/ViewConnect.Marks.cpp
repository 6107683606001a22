// Marks and the selection, as the panes and the host change them.

#include "browser/view/ViewConnect.h"

#include "browser/view/NodeFacts.h"

// Carries out changes to marks and selection and keeps the rows, the trees and the host in step
// with them. Marking and unmarking share ChangeMark, which finishes every change before
// ReportMarkChanges tells the host. SetSelection instead replaces the whole selection and names at
// most one node to the host. A new mark or list type makes each node be judged again, after which
// SyncSelections refills the attribute list. Nodes that drop out are offered to ReleaseIfUnused
// last, as they may be deleted there.
int CViewConnect::MarkElement(CBrowseNode* node)
{
    return ChangeMark(node, MarkState::Marked);
}

int CViewConnect::UnmarkElement(CBrowseNode* node)
{
    return ChangeMark(node, MarkState::Unmarked);
}

void CViewConnect::SetNodeMark(CBrowseNode* node, MarkState state)
{
    ChangeMark(node, state);
}

int CViewConnect::ChangeMark(CBrowseNode* node, MarkState state)
{
    if (!IsConnected())
        return eBrowserNotConnected;
    // Has to precede the first use of `node`: the pointer comes from outside and may belong to a
    // node that no longer exists.
    if (!HasNode(node))
        return eBrowserUnknownNode;
    if (!node->IsMarkable())
        return eBrowserNotMarkable;

    const bool marked = state == MarkState::Marked;
    CNodeMarks::Changes changes;
    // Where only one mark is allowed, the others go into the same `changes`. If A is marked and B
    // gets marked, both changes are complete before the host hears of either.
    if (marked && !m_config->GetEnableMultipleSelection())
        m_marks.UnmarkOthers(*node, changes);
    m_marks.SetMark(*node, marked, changes);
    ReportMarkChanges(changes);
    return eBrowserOk;
}

/// What the host has undone or deleted in answer to an earlier report is not reported any more.
void CViewConnect::ReportMarkChanges(const CNodeMarks::Changes& changes)
{
    // The host may let go of the view during a report, while the loop still needs its members.
    const auto self = shared_from_this();
    for (const auto& [reference, marked] : changes)
    {
        if (CBrowseNode* node = reference.get(); node && node->IsInstance() && node->IsMarked() == marked)
            Tell(marked ? &IAXToTreeBrowser::OnMarked : &IAXToTreeBrowser::OnUnmarked, node);
        // Read from the reference again, because the host may have deleted the node while it was
        // being told. Nodes that were not reported get here too.
        ReleaseIfUnused(reference.get());
    }
}

void CViewConnect::SetListMarkedNodes(bool list)
{
    m_rows.SetListMarkedNodes(list);
    // Rows are brought up to date one by one, as the switch concerns marked nodes that are already
    // there.
    for (CBrowseNode* node : m_marks.Marked().Nodes())
        m_rows.Update(*node);
}

int CViewConnect::SelectElement(CBrowseNode* node)
{
    if (!IsConnected())
        return eBrowserNotConnected;
    if (!HasNode(node))
        return eBrowserUnknownNode;
    if (!node->listable)
        return eBrowserNotListable;

    m_selection.Select(*node);
    return eBrowserOk;
}

int CViewConnect::RemoveFromSelection(CBrowseNode* node)
{
    if (!IsConnected())
        return eBrowserNotConnected;
    if (!HasNode(node))
        return eBrowserUnknownNode;
    // The selection may hold a twin of the node instead of the node itself, so the twin found
    // there is the one to deselect and release.
    CBrowseNode* listed = m_selection.Selected().FindTwin(*node);
    if (!node->listable || !listed)
        return eBrowserNotListable;

    m_selection.Deselect(*listed);
    ReleaseIfUnused(listed);
    return eBrowserOk;
}

void CViewConnect::SetSelection(const std::vector<CBrowseNode*>& nodes)
{
    const auto self = shared_from_this();
    // What leaves the selection is held by reference, since the report below can lead to its
    // deletion.
    const std::vector<CNodeRef> left = m_selection.Replace(nodes);

    // One report at most. Going from A, B to C, D reports D as selected and is silent about A and
    // B; going to an empty selection reports the last node that left. If the last new node is not
    // an instance, nothing is reported.
    if (!nodes.empty() && nodes.back()->IsInstance())
        Tell(&IAXToTreeBrowser::OnSelected, nodes.back());
    else if (nodes.empty() && !left.empty() && left.back().get()->IsInstance())
        Tell(&IAXToTreeBrowser::OnDeselected, left.back().get());

    for (const CNodeRef& reference : left)
        ReleaseIfUnused(reference.get());
}

int CViewConnect::DeselectTwinItems(CBrowseNode* node)
{
    // A node that exists but has no twins gets the same answer as an unknown one.
    if (!HasNode(node) || node->GetTwins().empty())
        return eBrowserUnknownNode;
    m_selection.DeselectTwinItems(*node);
    return eBrowserOk;
}

/// Highlights what is selected, and refills the attribute list: first with that, then with what is marked.
void CViewConnect::SyncSelections()
{
    m_lists.GetAttributeList().Clear();
    for (CBrowseNode* node : m_selection.Selected().Nodes())
        m_selection.Select(*node);
    for (CBrowseNode* node : m_marks.Marked().Nodes())
        m_rows.Update(*node);
}

String CViewConnect::GetResultTypeText() const
{
    return IsConnected() ? m_config->GetResultType() : String();
}

/// Nodes that stay markable keep their marks.
int CViewConnect::SetMarkType(const String& entityName)
{
    if (!IsConnected())
        return eBrowserNotConnected;
    if (entityName == m_config->GetResultType())
        return eBrowserOk;

    m_config->SetResultType(entityName);
    m_lists.GetSearchList().Clear();

    // Created after the new type is set, since the nodes are to be judged by that type.
    const CNodeFacts facts(*m_config, *m_dataBase);
    const std::vector<CNodeRef> nodes = m_nodes.All();
    // Every node gets its flag before the first one is settled, because settling depends on a
    // node's children: RefreshBranch settles a parent when it has lost one.
    for (const CNodeRef& reference : nodes)
        m_marks.SetMarkable(*reference.get(), facts.IsOfMarkType(*reference.get()));
    for (const CNodeRef& reference : nodes)
        m_marks.Settle(*reference.get());
    // A pass of its own, because releasing can delete nodes and the passes above use each
    // reference without a test for null.
    for (const CNodeRef& reference : nodes)
        ReleaseIfUnused(reference.get());

    SyncSelections();
    return eBrowserOk;
}

String CViewConnect::GetListTypeText() const
{
    return IsConnected() ? m_config->GetListType() : String();
}

int CViewConnect::SetSelectType(const String& entityName)
{
    if (!IsConnected())
        return eBrowserNotConnected;
    if (entityName == m_config->GetListType())
        return eBrowserOk;

    m_config->SetListType(entityName);
    // Its rows were found by the old list type, from which Find takes the entity to search.
    m_lists.GetSearchList().Clear();

    const CNodeFacts facts(*m_config, *m_dataBase);
    for (const CNodeRef& reference : m_nodes.All())
    {
        CBrowseNode& node = *reference.get();
        node.listable = facts.IsOfListType(node);
        m_trees.SetListable(node.record.get(), node.listable);
        if (!node.listable)
            m_selection.Forget(node);
        // Last in the loop body, as `node` may not exist afterwards. The selection has to forget
        // it first.
        ReleaseIfUnused(&node);
    }

    SyncSelections();
    m_lists.UpdateAttributeSelection();
    return eBrowserOk;
}
