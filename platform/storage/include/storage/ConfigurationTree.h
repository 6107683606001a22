#pragma once

// The data-store configuration as it is kept (see docs/file-formats.md), for this library, the runtime and the
// registration tool. Failures are thrown as `hv::orv::Exception`.

#include "base/UniqueHandle.h"
#include "base/hv/qar/StringBase.h"

#include <storage/Export.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace lyt
{

class Node;
struct NodeKind;

using NodePtr = std::shared_ptr<Node>;
using Nodes = std::vector<NodePtr>;

/// `pluginDirEx` with a trailing backslash: the folder of the configuration file and of the Importlets' scripts.
STORAGE_API String GetPluginFolder();

/// A store type, a file filter, a store definition, or what holds them. It is changed through its tree.
class STORAGE_API Node : public std::enable_shared_from_this<Node>
{
public:
    struct State
    {
        std::map<String, String> attributes;
        Nodes children;
    };

    Node(const NodeKind& kind, const NodePtr& parent) : m_kind(kind), m_parent(parent) {}

    const NodeKind& GetKind() const noexcept { return m_kind; }
    /// A node that has left the tree still knows the parent that it had.
    NodePtr GetParent() const noexcept { return m_parent.lock(); }
    const State& GetState() const noexcept { return m_changed ? *m_changed : m_stored; }
    bool IsInTree() const;

    // An attribute's name may lead through references: "storetype.name".
    String GetText(const String& attribute) const;
    bool GetBool(const String& attribute) const;
    std::vector<std::uint8_t> GetBytes(const String& attribute) const;

    /// The nodes of a child list, or the one that a reference points at.
    Nodes Follow(const String& name) const;

private:
    friend class ConfigurationTree;
    friend class ConfigurationReader;

    const NodeKind& m_kind;
    std::weak_ptr<Node> m_parent;
    State m_stored;
    /// Set while the node has changes that are not committed.
    std::optional<State> m_changed;
};

/// The configuration file, and the changes that this process is about to make to it. All its users in a process share
/// one tree. Changes are kept as a journal, so that a commit can repeat them on what another process has stored.
class STORAGE_API ConfigurationTree
{
public:
    /// Keeps other processes out while any copy of it exists.
    using Lock = std::shared_ptr<UniqueKernelHandle>;

    static std::shared_ptr<ConfigurationTree> Open();
    explicit ConfigurationTree(const String& path);

    const NodePtr& GetRoot() const noexcept { return m_root; }
    /// The nodes that a path names; its form is described at `IConfigurationNode`.
    Nodes Select(const NodePtr& start, const String& path) const;
    /// Null when there is none.
    NodePtr FindStoreType(const String& name) const;
    NodePtr FindStoreDefinition(const String& name) const;

    void SetText(const NodePtr& node, const String& attribute, const String& text);
    void SetBytes(const NodePtr& node, const String& attribute, std::span<const std::uint8_t> bytes);
    NodePtr Append(const NodePtr& parent, const String& list);
    /// Takes a new store type or store definition out again, and throws, when its name is empty or taken.
    void Finish(const NodePtr& node);
    void Remove(const NodePtr& parent, const NodePtr& child);

    /// Throws `eStatusTimeout` when every attempt finds the lock taken.
    [[nodiscard]] Lock Acquire(int attempts = 100, int pauseMilliseconds = 100);
    /// Reads the file again and keeps the changes; when one no longer applies, all are dropped and this throws.
    void Update();
    /// When this fails, the changes are dropped and the file is as it was.
    void Commit();
    void Rollback() noexcept;

private:
    struct Change
    {
        NodePtr node;
        std::function<void(Node::State&)> apply;
    };

    static void TakeStoredState(const NodePtr& node, Node& loaded);
    void Record(Change change);

    String m_path;
    NodePtr m_root;
    std::vector<Change> m_journal;
    Lock::weak_type m_lock;
};

} // namespace lyt
