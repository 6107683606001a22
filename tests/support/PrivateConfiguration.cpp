/*
 * Redirects the plug-in folder in the registry to a temporary one and puts the earlier value back
 * at the end. The configuration file is written before the redirection, so the folder is never
 * announced without it. Root refreshes the configuration at each call, and Names reads through
 * Root, so both follow a Replace.
 */
#include "support/PrivateConfiguration.h"

#include "base/hv/qar/osdep/WholeFile.h"
#include "main/Paths.h"
#include "support/Stores.h"

#include <storage/ConfigurationTree.h>

#include <filesystem>

namespace
{

void SetPluginFolder(const String& folder)
{
    // The size is in bytes and includes the terminating null: a folder of 10 characters gives 22.
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, L"Software\\Halvern\\Common\\ORV", L"pluginDirEx", REG_SZ, folder.c_str(),
                    (folder.length() + 1) * sizeof(wchar_t));
}

} // namespace

// The other constructor has finished when this body starts, so the destructor restores the
// registry even if a copy below throws. The copy overwrites the file written there.
PrivateConfiguration::PrivateConfiguration() : PrivateConfiguration(L"")
{
    const String defaults = SourcePath(L"examples\\data\\");
    CopyFileW((defaults + L"datastores.config").c_str(), File().c_str(), FALSE);
    std::filesystem::copy((defaults + L"Importlets").c_str(), Path(L"Importlets").c_str(),
                          std::filesystem::copy_options::recursive);
}

// The previous folder is read here, before the body replaces it.
PrivateConfiguration::PrivateConfiguration(std::wstring_view sections) : m_previousFolder(lyt::GetPluginFolder())
{
    Replace(sections);
    SetPluginFolder(Path(L""));
}

PrivateConfiguration::~PrivateConfiguration()
{
    // Runs before m_folder is destroyed, so the registry stops naming the temporary folder first.
    SetPluginFolder(m_previousFolder);
}

String PrivateConfiguration::Path(const String& name) const
{
    return m_folder.Path(name);
}

std::wstring PrivateConfiguration::ReadFile() const
{
    return hv::qar::osdep::ReadUtf8File(File());
}

void PrivateConfiguration::Replace(std::wstring_view sections) const
{
    hv::qar::osdep::ReplaceUtf8File(File(),
                                    L"[data_store_manager]\nversion = 1.0.1\n" + std::wstring(sections) + L"\n[end]\n");
}

ComPtr<IConfigurationNode> PrivateConfiguration::Root() const
{
    const auto configuration = TestEnvironment()->GetConfiguration(kDataStoreConfiguration);
    configuration->Refresh();
    return Query<IConfigurationNode>(configuration);
}

std::wstring PrivateConfiguration::Names(const String& path) const
{
    std::wstring names;
    const auto list = Root()->GetList(path);
    for (long index = 0; index < list->Count(); ++index)
        names.append(index > 0 ? L"," : L"").append(list->Item(index)->GetText(L"name").view());
    return names;
}
