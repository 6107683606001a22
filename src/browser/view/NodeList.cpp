#include "browser/view/NodeList.h"

#include <cstdlib>

CBrowseNode* CNodeList::FindTwin(const CBrowseNode& node) const noexcept
{
    return node.FindTwin([&](const CBrowseNode& twin) { return Contains(twin); });
}

bool CNodeList::Add(CBrowseNode& node)
{
    if (Contains(node) || FindTwin(node))
        return false;

    std::list<CBrowseNode*> added{&node};
    m_places.emplace(&node, added.begin());
    m_nodes.splice(m_nodes.end(), added);
    m_instanceCount += node.IsInstance();
    return true;
}

void CNodeList::Remove(const CBrowseNode& node) noexcept
{
    const auto found = m_places.find(&node);
    if (found == m_places.end())
        return;

    const bool atCursor = m_cursor && m_cursor->place == found->second;
    const Place next = m_nodes.erase(found->second);
    m_places.erase(found);
    m_instanceCount -= node.IsInstance();

    if (atCursor && next != m_nodes.end())
        m_cursor->place = next;
    else
        m_cursor.reset();
}

void CNodeList::Replace(const CBrowseNode& node, CBrowseNode& heir)
{
    auto entry = m_places.extract(&node);
    entry.key() = &heir;
    *entry.mapped() = &heir;
    m_places.insert(std::move(entry));
}

void CNodeList::Clear() noexcept
{
    m_nodes.clear();
    m_places.clear();
    m_instanceCount = 0;
    m_cursor.reset();
}

CNodeList::Cursor CNodeList::NearestCursor(int index) const noexcept
{
    const Cursor end =
        index < m_instanceCount - index ? Cursor{m_nodes.begin(), 0} : Cursor{m_nodes.end(), m_instanceCount};
    return m_cursor && std::abs(m_cursor->index - index) <= std::abs(end.index - index) ? *m_cursor : end;
}

CBrowseNode* CNodeList::InstanceAt(int index) const noexcept
{
    if (index < 0 || index >= m_instanceCount)
        return nullptr;

    Cursor cursor = NearestCursor(index);
    while (cursor.index > index)
    {
        --cursor.place;
        cursor.index -= (*cursor.place)->IsInstance();
    }
    for (; cursor.index < index || !(*cursor.place)->IsInstance(); ++cursor.place)
        cursor.index += (*cursor.place)->IsInstance();

    m_cursor = cursor;
    return *cursor.place;
}
