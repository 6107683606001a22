/*
 * Finds, adds, renames and removes store types and store definitions in the configuration tree.
 * Lookups build a path from a kind of node and a quoted name and let the configuration resolve it.
 * Removing and renaming share one routine that takes the lock, checks that the node is still in
 * the tree, makes the change and commits it, or aborts if anything throws. Adding appends a node,
 * fills it and commits directly.
 */
#include "stores/config/DataStoreConfiguration.h"

#include "base/ScopeExit.h"
#include "base/hv/orv/Exception.h"
#include "module/environment/Runtime.h"
#include "stores/config/Names.h"

#include <runtime/Environment.h>

#include <algorithm>

using namespace hv::orv;

namespace
{

constexpr int kLockAttempts = 10;
constexpr int kLockPauseMilliseconds = 1000;

constexpr wchar_t kStoreType[] = L"store_type";
constexpr wchar_t kStoreDefinition[] = L"store_definition";

// Turns a missing interface into an exception, so that callers can use the result without testing
// it.
template <class Interface>
ComPtr<Interface> Require(IConfiguration& configuration)
{
    ComPtr<Interface> answer = Query<Interface>(&configuration);
    if (!answer)
        ThrowException(L"the configuration lacks an interface", eStatusFailed);
    return answer;
}

String PathByName(const wchar_t* kind, const String& name)
{
    // The name is quoted so that characters with a meaning in paths are taken literally. For a
    // store type the path is `/#store_type(name=` followed by the quoted name and a closing
    // bracket.
    return String(L"/#") + kind + L"(name=" + QuotePathValue(name) + L")";
}

/// Makes and commits a change of `node` while no other program can change the configuration.
template <class Change>
void ChangeUnderLock(IConfigurationNode& node, const wchar_t* kind, Change&& change)
{
    const ComPtr<IConfiguration> configuration = node.GetConfiguration();
    const ComPtr<IConfigurationLock> lock = Require<IConfigurationLock>(*configuration);
    // With 10 attempts and pauses of 1000 milliseconds, a caller can be held up for about ten
    // seconds.
    lock->Acquire(kLockAttempts, kLockPauseMilliseconds);
    lock->Begin();
    // Set up right after `Begin`, so that an exception from the check, the change or the commit
    // aborts the transaction. It is dismissed only when Commit has returned.
    ScopeExit abort([&] { lock->Abort(); });

    // A node that has left the tree would take the change without a word, and nothing would be stored.
    const ConfigurationNodes namesakes = ListNodes(*configuration, PathByName(kind, node.GetText(L"name")));
    // Compares the objects, not the names: an entry that was removed and added again under the
    // same name does not count as this node.
    if (std::ranges::count(namesakes, &node, &ComPtr<IConfigurationNode>::get) == 0)
        ThrowException(L"the entry is no longer in the configuration", eStatusFailed);

    change(*configuration);
    configuration->Commit();
    abort.Dismiss();
}

void RemoveEntry(IConfigurationNode& node, const wchar_t* kind, const wchar_t* holder, const wchar_t* list)
{
    // A node is removed through the one that holds it: for a store definition that is its
    // `storetype` node, whose list is `storedefinitions`.
    ChangeUnderLock(node, kind, [&](IConfiguration&) { node.FindNode(holder)->RemoveChild(list, &node); });
}

} // namespace

ComPtr<IConfiguration> OpenDataStoreConfiguration(EnvironmentKind kind)
{
    return GetEnvironment(kind)->GetConfiguration(kDataStoreConfiguration);
}

ConfigurationNodes ListNodes(IConfigurationNode& from, const String& path)
{
    ConfigurationNodes nodes;
    const ComPtr<IConfigurationList> list = from.GetList(path);
    // A null node marks the end of the list.
    while (ComPtr<IConfigurationNode> node = list->Next())
        nodes.push_back(std::move(node));
    return nodes;
}

ConfigurationNodes ListNodes(IConfiguration& configuration, const String& path)
{
    return ListNodes(*Require<IConfigurationNode>(configuration), path);
}

ComPtr<IConfigurationNode> FindStoreType(IConfiguration& configuration, const String& name)
{
    return Require<IConfigurationNode>(configuration)->FindNode(PathByName(kStoreType, name));
}

ComPtr<IConfigurationNode> FindStoreDefinition(IConfiguration& configuration, const String& name)
{
    return Require<IConfigurationNode>(configuration)->FindNode(PathByName(kStoreDefinition, name));
}

ComPtr<IConfigurationNode> AddStoreDefinition(IConfigurationNode& storeType, const String& name)
{
    // Checked before anything is appended, so that a refused name leaves no new node behind.
    RequireDataStoreName(name);
    ComPtr<IConfigurationNode> definition = storeType.AppendChild(L"storedefinitions");
    definition->SetText(L"name", name);
    definition->SetText(L"parameter", {});
    definition->Finish();
    storeType.GetConfiguration()->Commit();
    return definition;
}

void RemoveStoreType(IConfigurationNode& storeType)
{
    RemoveEntry(storeType, kStoreType, L"manager", L"storetypes");
}

void RemoveStoreDefinition(IConfigurationNode& definition)
{
    RemoveEntry(definition, kStoreDefinition, L"storetype", L"storedefinitions");
}

void RenameStoreDefinition(IConfigurationNode& definition, const String& name)
{
    RequireDataStoreName(name);
    ChangeUnderLock(definition, kStoreDefinition, [&](IConfiguration& configuration) {
        // Looked up under the lock, so that no other program can take the name between this check
        // and the commit. Finding the definition itself is fine: renaming A to A passes, but
        // renaming A to B throws if another definition is called B.
        const ComPtr<IConfigurationNode> bearer = FindStoreDefinition(configuration, name);
        if (bearer && bearer.get() != &definition)
            ThrowException(L"another data store has that name", eStatusInvalidArgument);
        definition.SetText(L"name", name);
    });
}
