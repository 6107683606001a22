/*
 * Gives callers a view of store types and data stores without showing them the tree. Lookups bring
 * the shared tree up to date and return a source that reads from its nodes. SetValue and Remove
 * merely add to the tree's journal; Save takes the lock, adds its own change and commits
 * everything pending. If Save fails, all pending changes are dropped, earlier removals among them.
 */
#include <storage/PluginConfig.h>

#include "NodeKind.h"
#include "base/ScopeExit.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/orv/StoreNames.h"

#include <storage/ConfigurationTree.h>

#include <cwchar>

using namespace hv::orv;

namespace lyt
{

namespace
{

using TreePtr = std::shared_ptr<ConfigurationTree>;

// Update keeps uncommitted changes, so a store that was removed but not yet saved is already
// missing from lookups.
TreePtr OpenUpdated()
{
    const TreePtr tree = ConfigurationTree::Open();
    tree->Update();
    return tree;
}

class Source final : public PlgCfg::iSource
{
public:
    /// `definition` is null for the configuration of a store type.
    Source(TreePtr tree, NodePtr storeType, NodePtr definition)
        : m_tree(std::move(tree)), m_storeType(std::move(storeType)), m_definition(std::move(definition))
    {
    }

    String GetDefaultExtension() override { return m_storeType->GetText(L"defaultFileFilter.extension"); }

    // Extensions csv and txt with the default filter's description "Text" give
    // "Text|*.csv;*.txt|All files (*.*)|*.*||". Without a description the patterns stand in for
    // it.
    String GetFilter() override
    {
        String patterns;
        for (const NodePtr& filter : m_storeType->Follow(kFileFilter.list))
            patterns += (patterns.empty() ? L"*." : L";*.") + filter->GetText(L"extension");

        const String allFiles = L"All files (*.*)|*.*||";
        if (patterns.empty())
            return allFiles;
        const String description = m_storeType->GetText(L"defaultFileFilter.description");
        return (description.empty() ? patterns : description) + L"|" + patterns + L"|" + allFiles;
    }

    String GetStoreType() override { return m_storeType->GetText(L"name"); }
    String GetControlName() override { return m_storeType->GetText(L"control"); }

    GUID GetControlClassId() override
    {
        const String name = GetControlName();
        // A name that begins with a brace is read as a class identifier, any other as a ProgID.
        const auto resolve = name.view().starts_with(L'{') ? &CLSIDFromString : &CLSIDFromProgID;
        CLSID classId{};
        return SUCCEEDED(resolve(name.c_str(), &classId)) ? classId : GUID{};
    }

    // A missing or non-numeric topic gives 0.
    long GetHelpTopic() override { return std::wcstol(m_storeType->GetText(L"helptopic").c_str(), nullptr, 10); }
    String GetHelpFile() override { return m_storeType->GetText(L"helpfile"); }
    String GetValue() override { return m_definition ? m_definition->GetText(L"parameter") : String(); }

    void SetValue(const String& value) override
    {
        if (!m_definition)
            ThrowException(L"a store type has no parameters", eStatusInvalidArgument);
        m_tree->SetText(m_definition, L"parameter", value);
    }

private:
    // Nodes refer to their parents weakly, so the source must hold the tree to keep the way
    // upwards intact.
    TreePtr m_tree;
    NodePtr m_storeType;
    NodePtr m_definition;
};

class SourceManager final : public PlgCfg::iSourceManager
{
public:
    std::unique_ptr<PlgCfg::iSource> FindByStoreType(const String& storeType) override
    {
        const TreePtr tree = OpenUpdated();
        const NodePtr type = tree->FindStoreType(storeType);
        return type ? std::make_unique<Source>(tree, type, nullptr) : nullptr;
    }

    std::unique_ptr<PlgCfg::iSource> FindByName(const String& name) override
    {
        const TreePtr tree = OpenUpdated();
        const NodePtr definition = tree->FindStoreDefinition(name);
        return definition ? std::make_unique<Source>(tree, definition->GetParent(), definition) : nullptr;
    }

    void Save(const String& name, const String& storeType, const String& value) override
    {
        // Not OpenUpdated: the file has to be read after the lock is taken, or another program
        // could write in between.
        const TreePtr tree = ConfigurationTree::Open();
        const ScopeExit dropWhatFailed([&] {
            tree->Rollback();
            m_unsaved.reset();
        });
        // Held from the update through the commit, so the definition that is looked up is still
        // current when it is written. Commit acquires this same lock again.
        const ConfigurationTree::Lock lock = tree->Acquire();
        tree->Update();
        tree->SetText(FindOrAddDefinition(*tree, name, storeType), L"parameter", value);
        tree->Commit();
    }

    void Remove(const String& name) override
    {
        const TreePtr tree = OpenUpdated();
        const NodePtr definition = tree->FindStoreDefinition(name);
        // An unknown name is no error, so callers may remove without looking first.
        if (!definition)
            return;
        if (definition->GetBool(L"protected"))
            ThrowException(L"the data store " + name + L" is protected", eStatusInvalidArgument);
        tree->Remove(definition->GetParent(), definition);
        // Open holds the tree weakly; without this pointer the tree could go at the end of this
        // call and take the removal with it.
        m_unsaved = tree;
    }

private:
    // Expects an updated tree and leaves cleaning up to Save. To move a store to another type,
    // call Remove first: the pending removal hides the old definition, so a new one is appended
    // under the new type.
    static NodePtr FindOrAddDefinition(ConfigurationTree& tree, const String& name, const String& storeType)
    {
        const NodePtr type = tree.FindStoreType(storeType);
        if (!type)
            ThrowException(storeType + L" is unknown", eStatusUnknownStoreType);
        RequireDataStoreName(name);

        NodePtr definition = tree.FindStoreDefinition(name);
        if (!definition)
        {
            definition = tree.Append(type, kStoreDefinition.list);
            tree.SetText(definition, L"name", name);
        }
        else if (definition->GetParent() != type)
            ThrowException(L"the data store " + name + L" has another store type", eStatusInvalidArgument);
        return definition;
    }

    /// Keeps a removal until it is saved.
    TreePtr m_unsaved;
};

} // namespace

PlgCfg::iSourceManager& PluginConfig()
{
    // One manager serves all callers in the process, so a removal made through one reference is
    // saved through another.
    static SourceManager manager;
    return manager;
}

bool LookupStoreDefinitionByName(const String& name, String& storeType, String& parameters)
{
    // An empty name is answered without opening the tree or reading the file.
    const auto entry = name.empty() ? nullptr : PluginConfig().FindByName(name);
    if (!entry)
        return false;
    storeType = entry->GetStoreType();
    parameters = entry->GetValue();
    return true;
}

} // namespace lyt
