/*
 * Owns the nodes by address and files those that show the same object under one key. Create enters
 * a node in both maps, and Destroy takes it out of both.
 */
#include "browser/view/NodeStore.h"

#include "base/ScopeExit.h"

CNodeStore::ObjectKey CNodeStore::KeyOf(const CBrowseNode::Subject& subject, std::wstring_view text)
{
    switch (subject.kind)
    {
    case eKindRoot:
    case eKindMore:
        return {};
    case eKindEntity:
        return {subject.entity};
    case eKindInstance:
        return {subject.instance};
    default:
        return {subject.instance, std::wstring(text)};
    }
}

CBrowseNode& CNodeStore::Create(const CBrowseNode::Subject& subject, std::wstring_view text)
{
    const auto node = std::make_shared<CBrowseNode>(subject, text);
    m_nodes.emplace(node.get(), node);

    // If RegisterTwin throws, the node must not stay behind in m_nodes.
    ScopeExit undo([&] { m_nodes.erase(node.get()); });
    RegisterTwin(*node);
    undo.Dismiss();
    return *node;
}

void CNodeStore::RegisterTwin(CBrowseNode& node)
{
    if (ObjectKey key = KeyOf(node.m_subject, node.text); key.object)
    {
        // The pointer survives later insertions, as unordered_map does not move its elements when
        // it rehashes.
        node.m_twins = &m_twins[std::move(key)];
        node.m_twins->push_back(&node);
    }
}

void CNodeStore::Destroy(CBrowseNode& node)
{
    // The key is computed again, so the node's text must still be what it was at creation.
    if (node.m_twins && node.m_twins->size() == 1)
        m_twins.erase(KeyOf(node.m_subject, node.text));
    else if (node.m_twins)
        std::erase(*node.m_twins, &node);
    // This comes last, because it may free the node whose fields are read above.
    m_nodes.erase(&node);
}

void CNodeStore::Clear() noexcept
{
    m_nodes.clear();
    m_twins.clear();
}

std::vector<CNodeRef> CNodeStore::All() const
{
    std::vector<CNodeRef> nodes;
    nodes.reserve(m_nodes.size());
    for (const auto& [address, node] : m_nodes)
        nodes.emplace_back(node.get());
    return nodes;
}

std::span<CBrowseNode* const> CNodeStore::FindTwins(const CBrowseNode::Subject& subject, std::wstring_view text) const
{
    const auto found = m_twins.find(KeyOf(subject, text));
    // The span looks into the stored vector: creating or destroying a twin of this object
    // invalidates it.
    return found != m_twins.end() ? found->second : std::span<CBrowseNode* const>();
}
