#include "browser/view/NodeList.h"

#include <cstdlib>
#include <utility>

std::vector<CBrowseNode*> CNodeList::Nodes() const
{
    std::vector<CBrowseNode*> nodes = m_nodes;
    std::erase(nodes, nullptr);
    return nodes;
}

CBrowseNode* CNodeList::FindTwin(const CBrowseNode& node) const noexcept
{
    return node.FindTwin([&](const CBrowseNode& twin) { return Contains(twin); });
}

bool CNodeList::Add(CBrowseNode& node)
{
    if (Contains(node) || FindTwin(node))
        return false;

    m_nodes.emplace_back();
    Put(node, Size() - 1);
    m_instanceCount += node.IsInstance();
    return true;
}

void CNodeList::Remove(const CBrowseNode& node) noexcept
{
    if (!Contains(node))
        return;

    if (Vacate(node) < m_cursor.place)
        m_cursor.index -= node.IsInstance();
    m_instanceCount -= node.IsInstance();
    if (++m_gapCount > Size() / 2)
        CloseGaps();
}

void CNodeList::Replace(const CBrowseNode& node, CBrowseNode& heir) noexcept
{
    Put(heir, Vacate(node));
}

void CNodeList::Clear() noexcept
{
    for (CBrowseNode* node : std::exchange(m_nodes, {}))
    {
        if (node)
            node->m_listPlaces[m_role].reset();
    }
    m_gapCount = m_instanceCount = 0;
    m_cursor = {};
}

int CNodeList::Vacate(const CBrowseNode& node) noexcept
{
    const int place = *node.m_listPlaces[m_role];
    std::exchange(m_nodes[place], nullptr)->m_listPlaces[m_role].reset();
    return place;
}

void CNodeList::Put(CBrowseNode& node, int place) noexcept
{
    m_nodes[place] = &node;
    node.m_listPlaces[m_role] = place;
}

void CNodeList::CloseGaps() noexcept
{
    std::erase(m_nodes, nullptr);
    for (int place = 0; place < Size(); ++place)
        Put(*m_nodes[place], place);
    m_gapCount = 0;
    m_cursor = {};
}

/// The last cursor wins a tie: it is past the gaps that removals have left at its end of the list.
CNodeList::Cursor CNodeList::NearestCursor(int index) const noexcept
{
    const Cursor end = index < m_instanceCount - index ? Cursor{} : Cursor{Size(), m_instanceCount};
    return std::abs(m_cursor.index - index) <= std::abs(end.index - index) ? m_cursor : end;
}

/// A host that reads one element mostly reads them all, and would spend more time waiting for each node and its
/// instance to come from memory than on anything else. When a batch is asked for together, the waits overlap.
void CNodeList::Prefetch(int place) const noexcept
{
    constexpr int kBatch = 32;
    if (place % kBatch != 0)
        return;
    for (int next = place + 1; next <= place + kBatch && next < Size(); ++next)
    {
        if (m_nodes[next])
            __builtin_prefetch(m_nodes[next]->GetInstance());
    }
}

CBrowseNode* CNodeList::InstanceAt(int index) const noexcept
{
    if (index < 0 || index >= m_instanceCount)
        return nullptr;

    m_cursor = NearestCursor(index);
    while (m_cursor.index > index)
        m_cursor.index -= IsInstanceAt(--m_cursor.place);
    while (m_cursor.index < index || !IsInstanceAt(m_cursor.place))
        m_cursor.index += IsInstanceAt(m_cursor.place++);

    Prefetch(m_cursor.place);
    return m_nodes[m_cursor.place];
}
