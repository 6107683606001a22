#include "easyplugin/EasyImportlet.h"

#include "Markup.h"
#include "RuntimeAccess.h"
#include "base/ScopeExit.h"
#include "base/com/HResult.h"
#include "base/hv/qar/osdep/FileNameParts.h"
#include "base/hv/qar/osdep/FileSystem.h"
#include "base/hv/qar/osdep/Path.h"
#include "base/hv/qar/osdep/WholeFile.h"
#include "easyplugin/Ids.h"

#include <runtime/Configuration.h>
#include <search/SearchClient.h>
#include <storage/ConfigurationTree.h>
#include <winkit/Resources.h>

#include <set>

using namespace hv::qar::osdep;

namespace
{

constexpr wchar_t kFilterList[] = L"filefilters";
/// Of a new Importlet, and of its parameterization: an export keeps only the second, and registration takes it for
/// both.
constexpr wchar_t kFirstVersion[] = L"1.0";

constexpr std::string_view kScriptOutline = "Option Explicit\r\n"
                                            "\r\n"
                                            "' Reads the file into the channel groups and channels of Root.\r\n"
                                            "Sub ReadStore(FileName, Root)\r\n"
                                            "\r\n"
                                            "End Sub\r\n";

/// The root of the tree, showing the stored state.
ComPtr<IConfigurationNode> OpenConfiguration(IRuntimeEnvironment& environment)
{
    const ComPtr<IConfiguration> configuration = environment.GetConfiguration(kDataStoreConfiguration);
    configuration->Refresh();
    return Query<IConfigurationNode>(configuration);
}

ComPtr<IConfigurationNode> FindStoreType(IConfigurationNode& root, const String& name)
{
    return root.FindNode(L"/#store_type(name=" + QuotePathValue(name) + L")");
}

/// Empty when there is no such element.
String ElementText(std::wstring_view xml, std::wstring_view name)
{
    // Unlike a data store's parameters, a parameterization has its quotes escaped too.
    constexpr std::wstring_view kQuote = L"&quot;";
    std::wstring content(FindMarkup(xml, name).value_or(MarkupElement()).content);
    for (auto quote = content.find(kQuote); quote != std::wstring::npos; quote = content.find(kQuote, quote))
        content.replace(quote, kQuote.size(), L"\"");
    return String(UnescapeMarkup(content));
}

String MakeParameterization(const String& name, const String& programFileName)
{
    const std::wstring children =
        WriteMarkup(L"easypluginname", EscapeMarkup(name)) + WriteMarkup(L"programlanguage", L"VBScript") +
        WriteMarkup(L"programfilename", EscapeMarkup(programFileName)) + WriteMarkup(L"lastexporttime", L"0");
    const String attributes = FormatString(
        L"xmlns='http://www.halvern.example/ORV/EasyPluginParameterization/1_0' version='%s'", kFirstVersion);
    return String(L"<?xml version='1.0' encoding='UTF-16'?>" +
                  WriteMarkup(L"easypluginparameterization", children, attributes));
}

ComPtr<IConfigurationNode> AppendStoreType(IConfigurationNode& root, const String& name, const String& parameterization)
{
    const ComPtr<IConfigurationNode> manager = root.FindNode(L"/#data_store_manager");
    if (!manager)
        ThrowIfFailed(E_FAIL);

    ComPtr<IConfigurationNode> storeType = manager->AppendChild(L"storetypes");
    storeType->SetText(L"name", name);
    storeType->SetText(L"alias", name);
    storeType->SetText(L"type", EasyImportlet::kType);
    storeType->SetText(L"version", kFirstVersion);
    storeType->SetText(L"model", L"KDX_1_0");
    storeType->SetText(L"easypluginparam", parameterization);
    storeType->Finish();
    return storeType;
}

ExtensionList ReadExtensions(IConfigurationNode& storeType)
{
    ExtensionList extensions;
    const ComPtr<IConfigurationList> filters = storeType.GetList(kFilterList);
    while (const ComPtr<IConfigurationNode> filter = filters->Next())
        extensions.push_back(filter->GetText(L"extension"));
    return extensions;
}

/// An extension that a user had added stays marked so.
void ReplaceFilters(IConfigurationNode& storeType, const ExtensionList& extensions, const String& description)
{
    std::set<String> userDefined;
    const ComPtr<IConfigurationList> filters = storeType.GetList(kFilterList);
    while (const ComPtr<IConfigurationNode> filter = filters->Next())
    {
        if (filter->GetBool(L"userdefined"))
            userDefined.insert(filter->GetText(L"extension"));
        storeType.RemoveChild(kFilterList, filter.get());
    }

    for (const String& extension : extensions)
    {
        const ComPtr<IConfigurationNode> filter = storeType.AppendChild(kFilterList);
        filter->SetText(L"extension", extension);
        filter->SetText(L"description", description);
        if (userDefined.contains(extension))
            filter->SetText(L"userdefined", L"1");
    }
}

} // namespace

