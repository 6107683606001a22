#pragma once

#include "browser/view/BrowseNode.h"

#include <unordered_map>

/// Owns a view's nodes, and knows which of them are twins: those that show the same instance, the same entity, or the
/// same attribute of one instance.
class CNodeStore
{
public:
    CNodeStore() = default;
    CNodeStore(const CNodeStore&) = delete;
    CNodeStore& operator=(const CNodeStore&) = delete;

    /// A node without a parent.
    CBrowseNode& Create(const CBrowseNode::Subject& subject, std::wstring_view text);
    /// The node has neither parent nor children any more.
    void Destroy(CBrowseNode& node);
    void Clear() noexcept;

    /// Does not look into `node`, which may be gone or another view's.
    bool Contains(const CBrowseNode* node) const noexcept { return m_nodes.contains(node); }
    /// In no order. They may be deleted while the caller walks them.
    std::vector<CNodeRef> All() const;
    /// The twins that a node made from these arguments would have.
    std::span<CBrowseNode* const> FindTwins(const CBrowseNode::Subject& subject, std::wstring_view text) const;

private:
    struct ObjectKey
    {
        /// Null for a node that has no twins.
        const void* object = nullptr;
        std::wstring attribute = {};

        bool operator==(const ObjectKey&) const = default;
    };

    struct HashObjectKey
    {
        std::size_t operator()(const ObjectKey& key) const noexcept { return std::hash<const void*>()(key.object); }
    };

    static ObjectKey KeyOf(const CBrowseNode::Subject& subject, std::wstring_view text);
    void RegisterTwin(CBrowseNode& node);

    std::unordered_map<const CBrowseNode*, std::shared_ptr<CBrowseNode>> m_nodes;
    std::unordered_map<ObjectKey, std::vector<CBrowseNode*>, HashObjectKey> m_twins;
};
