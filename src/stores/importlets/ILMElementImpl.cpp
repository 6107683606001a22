#include "stores/importlets/ILMElementImpl.h"

#include "base/Guard.h"
#include "base/ScopeExit.h"
#include "base/hv/orv/ErrorCode.h"
#include "stores/config/FileFilters.h"
#include "stores/config/Names.h"
#include "stores/easyplugin/ILMParamSettingsClient.h"
#include "stores/easyplugin/ParameterizationXml.h"
#include "stores/easyplugin/ScriptFolder.h"
#include "stores/list/ElementExport.h"

namespace
{

constexpr wchar_t kParametersAttribute[] = L"easypluginparam";

/// A text that cannot be read stays as it is: writing back what was understood of it would lose the rest.
String StampLastExportTime(const String& parameters)
{
    CILMParamSettingsClient settings;
    if (FAILED(ReadEasyPluginParameterization(parameters, settings)))
        return parameters;

    SYSTEMTIME now;
    GetSystemTime(&now);
    settings.SetLastExportTime(TimeStamp(now));
    return WriteEasyPluginParameterization(settings);
}

} // namespace

void CILMElementImpl::Load()
{
    CStoreElement::Load();
    IConfigurationNode& node = GetNode();
    m_type = node.GetText(L"type");
    m_model = node.GetText(L"model");
    m_version = node.GetText(L"version");
    m_extensions = GetFileFilterText(node, /*unique*/ false, FileFilterKind::All);
    m_parameters = node.GetText(kParametersAttribute);
    m_programFileName = FindProgramFile();
}

String CILMElementImpl::FindProgramFile() const
{
    if (m_parameters.empty())
        return {};
    // What comes before a flaw in the text may be enough.
    CILMParamSettingsClient settings;
    ReadEasyPluginParameterization(m_parameters, settings);
    const ProgramFile file = ResolveProgramFile(GetName(), settings.GetProgramFileName());
    return file.isFile ? file.path : String();
}

bool CILMElementImpl::IsExportable() const noexcept
{
    return IsEasyImportletType(m_type);
}

bool CILMElementImpl::IsKdxModel() const noexcept
{
    return IsKdxImportletModel(m_model);
}

bool CILMElementImpl::ExportFile(bool encrypted, const String& path)
{
    if (!IsExportable())
        throw hv::orv::com::eErrNotExportable;
    if (!path.empty())
        return WriteExport(encrypted, path);

    while (const std::optional<String> chosen = AskForExportFile(GetName()))
    {
        if (WriteExport(encrypted, *chosen))
            break;
        ReportUnopenedFile(*chosen);
    }
    return true;
}

bool CILMElementImpl::WriteExport(bool encrypted, const String& path)
{
    // The stored text may be newer than the one that was loaded.
    GetNode().GetConfiguration()->Refresh();
    const String unstamped = GetNode().GetText(kParametersAttribute);

    // The file carries the time of its own export, so that is stored first, and taken back if there is no file.
    StoreParameters(StampLastExportTime(unstamped));
    ScopeExit takeBack([&] { GuardHResult([&] { StoreParameters(unstamped); }); });
    if (!WriteRegInfoFile(path, GetNode(), eExportStoreType, encrypted))
        return false;
    takeBack.Dismiss();
    return true;
}

void CILMElementImpl::StoreParameters(const String& parameters)
{
    GetNode().SetText(kParametersAttribute, parameters);
    GetNode().GetConfiguration()->Commit();
    m_parameters = parameters;
}
