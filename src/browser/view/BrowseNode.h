#pragma once

#include "browser/model/TypeCodes.h"
#include "browser/panes/PaneTypes.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CTreeNodeRecord;
class ToEntityDa;
class ToInstDa;

/// One thing that the browser shows: the root, an entity, an instance, an attribute, or "Continue...". The nodes form a
/// tree of their own, of which the two tree windows show the part that is not hidden.
///
/// `CNodeStore` owns them all. A node may be gone after any call that reaches the host: keep a `CNodeRef` across one.
class CBrowseNode : public std::enable_shared_from_this<CBrowseNode>
{
public:
    /// The position of a node that was not read as part of its parent's list.
    static constexpr int kNoPosition = -1;

    /// What a node stands for, which never changes. Nothing here is owned.
    struct Subject
    {
        /// An attribute's kind is its `DataTypeCode`.
        NodeKind kind = eKindUnknown;
        /// The browse element that produced the node; null for the root, and below an element that shows everything.
        ToInstDa* element = nullptr;
        /// The instance itself, or the one that has the attribute.
        ToInstDa* instance = nullptr;
        /// Of an entity node only.
        ToEntityDa* entity = nullptr;
    };

    CBrowseNode(const Subject& subject, std::wstring_view name);
    CBrowseNode(const CBrowseNode&) = delete;
    CBrowseNode& operator=(const CBrowseNode&) = delete;
    ~CBrowseNode();

    NodeKind GetKind() const noexcept { return m_subject.kind; }
    ToInstDa* GetElement() const noexcept { return m_subject.element; }
    ToInstDa* GetInstance() const noexcept { return m_subject.instance; }
    ToEntityDa* GetEntity() const noexcept { return m_subject.entity; }

    bool IsInstance() const noexcept { return GetKind() == eKindInstance; }
    bool IsContinue() const noexcept { return GetKind() == eKindMore; }
    /// An entity or an attribute, which is hidden unless meta information is shown.
    bool IsMeta() const noexcept { return !IsInstance() && !IsContinue() && GetKind() != eKindRoot; }

    /// All nodes that show this node's object, itself among them, oldest first. None for the root and "Continue...".
    std::span<CBrowseNode* const> GetTwins() const noexcept;
    /// The oldest twin that passes `test`; null when none does.
    template <class Test>
    CBrowseNode* FindTwin(Test&& test) const
    {
        const auto twins = GetTwins();
        const auto found = std::ranges::find_if(twins, [&](const CBrowseNode* twin) { return test(*twin); });
        return found != twins.end() ? *found : nullptr;
    }

    /// Null for the root, and for a node that only the lists or the host still need.
    CBrowseNode* GetParent() const noexcept { return m_parent; }
    std::span<CBrowseNode* const> GetChildren() const noexcept { return m_children; }
    /// `child` has no parent yet.
    void AddChild(CBrowseNode& child);
    /// Quickest for the last children.
    void RemoveChild(CBrowseNode& child) noexcept;
    /// Leaves `children`, which are children already, in that order, and returns the others.
    std::vector<CBrowseNode*> KeepChildren(std::vector<CBrowseNode*> children);

    /// Whether the trees have an item for the node.
    bool HasItems() const noexcept;
    /// The node itself or, when it is hidden, the one below whose item its children are shown.
    CBrowseNode& ShownNode() noexcept { return hidden && m_parent ? *m_parent : *this; }

    bool IsMarkable() const noexcept { return m_markState != MarkState::None; }
    bool IsMarked() const noexcept { return m_markState == MarkState::Marked; }
    /// `None` exactly while the node is not markable.
    MarkState GetMarkState() const noexcept { return m_markState; }
    /// Changes this node alone; `CNodeMarks` keeps everything else in step.
    void SetMarkState(MarkState state) noexcept;
    /// What the markable children add up to, in constant time; the node's own state when there are none. The unread
    /// rest of a list counts as marked only below a node that is marked itself.
    MarkState MarkStateFromChildren() const noexcept;

    std::wstring text;
    /// What the Type column shows.
    std::wstring secondText;
    /// Counted from 1 in the list that the node was read from. For "Continue...", the start of the next page.
    int position = kNoPosition;
    bool hidden = false;
    /// The node can be selected, and shown in the attribute list.
    bool listable = false;
    bool selected = false;
    /// Made by the tree controller when the node is first shown.
    std::unique_ptr<CTreeNodeRecord> record;

private:
    friend class CNodeList;
    friend class CNodeStore;

    void Tally(const CBrowseNode& child, int change) noexcept;
    bool HasChildIn(MarkState state) const noexcept { return m_childrenByState[static_cast<int>(state)] > 0; }

    Subject m_subject;
    /// The node's place in the `CNodeList` of each role.
    std::array<std::optional<int>, 2> m_listPlaces;
    MarkState m_markState = MarkState::None;
    /// The store's list for the node's object.
    std::vector<CBrowseNode*>* m_twins = nullptr;
    CBrowseNode* m_parent = nullptr;
    std::vector<CBrowseNode*> m_children;
    std::array<int, 4> m_childrenByState = {};
    int m_continueChildren = 0;
};

/// Refers to a node without keeping it. It may outlive the node and its view, and never comes to name another node.
class CNodeRef
{
public:
    CNodeRef() noexcept = default;
    /// `node` exists, or is null.
    CNodeRef(CBrowseNode* node) noexcept : m_node(node ? node->weak_from_this() : std::weak_ptr<CBrowseNode>()) {}

    /// Null once the node is gone.
    CBrowseNode* get() const noexcept { return m_node.lock().get(); }

private:
    std::weak_ptr<CBrowseNode> m_node;
};
