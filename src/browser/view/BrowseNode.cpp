/*
 * Links nodes into a tree and counts, for each node, its children in each mark state. Adding,
 * removing or replacing children and changing a child's state adjust these counts through `Tally`,
 * so `MarkStateFromChildren` need not visit the children.
 */
#include "browser/view/BrowseNode.h"

#include "browser/panes/TreeNodeRecord.h"

#include <algorithm>
#include <utility>

CBrowseNode::CBrowseNode(const Subject& subject, std::wstring_view name) : text(name), m_subject(subject) {}

CBrowseNode::~CBrowseNode() = default;

std::span<CBrowseNode* const> CBrowseNode::GetTwins() const noexcept
{
    return m_twins ? *m_twins : std::span<CBrowseNode* const>();
}

void CBrowseNode::AddChild(CBrowseNode& child)
{
    m_children.push_back(&child);
    child.m_parent = this;
    Tally(child, +1);
}

void CBrowseNode::RemoveChild(CBrowseNode& child) noexcept
{
    // `child` must be among the children: if it were not found, the iterator to erase would lie
    // before the first.
    const auto found = std::find(m_children.rbegin(), m_children.rend(), &child);
    m_children.erase(std::prev(found.base()));
    child.m_parent = nullptr;
    Tally(child, -1);
}

std::vector<CBrowseNode*> CBrowseNode::KeepChildren(std::vector<CBrowseNode*> children)
{
    std::vector<CBrowseNode*> others = std::exchange(m_children, std::move(children));
    for (CBrowseNode* child : others)
        child->m_parent = nullptr;
    for (CBrowseNode* child : m_children)
        child->m_parent = this;

    // A parent that has been set again tells that the child was kept. Kept children are still
    // counted, so the others alone are taken off.
    std::erase_if(others, [](const CBrowseNode* child) { return child->m_parent != nullptr; });
    for (const CBrowseNode* other : others)
        Tally(*other, -1);
    return others;
}

bool CBrowseNode::HasItems() const noexcept
{
    return record && record->HasItems();
}

void CBrowseNode::SetMarkState(MarkState state) noexcept
{
    // The old state has to be taken off the count while it is still set.
    if (m_parent)
        m_parent->Tally(*this, -1);
    m_markState = state;
    if (m_parent)
        m_parent->Tally(*this, +1);
}

MarkState CBrowseNode::MarkStateFromChildren() const noexcept
{
    if (HasChildIn(MarkState::PartlyMarked))
        return MarkState::PartlyMarked;
    if (!HasChildIn(MarkState::Marked))
        return HasChildIn(MarkState::Unmarked) ? MarkState::Unmarked : m_markState;

    // With two marked children and a "Continue...", the answer is `Marked` if this node is marked
    // itself, else `PartlyMarked`.
    const bool restIsMarked = m_continueChildren == 0 || IsMarked();
    return restIsMarked && !HasChildIn(MarkState::Unmarked) ? MarkState::Marked : MarkState::PartlyMarked;
}

void CBrowseNode::Tally(const CBrowseNode& child, int change) noexcept
{
    m_childrenByState[static_cast<int>(child.m_markState)] += change;
    if (child.IsContinue())
        m_continueChildren += change;
}
