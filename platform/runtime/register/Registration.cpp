/*
 * Turns a parsed `RegInfo` into changes of the configuration tree and into files on disk.
 * `DescribeRegistration` only looks names up, without the lock, so `Register` makes its own
 * checks. `Register` enters the store types, then the definitions that hang under them, then
 * writes the files, and commits last. The refusals thrown here come before a file is written and
 * before `Commit`.
 */
#include "Registration.h"

#include "base/hv/qar/osdep/WholeFile.h"

#include <storage/ConfigurationTree.h>

#include <string>

using lyt::ConfigurationTree;
using lyt::NodePtr;

namespace
{

// An empty `existing` means a new entry, which passes. Protection is tested before `overwrite`, so
// `overwrite` cannot get past it.
void CheckReplaceable(const NodePtr& existing, bool overwrite)
{
    if (!existing)
        return;
    if (existing->GetBool(L"protected") || existing->GetBool(L"system"))
        throw Refusal{existing->GetText(L"name") + L" is protected."};
    if (!overwrite)
        throw Refusal{existing->GetText(L"name") + L" is already registered."};
}

/// The extensions that the user has added stay, and stay the user's.
void ReplaceFilters(ConfigurationTree& tree, const NodePtr& storeType, const std::vector<RegInfo::FileFilter>& filters)
{
    std::map<String, String> usersOwn;
    for (const NodePtr& filter : storeType->Follow(L"filefilters"))
    {
        // Read before the node is removed below, since the texts come from that node.
        if (filter->GetBool(L"userdefined"))
            usersOwn.emplace(filter->GetText(L"extension"), filter->GetText(L"description"));
        tree.Remove(storeType, filter);
    }

    const auto add = [&](const String& extension, const String& description, bool isUsersOwn) {
        const NodePtr added = tree.Append(storeType, L"filefilters");
        tree.SetText(added, L"extension", extension);
        tree.SetText(added, L"description", description);
        if (isUsersOwn)
            tree.SetText(added, L"userdefined", L"1");
    };
    // `erase` returns 1 for an extension that the user also has: it takes the new description,
    // keeps the mark and leaves the map. If the user has "abc" and "xyz" and the file brings
    // "abc", only "xyz" is left for the next loop to put back.
    for (const RegInfo::FileFilter& filter : filters)
        add(filter.extension, filter.description, usersOwn.erase(filter.extension) > 0);
    for (const auto& [extension, description] : usersOwn)
        add(extension, description, true);
}

/// A store type that is replaced keeps its node, and so its data stores.
void EnterStoreType(ConfigurationTree& tree, const RegInfo::StoreType& type, bool overwrite)
{
    NodePtr node = tree.FindStoreType(type.name);
    CheckReplaceable(node, overwrite);
    if (!node)
    {
        const lyt::Nodes managers = tree.Select(tree.GetRoot(), L"/#data_store_manager");
        if (managers.empty())
            throw Refusal{L"The configuration has no data-store manager."};
        node = tree.Append(managers.front(), L"storetypes");
        tree.SetText(node, L"name", type.name);
    }

    for (const auto& [name, text] : type.attributes)
        tree.SetText(node, name, text);
    // These only fill gaps: a text that the node already has, from before or from the loop above,
    // wins.
    for (const auto& [name, text] : type.assumedAttributes)
    {
        if (node->GetText(name).empty())
            tree.SetText(node, name, text);
    }
    tree.SetBytes(node, L"icon", type.icon);
    ReplaceFilters(tree, node, type.filters);
}

void EnterStoreDefinition(ConfigurationTree& tree, const RegInfo::StoreDefinition& definition, bool overwrite)
{
    // The type may have been entered moments ago by the same `Register` call, which is why types
    // go first.
    const NodePtr type = tree.FindStoreType(definition.storeType);
    if (!type)
        throw Refusal{L"The Importlet " + definition.storeType + L" is not registered."};

    const NodePtr existing = tree.FindStoreDefinition(definition.name);
    CheckReplaceable(existing, overwrite);
    // The old node may hang under another store type, so it is removed from its own parent, and
    // the new one goes under the type that the file names.
    if (existing)
        tree.Remove(existing->GetParent(), existing);

    const NodePtr node = tree.Append(type, L"storedefinitions");
    tree.SetText(node, L"name", definition.name);
    tree.SetText(node, L"parameter", definition.parameter);
}

/// The form in which the export reads any text back unchanged: UTF-16 with its mark, and Windows line ends.
std::wstring ToFileText(const String& text)
{
    std::wstring contents = L"\uFEFF";
    for (const wchar_t unit : text)
    {
        // "a\nb" becomes the mark and "a\r\nb". A "\r" that is already there is kept, so "\r\n"
        // becomes "\r\r\n", and dropping one "\r" before each "\n" restores the text.
        if (unit == L'\n')
            contents += L'\r';
        contents += unit;
    }
    return contents;
}

// The names are joined to the path as they stand, so they must be the plain file names that
// `ReadRegInfo` insists on.
void WriteFiles(const RegInfo::StoreType& type)
{
    const String importlets = lyt::GetPluginFolder() + L"Importlets";
    const String folder = importlets + L"\\" + type.name;
    for (const RegInfo::File& file : type.files)
    {
        // The export could not read this one, which is no reason to empty it here.
        if (file.text.empty())
            continue;
        // `CreateDirectoryW` makes one level at a time, so the parent comes first. It also fails
        // for a folder that exists, so its result is not looked at.
        CreateDirectoryW(importlets.c_str(), nullptr);
        CreateDirectoryW(folder.c_str(), nullptr);
        const std::wstring contents = ToFileText(file.text);
        hv::qar::osdep::ReplaceFileContents(folder + L"\\" + file.name, contents.data(),
                                            contents.size() * sizeof(wchar_t));
    }
}

} // namespace

String DescribeRegistration(const RegInfo& info)
{
    const auto tree = ConfigurationTree::Open();
    String text = L"Do you want to register the following?\n";
    const auto addLine = [&](const wchar_t* kind, const String& name, const NodePtr& existing) {
        text += L"\n" + (kind + name) + (existing ? L" (replaces the registered one)" : L"");
    };
    for (const RegInfo::StoreType& type : info.storeTypes)
        addLine(L"Importlet ", type.name, tree->FindStoreType(type.name));
    for (const RegInfo::StoreDefinition& definition : info.storeDefinitions)
        addLine(L"Data store ", definition.name, tree->FindStoreDefinition(definition.name));
    return text;
}

void Register(const RegInfo& info, bool overwrite)
{
    const auto tree = ConfigurationTree::Open();
    // Taken before `Update` and held until the function returns, so that the checks, the changes
    // and the commit all fall under one lock.
    const ConfigurationTree::Lock lock = tree->Acquire();
    tree->Update();

    for (const RegInfo::StoreType& type : info.storeTypes)
        EnterStoreType(*tree, type, overwrite);
    for (const RegInfo::StoreDefinition& definition : info.storeDefinitions)
        EnterStoreDefinition(*tree, definition, overwrite);

    // The files come first, so that no Importlet is ever registered without its script.
    for (const RegInfo::StoreType& type : info.storeTypes)
        WriteFiles(type);
    tree->Commit();
}
