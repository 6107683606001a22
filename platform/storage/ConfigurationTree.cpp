/*
 * Keeps one tree of nodes in step with the configuration file. Each change is applied to a copy of
 * its node's state and noted in a journal; the stored state stays as it was until a commit. Update
 * reads the file anew, merges it into the existing nodes and replays the journal, and Commit does
 * this under the lock file before it writes. Pointers to nodes that are still in the file
 * therefore stay valid throughout.
 */
#include <storage/ConfigurationTree.h>

#include "Base64.h"
#include "ConfigurationFile.h"
#include "NodeKind.h"
#include "base/ScopeExit.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/orv/InstallPaths.h"

#include <algorithm>
#include <deque>
#include <string>

using namespace hv::orv;

namespace lyt
{

namespace
{

constexpr wchar_t kFileName[] = L"datastores.config";

using Identity = std::pair<const NodeKind*, std::wstring>;

// The key is a std::wstring, which compares exactly, case included. Nodes without their key
// attribute share the empty key and are told apart by their order.
Identity Identify(const NodeKind& kind, const Node::State& state)
{
    const auto key = state.attributes.find(kind.key);
    return {&kind, key == state.attributes.end() ? L"" : key->second.c_str()};
}

} // namespace

String GetPluginFolder()
{
    const String folder = GetPluginDirEx();
    if (folder.empty())
        ThrowException(L"the install path pluginDirEx is not set", eStatusNotInitialized);
    return folder;
}

std::shared_ptr<ConfigurationTree> ConfigurationTree::Open()
{
    // Held weakly, so the tree goes when its last user lets go, uncommitted changes with it, and
    // the next call reads the file again.
    static std::weak_ptr<ConfigurationTree> shared;

    const String path = GetPluginFolder() + kFileName;
    std::shared_ptr<ConfigurationTree> tree = shared.lock();
    if (!tree || tree->m_path != path)
    {
        tree = std::make_shared<ConfigurationTree>(path);
        shared = tree;
    }
    return tree;
}

ConfigurationTree::ConfigurationTree(const String& path) : m_path(path), m_root(ReadConfiguration(path)) {}

void ConfigurationTree::SetText(const NodePtr& node, const String& attribute, const String& text)
{
    if (!IsAttributeName(attribute))
        ThrowException(L"\"" + attribute + L"\" is not the name of an attribute", eStatusInvalidArgument);
    // The name and text are captured by value because Update may run the change again long after
    // this call.
    Record({node, [attribute, text](Node::State& state) { state.attributes[attribute] = text; }});
}

void ConfigurationTree::SetBytes(const NodePtr& node, const String& attribute, std::span<const std::uint8_t> bytes)
{
    SetText(node, attribute, ToBase64(bytes));
}

NodePtr ConfigurationTree::Append(const NodePtr& parent, const String& list)
{
    const NodeKind* kind = FindChildKind(parent->GetKind(), list);
    if (!kind)
        ThrowException(L"the node has no list \"" + list + L"\"", eStatusInvalidArgument);
    if (!parent->IsInTree())
        ThrowException(L"the node has been removed", eStatusFailed);
    // Created once, outside the change, so that a replay puts this same node back and the pointer
    // returned here stays good.
    const auto child = std::make_shared<Node>(*kind, parent);
    Record({parent, [child](Node::State& state) { state.children.push_back(child); }});
    return child;
}

void ConfigurationTree::Remove(const NodePtr& parent, const NodePtr& child)
{
    Record({parent, [child](Node::State& state) {
                if (std::erase(state.children, child) == 0)
                    ThrowException(L"the node is not in that list", eStatusInvalidArgument);
            }});
}

// The change runs on a copy and enters the journal before the node takes the new state. If it
// throws, nothing has happened, and a node with changes is sure to be in the journal, where
// Rollback looks for it.
void ConfigurationTree::Record(Change change)
{
    Node& node = *change.node;
    if (!node.IsInTree())
    {
        // Its holders may go on using a node that was removed, but nothing of that is stored.
        change.apply(node.m_changed ? *node.m_changed : node.m_stored);
        return;
    }

    Node::State state = node.GetState();
    change.apply(state);
    m_journal.push_back(std::move(change));
    node.m_changed = std::move(state);
}

ConfigurationTree::Lock ConfigurationTree::Acquire(int attempts, int pauseMilliseconds)
{
    // A lock that this tree already holds is shared, so Commit can run inside a caller's own
    // Acquire without waiting for itself.
    if (Lock held = m_lock.lock())
        return held;

    // The system closes the file, and so frees the lock, however its holder ends. It is opened only to be read, since
    // it may be another user's.
    const String lockFile = m_path + L".lock";
    for (int attempt = 1;; ++attempt)
    {
        UniqueKernelHandle file = AdoptFileHandle(
            CreateFileW(lockFile.c_str(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file)
        {
            const auto lock = std::make_shared<UniqueKernelHandle>(std::move(file));
            m_lock = lock;
            return lock;
        }
        if (GetLastError() != ERROR_SHARING_VIOLATION)
            ThrowException(L"cannot write " + lockFile, eStatusFailed);
        // Checked before the pause: the default 100 attempts make 99 pauses of 100 ms, so the call
        // gives up after about 9.9 seconds.
        if (attempt >= attempts)
            ThrowException(L"the configuration is locked by another program", eStatusTimeout);
        // Sleep takes an unsigned number, and -1 would mean to wait for ever.
        Sleep(std::max(pauseMilliseconds, 0));
    }
}

void ConfigurationTree::Update()
{
    const NodePtr loaded = ReadConfiguration(m_path);
    // Copied because Rollback empties the journal and Record fills it again during the replay.
    const std::vector<Change> changes = m_journal;
    Rollback();
    TakeStoredState(m_root, *loaded);

    ScopeExit dropChanges([&] { Rollback(); });
    for (const Change& change : changes)
    {
        // Record would quietly apply the change to the detached node, and it would be lost.
        if (!change.node->IsInTree())
            ThrowException(L"another program has removed the node that was to be changed", eStatusFailed);
        Record(change);
    }
    dropChanges.Dismiss();
}

// Merges a freshly read node into the one in use. Children are matched by kind and key, namesakes
// in their order. If A and B are known and the file holds B and C, the new list is the old B,
// updated, and the new C; A drops out and is no longer in the tree. The node must have no
// uncommitted changes, as only m_stored is replaced.
void ConfigurationTree::TakeStoredState(const NodePtr& node, Node& loaded)
{
    std::map<Identity, std::deque<NodePtr>> known;
    for (const NodePtr& child : node->m_stored.children)
        known[Identify(child->m_kind, child->m_stored)].push_back(child);

    for (NodePtr& child : loaded.m_stored.children)
    {
        std::deque<NodePtr>& namesakes = known[Identify(child->m_kind, child->m_stored)];
        if (namesakes.empty())
        {
            // Its parent so far is the loaded node, which is thrown away after the merge.
            child->m_parent = node;
            continue;
        }
        TakeStoredState(namesakes.front(), *child);
        child = namesakes.front();
        namesakes.pop_front();
    }
    node->m_stored = std::move(loaded.m_stored);
}

void ConfigurationTree::Commit()
{
    if (m_journal.empty())
        return;

    // Runs on success too, when the changes have already moved to m_stored and just the journal is
    // left to clear.
    const ScopeExit closeJournal([&] { Rollback(); });
    const Lock lock = Acquire();
    Update();
    WriteConfiguration(m_path, *m_root);
    // A node changed several times has several entries; the exchange leaves nothing for the later
    // ones to move.
    for (const Change& change : m_journal)
        if (auto changed = std::exchange(change.node->m_changed, std::nullopt))
            change.node->m_stored = std::move(*changed);
}

void ConfigurationTree::Rollback() noexcept
{
    for (const Change& change : m_journal)
        change.node->m_changed.reset();
    m_journal.clear();
}

} // namespace lyt
