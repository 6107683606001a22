/*
 * Presents the storage library's configuration tree as reference-counted interface objects.
 * `OpenConfiguration` opens a tree and returns the object of its root node, from which the other
 * nodes are reached by path, their objects made on demand. Nodes and locks share the tree through
 * `TreePtr`, so it outlives the call that opened it. Edits go through the tree and stay pending
 * until `Commit`; `Refresh` and `Abort` roll them back.
 */
#include "configuration/Configuration.h"

#include "NodeValues.h"
#include "base/Guard.h"

#include <storage/ConfigurationTree.h>

#include <algorithm>
#include <unordered_map>

using namespace hv::orv;

namespace orvcore
{

namespace
{

using TreePtr = std::shared_ptr<lyt::ConfigurationTree>;

/// Not a part of the configuration object but an object of its own, because releasing it is what frees the lock.
class ConfigurationLock final : public RefCounted<IConfigurationLock>
{
public:
    ConfigurationLock(IConfiguration* configuration, TreePtr tree)
        : m_configuration(configuration), m_tree(std::move(tree))
    {
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override
    {
        // Other interfaces are passed on to the configuration, so a caller that holds just the
        // lock can still reach the configuration and its root node.
        if (iid != __uuidof(IConfigurationLock))
            return m_configuration->QueryInterface(iid, object);
        return ReturnObject(reinterpret_cast<IConfigurationLock**>(object), [&] { return this; });
    }

    void Acquire(int attempts, int pauseMilliseconds) override
    {
        m_lock = m_tree->Acquire(attempts, pauseMilliseconds);
    }
    // `Refresh` rolls back before it updates, so edits made before `Begin` are lost.
    void Begin() override { m_configuration->Refresh(); }
    void Abort() noexcept override { m_tree->Rollback(); }

private:
    ComPtr<IConfiguration> m_configuration;
    TreePtr m_tree;
    // Declared after `m_tree`, so it is destroyed first, while this object still holds the tree
    // that the lock came from.
    lyt::ConfigurationTree::Lock m_lock;
};

/// A node of the tree; that of the root is also the configuration object.
class ConfigurationNode final : public ComObject<IConfigurationNode, IConfiguration>
{
public:
    /// Callers tell nodes apart by their addresses, so a node has one object at a time.
    static ComPtr<ConfigurationNode> For(const TreePtr& tree, const lyt::NodePtr& node)
    {
        const auto found = s_objects.find(node.get());
        return found != s_objects.end() ? found->second : MakeObject<ConfigurationNode>(tree, node);
    }

    ConfigurationNode(TreePtr tree, lyt::NodePtr node) : m_tree(std::move(tree)), m_node(std::move(node))
    {
        // `emplace` leaves an existing entry alone: a second object for the same node would go
        // unregistered, and its destructor would erase the first one's entry. Create objects
        // through `For`, which looks here first.
        s_objects.emplace(m_node.get(), this);
    }

    ~ConfigurationNode() override { s_objects.erase(m_node.get()); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override
    {
        // Each query on the root makes a separate lock object, which holds no lock until its
        // `Acquire` succeeds.
        if (iid != __uuidof(IConfigurationLock) || !IsRoot())
            return ComObject::QueryInterface(iid, object);
        return ReturnObject(reinterpret_cast<IConfigurationLock**>(object),
                            [&] { return MakeObject<ConfigurationLock>(this, m_tree); });
    }

    void Commit() override { m_tree->Commit(); }

    void Refresh() override
    {
        m_tree->Rollback();
        m_tree->Update();
    }

    ComPtr<IConfigurationBytes> GetBytes(const String& attribute) override
    {
        std::vector<std::uint8_t> bytes = m_node->GetBytes(attribute);
        // An empty value also gives null, so callers cannot tell it from an attribute that is not
        // set.
        return bytes.empty() ? nullptr : MakeObject<NodeBytes>(std::move(bytes));
    }

    String GetPersistentKey() override { ThrowException(L"a configuration node has no key", eStatusInvalidArgument); }
    bool GetBool(const String& attribute) override { return m_node->GetBool(attribute); }
    String GetText(const String& attribute) override { return m_node->GetText(attribute); }
    void SetText(const String& attribute, const String& text) override { m_tree->SetText(m_node, attribute, text); }

    ComPtr<IConfigurationNode> AppendChild(const String& list) override
    {
        return For(m_tree, m_tree->Append(m_node, list));
    }

    void RemoveChild(const String& list, IConfigurationNode* child) override
    {
        // The cast gives null for a null child and for another class's implementation of the
        // interface, so both end in the same exception as a node from elsewhere in the tree.
        const auto* own = dynamic_cast<ConfigurationNode*>(child);
        if (!own || std::ranges::count(m_node->Follow(list), own->m_node) == 0)
            ThrowException(L"the node is not in the list " + list, eStatusInvalidArgument);
        m_tree->Remove(m_node, own->m_node);
    }

    void Finish() override { m_tree->Finish(m_node); }
    ComPtr<IConfiguration> GetConfiguration() override { return For(m_tree, m_tree->GetRoot()); }

    ComPtr<IConfigurationNode> FindNode(const String& path) override
    {
        const lyt::Nodes nodes = m_tree->Select(m_node, path);
        return nodes.empty() ? nullptr : For(m_tree, nodes.front());
    }

    ComPtr<IConfigurationList> GetList(const String& path) override
    {
        NodeList::Nodes nodes;
        for (const lyt::NodePtr& node : m_tree->Select(m_node, path))
            nodes.push_back(For(m_tree, node));
        return MakeObject<NodeList>(std::move(nodes));
    }

private:
    bool IsRoot() const noexcept { return m_node == m_tree->GetRoot(); }

    void* FindInterface(REFIID iid) noexcept override
    {
        // The class implements `IConfiguration` for every node, so the others must refuse it here;
        // otherwise any node could pass for the configuration object.
        return iid == __uuidof(IConfiguration) && !IsRoot() ? nullptr : ComObject::FindInterface(iid);
    }

    // Holds plain pointers, so an entry does not keep its object alive; the destructor must take
    // it out before the pointer dangles. The map is shared by all trees and relies on the runtime
    // staying on one thread.
    static inline std::unordered_map<const lyt::Node*, ConfigurationNode*> s_objects;

    TreePtr m_tree;
    lyt::NodePtr m_node;
};

} // namespace

ComPtr<IConfiguration> OpenConfiguration()
{
    const TreePtr tree = lyt::ConfigurationTree::Open();
    return ConfigurationNode::For(tree, tree->GetRoot());
}

} // namespace orvcore
