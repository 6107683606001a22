/*
 * Keeps check box states consistent among twins, down the loaded branches and up to the parents.
 * SetMark walks down first and then lets PropagateUp work out the parents, while Settle does the
 * upward part alone. Both go through SetMarkState, which updates all markable twins, their items
 * and the marked list together. That list holds one node for each marked object, so Forget must
 * hand its place on before the node goes.
 */
#include "browser/view/NodeMarks.h"

namespace
{

/// How much of a branch is marked.
int Degree(MarkState state) noexcept
{
    // MarkState::None counts as 0, like Unmarked.
    if (state == MarkState::Marked)
        return 2;
    return state == MarkState::PartlyMarked ? 1 : 0;
}

CBrowseNode* OtherMarkableTwin(const CBrowseNode& node)
{
    return node.FindTwin([&](const CBrowseNode& twin) { return &twin != &node && twin.IsMarkable(); });
}

MarkState GetTwinMarkState(const CBrowseNode& node)
{
    // Markable twins share one state, so whichever is found first will do.
    const CBrowseNode* twin = OtherMarkableTwin(node);
    return twin ? twin->GetMarkState() : MarkState::Unmarked;
}

} // namespace

CNodeMarks::CNodeMarks(CTreeController& trees, CListController& lists, CAttributeRows& rows) noexcept
    : m_trees(trees), m_lists(lists), m_rows(rows)
{
}

void CNodeMarks::SetMark(CBrowseNode& node, bool marked, Changes& changes)
{
    const MarkState state = marked ? MarkState::Marked : MarkState::Unmarked;
    std::vector<CBrowseNode*> changed;
    std::vector<CBrowseNode*> pending{&node};
    while (!pending.empty())
    {
        CBrowseNode& next = *pending.back();
        pending.pop_back();
        // A node that already has the state is not descended into, which also ends the walk when
        // an object appears below itself.
        if (!SetMarkState(next, state, changes))
            continue;

        changed.push_back(&next);
        for (const CBrowseNode* twin : next.GetTwins())
        {
            // Each twin has its own loaded children. They are pushed in reverse, so that the first
            // child is popped first and joins the marked list first.
            if (twin->IsMarkable())
                pending.insert(pending.end(), twin->GetChildren().rbegin(), twin->GetChildren().rend());
        }
    }

    // Only now, or a marked node would count as partly marked while its first children are the only marked ones.
    PropagateUp(std::move(changed), marked, changes);
}

void CNodeMarks::UnmarkOthers(const CBrowseNode& node, Changes& changes)
{
    const CBrowseNode* own = m_marked.FindTwin(node);
    // Nodes() is a copy, which the loop needs because SetMark takes nodes out of the list. One
    // that went with an earlier branch is simply left alone by SetMarkState.
    for (CBrowseNode* marked : m_marked.Nodes())
    {
        if (marked != own)
            SetMark(*marked, false, changes);
    }
}

void CNodeMarks::Settle(CBrowseNode& node)
{
    const MarkState state = node.MarkStateFromChildren();
    // Unmarked to PartlyMarked, 0 to 1, is rising; Marked to PartlyMarked, 2 to 1, is not.
    const bool rising = Degree(state) > Degree(node.GetMarkState());
    if (Changes unreported; SetMarkState(node, state, unreported))
        PropagateUp({&node}, rising, unreported);
}

/// Through its twins a node may be its own ancestor. States move one way only, so that this ends all the same.
void CNodeMarks::PropagateUp(std::vector<CBrowseNode*> changed, bool rising, Changes& changes)
{
    // The vector grows inside the loop, so it is walked by index: push_back may invalidate
    // iterators.
    for (std::size_t index = 0; index < changed.size(); ++index)
    {
        for (const CBrowseNode* twin : changed[index]->GetTwins())
        {
            CBrowseNode* parent = twin->GetParent();
            if (!parent || !twin->IsMarkable())
                continue;

            const MarkState state = parent->MarkStateFromChildren();
            // When rising, a parent is appended only if its degree grows, so at most twice: from 0
            // to 1 and from 1 to 2.
            if (rising == (Degree(state) > Degree(parent->GetMarkState())) && SetMarkState(*parent, state, changes))
                changed.push_back(parent);
        }
    }
}

/// False when the node is not markable, or has that state already.
bool CNodeMarks::SetMarkState(CBrowseNode& node, MarkState state, Changes& changes)
{
    if (!node.IsMarkable() || node.GetMarkState() == state)
        return false;

    for (CBrowseNode* twin : node.GetTwins())
    {
        if (!twin->IsMarkable())
            continue;
        twin->SetMarkState(state);
        m_trees.SetMarkState(twin->record.get(), state);
        m_lists.SetMarkState(twin, state);
    }

    // Add refuses when a twin is listed already, so a change is recorded only when the object
    // really joins. PartlyMarked takes an object off the list just as Unmarked does, and the node
    // reported is the listed one, which may be another twin than `node`.
    if (state == MarkState::Marked && m_marked.Add(node))
        changes.push_back({&node, true});
    else if (CBrowseNode* listed = m_marked.FindTwin(node); listed && state != MarkState::Marked)
    {
        m_marked.Remove(*listed);
        changes.push_back({listed, false});
    }
    m_rows.Update(node);
    return true;
}

void CNodeMarks::SetMarkable(CBrowseNode& node, bool markable)
{
    if (markable == node.IsMarkable())
        return;

    const bool wasMarked = node.IsMarked();
    Forget(node);
    // The list needs no new entry here: if the twins are marked, one of them already stands in it.
    node.SetMarkState(markable ? GetTwinMarkState(node) : MarkState::None);
    m_trees.SetMarkable(node.record.get(), markable);
    m_trees.SetMarkState(node.record.get(), node.GetMarkState());
    if (wasMarked != node.IsMarked())
        m_rows.Update(node);
}

void CNodeMarks::InheritMark(CBrowseNode& node, const CBrowseNode& ancestor)
{
    if (Changes unreported; ancestor.IsMarked())
        SetMark(node, true, unreported);
}

void CNodeMarks::Forget(CBrowseNode& node)
{
    if (!m_marked.Contains(node))
        return;
    // The heir keeps the object's place in the order, and the object stays marked.
    if (CBrowseNode* heir = OtherMarkableTwin(node))
        m_marked.Replace(node, *heir);
    else
        m_marked.Remove(node);
}
