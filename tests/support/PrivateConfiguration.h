#pragma once

#include "main/TempFolder.h"

#include <runtime/Configuration.h>

#include <string>

/// While it exists, `pluginDirEx` is a temporary folder with a data-store configuration of its own, for this process
/// and for those that it starts. Make it before anything opens the configuration.
class PrivateConfiguration
{
public:
    /// A copy of the default configuration in examples/data, with its scripts.
    PrivateConfiguration();
    /// `sections` is what stands between the manager's section and the end: "[store_type]\nname = CSV\n...".
    explicit PrivateConfiguration(std::wstring_view sections);
    ~PrivateConfiguration();

    /// A file or folder below `pluginDirEx`.
    String Path(const String& name) const;
    String File() const { return Path(L"datastores.config"); }
    std::wstring ReadFile() const;
    /// Stores other sections, as another process would.
    void Replace(std::wstring_view sections) const;

    /// The root of the tree, showing the stored state.
    ComPtr<IConfigurationNode> Root() const;
    /// The "name" of each node that a path names, joined by ",".
    std::wstring Names(const String& path) const;

private:
    TempFolder m_folder;
    String m_previousFolder;
};