std::optional<EasyImportlet> EasyImportlet::Load(const String& name)
{
    const ComPtr<IConfigurationNode> storeType = FindStoreType(*OpenConfiguration(*OpenEnvironment()), name);
    if (!storeType || storeType->GetText(L"type") != kType || !IsPlainFileName(name))
        return std::nullopt;

    EasyImportlet importlet;
    importlet.name = storeType->GetText(L"name");
    importlet.description = storeType->GetText(L"description");
    importlet.extensions = ReadExtensions(*storeType);
    importlet.m_parameterization = storeType->GetText(L"easypluginparam");
    if (importlet.IsNew() || importlet.GetProgramFileName().empty())
        return std::nullopt;
    return importlet;
}

bool EasyImportlet::IsNameTaken(const String& name)
{
    return FindStoreType(*OpenConfiguration(*OpenEnvironment()), name) != nullptr;
}

void EasyImportlet::Store()
{
    const ComPtr<IRuntimeEnvironment> environment = OpenEnvironment();
    const ComPtr<IConfigurationNode> root = OpenConfiguration(*environment);
    const ComPtr<IConfiguration> configuration = root->GetConfiguration();
    ScopeExit dropChanges([lock = Query<IConfigurationLock>(configuration)] { lock->Abort(); });

    String parameterization = IsNew() ? MakeParameterization(name, GetProgramFileName()) : m_parameterization;
    const ComPtr<IConfigurationNode> storeType =
        IsNew() ? AppendStoreType(*root, name, parameterization) : FindStoreType(*root, name);
    // Another program may have removed it.
    if (!storeType)
        ThrowIfFailed(E_FAIL);

    storeType->SetText(L"description", description);
    const bool hasOtherExtensions = extensions != ReadExtensions(*storeType);
    if (hasOtherExtensions)
    {
        ReplaceFilters(*storeType, extensions,
                       FormatText(IDS_CONFIGURATOR_FILTER_DESCRIPTION, name, FormatExtensions(extensions)));
    }
    configuration->Commit();
    dropChanges.Dismiss();
    m_parameterization = std::move(parameterization);

    if (hasOtherExtensions)
        torv::NotifyOfConfigurationChange(*environment);
}

String EasyImportlet::GetProgramFileName() const
{
    return IsNew() ? name + L".vbs" : ElementText(m_parameterization, L"programfilename");
}

String EasyImportlet::GetScriptPath() const
{
    const String fileName = GetProgramFileName();
    if (!FileNameParts(fileName).folder.empty())
        return MakeAbsolutePath(fileName);
    return lyt::GetPluginFolder() + L"Importlets\\" + name + L"\\" + fileName;
}

bool EasyImportlet::IsScriptEditable() const
{
    const String language = ElementText(m_parameterization, L"programlanguage");
    return FileNameParts(GetProgramFileName()).extension != L".vby" && language != L"Wizard" && language != L"Plexwire";
}

std::vector<EasyImportlet::ScriptParameter> EasyImportlet::GetScriptParameters() const
{
    std::vector<ScriptParameter> parameters;
    std::wstring_view rest = m_parameterization;
    while (const std::optional<MarkupElement> element = FindMarkup(rest, L"templateparameter"))
    {
        const std::wstring_view xml = element->content;
        parameters.push_back({ElementText(xml, L"name"), ElementText(xml, L"type"), ElementText(xml, L"defaultvalue")});
        rest = {element->whole.end(), rest.end()};
    }
    return parameters;
}

void WriteScriptOutline(const String& path)
{
    if (FileExists(path))
        return;
    CreateDirectoryPath(path);
    ReplaceFileContents(path, kScriptOutline.data(), kScriptOutline.size());
}
