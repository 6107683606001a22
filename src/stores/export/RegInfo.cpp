/*
 * Turns one entry of the data-store configuration, a store type or a store definition, into an XML
 * text. The `ExportRegInfo` that takes a name loads the runtime, finds the entry and hands it to
 * the other overload, which picks the function for the mode and turns `hv::orv::Exception` into a
 * result code. Both functions build a fresh `RegInfoWriter`, add their one entry and call `Finish`
 * last, because that checks the whole text.
 */
#include "stores/export/RegInfo.h"

#include "base/ScopeExit.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/orv/InstallPaths.h"
#include "base/hv/orv/PasswordTags.h"
#include "base/hv/qar/osdep/Path.h"
#include "framework/xml/Crc32.h"
#include "framework/xml/ElementState.h"
#include "framework/xml/HexText.h"
#include "framework/xml/PackedVersion.h"
#include "framework/xml/XmlParser.h"
#include "framework/xml/XmlTextWriter.h"
#include "module/environment/Runtime.h"
#include "stores/config/DataStoreConfiguration.h"
#include "stores/easyplugin/ParameterizationXml.h"
#include "stores/export/ExportedScript.h"
#include "stores/export/StoreTypeReader.h"

namespace
{

constexpr wchar_t kRoot[] = L"orvreginfo";

// The revision is left out only for the first runtime: 0x400000 gives "1.0", while 0x1440000 gives
// "5.1.0".
String FormatVersion(std::uint32_t version)
{
    const String text = FormatString(L"%u.%u", GetVersionMajor(version), GetVersionMinor(version));
    if (IsSameVersionMajorMinorRevision(version, kFirstRuntimeVersion))
        return text;
    return text + FormatString(L".%u", GetVersionRevision(version));
}

/// Writes one document. What the format cannot hold throws `hv::orv::Exception`.
class RegInfoWriter
{
public:
    // The version goes into the root element, so it must be known before the entry is written.
    explicit RegInfoWriter(std::uint32_t requiredVersion)
    {
        m_xml.StartElement(kRoot);
        m_xml.AddAttribute(L"version", FormatVersion(requiredVersion));

        StartNamed(L"substitution", L"ORV");
        m_xml.AddTextElement(L"regkey", hv::orv::kInstallKey);
        m_xml.AddTextElement(L"regvalue", hv::orv::kBinDirValue);
        m_xml.AddTextElement(L"type", L"path");
        m_xml.EndElement();
    }

    void AddStoreType(const CStoreTypeReader& type, bool encrypted)
    {
        StartNamed(L"storetype", type.GetText(L"name"));
        m_xml.AddTextElement(L"type", type.IsEasy() ? L"easy" : L"normal");
        for (const wchar_t* text : {L"alias", L"description"})
            m_xml.AddTextElement(text, type.GetText(text));
        // Only the file's own name is written, since the folder belongs to the exporting
        // installation.
        m_xml.AddTextElement(L"filepath", type.GetFilePart(L"filepath"));
        for (const wchar_t* flag : {L"exportsupported", L"caching"})
            m_xml.AddTextElement(flag, type.GetFlag(flag) ? L"YES" : L"NO");

        AddParameterization(type.GetParameterization(), encrypted);
        AddFileFilters(type);
        AddScript(type, encrypted);
        AddIcon(type);
        m_xml.EndElement();
    }

    void AddStoreDefinition(IConfigurationNode& definition)
    {
        StartNamed(L"storedefinition", definition.GetText(L"name"));
        m_xml.AddTextElement(L"storetype", definition.GetText(L"storetype.name"));
        // The file is made to be passed on, and whoever has it could read a password.
        m_xml.AddTextElement(L"parameter", hv::orv::StripPasswords(definition.GetText(L"parameter")));
        m_xml.EndElement();
    }

    String Finish()
    {
        // The XML writer lets control characters through, and no parser would take the file.
        String text = m_xml.GetResult();
        if (FAILED(ParseXmlText(text, kRoot, MakeObject<CElementState>().get())))
            hv::orv::ThrowException(L"the entry holds a character that XML does not allow", hv::orv::eStatusFailed);
        return text;
    }

private:
    // Leaves the element open, so that the caller can fill it and must close it with `EndElement`.
    void StartNamed(const wchar_t* element, const String& name)
    {
        m_xml.StartElement(element);
        m_xml.AddAttribute(L"name", name);
    }

    // Works on a copy, because the script's name is changed for the export and the reader's
    // settings must stay as they are. `AddScript` derives the name of its file element with the
    // same function, so the two agree.
    void AddParameterization(CILMParamSettingsClient settings, bool encrypted)
    {
        settings.SetProgramFileName(GetExportedScriptName(settings.GetProgramFileName(), encrypted));
        m_xml.StartElement(L"easypluginparam");
        m_xml.AddCData(WriteEasyPluginParameterization(settings));
        m_xml.EndElement();
    }

    // Writes one `filefilters` element for each filter rather than one around them all: filters
    // for "dat" and "txt" become two siblings, and no filters leave no element.
    void AddFileFilters(const CStoreTypeReader& type)
    {
        for (const CStoreTypeReader::FileFilter& filter : type.GetFileFilters())
        {
            m_xml.StartElement(L"filefilters");
            m_xml.AddAttribute(L"extension", filter.extension);
            m_xml.AddTextElement(L"description", filter.description);
            m_xml.EndElement();
        }
    }

    void AddScript(const CStoreTypeReader& type, bool encrypted)
    {
        const String programFileName = type.GetParameterization().GetProgramFileName();
        const std::wstring script = ReadExportedScript(type.GetText(L"name"), programFileName, encrypted);

        m_xml.StartElement(L"files");
        StartNamed(L"file", GetExportedScriptName(programFileName, encrypted));
        m_xml.AddCData(script);
        // The checksum covers the bytes of the text as exported, thus after any scrambling and
        // without carriage returns. The size is given in bytes: with two-byte characters, a script
        // of 10 characters counts as 20.
        m_xml.AddIntegerElement(L"checksum", CCrc32::Compute(script.data(), script.size() * sizeof(wchar_t)));
        m_xml.EndElement();
        m_xml.EndElement();
    }

    void AddIcon(const CStoreTypeReader& type)
    {
        const String fileName = type.GetFilePart(L"iconfile");
        // Without a file name the whole icon element is left out, even if the store type has icon
        // bytes.
        if (fileName.empty())
            return;
        StartNamed(L"icon", fileName);
        m_xml.AddTextElement(L"iconfile", BytesToHexText(type.GetIconBytes()));
        m_xml.EndElement();
    }

    CXmlTextWriter m_xml;
};

// The name is checked before anything is written, and a bad one ends as `eRegInfoFailed` in
// `ExportRegInfo`.
String WriteStoreType(IConfigurationNode& storeType, bool encrypted)
{
    const CStoreTypeReader type(storeType);
    // Registering makes a folder of the name.
    if (!hv::qar::osdep::IsPlainFileName(type.GetText(L"name")))
        hv::orv::ThrowException(L"not a name for an Importlet", hv::orv::eStatusInvalidArgument);

    RegInfoWriter writer(type.GetRequiredVersion());
    writer.AddStoreType(type, encrypted);
    return writer.Finish();
}

String WriteStoreDefinition(IConfigurationNode& definition)
{
    // A store definition has no version demand of its own, so its file states "1.0".
    RegInfoWriter writer(kFirstRuntimeVersion);
    writer.AddStoreDefinition(definition);
    return writer.Finish();
}

bool IsKnownMode(int mode) noexcept
{
    return mode == eExportStoreType || mode == eExportStoreDefinition;
}

// Drops whatever the caller's string held before, so that an old text cannot pass for the result
// of a failed export.
RegInfoResult Fail(String& text)
{
    text = L"";
    return eRegInfoFailed;
}

} // namespace

RegInfoResult ExportRegInfo(IConfigurationNode& entry, int mode, bool encrypted, String& text)
{
    if (!IsKnownMode(mode))
        return eRegInfoUnknownMode;
    try
    {
        // The mode has been checked, so whatever is not a store type is a store definition here.
        // `encrypted` has no effect on the latter, which holds no script.
        text = mode == eExportStoreType ? WriteStoreType(entry, encrypted) : WriteStoreDefinition(entry);
        return eRegInfoWritten;
    }
    catch (const hv::orv::Exception&)
    {
        return Fail(text);
    }
}

RegInfoResult ExportRegInfo(const String& name, int mode, bool encrypted, String& text)
{
    // Checked before the runtime is loaded, so a wrong mode costs nothing and leaves `text` alone.
    if (!IsKnownMode(mode))
        return eRegInfoUnknownMode;

    hv::orv::LoadAndInitRuntime();
    // Must be declared before the two pointers below: locals are destroyed in reverse order, so
    // the entry and the configuration are let go before the runtime is released, also when an
    // exception passes through.
    const ScopeExit release([] { hv::orv::ReleaseRuntime(); });

    const ComPtr<IConfiguration> configuration = OpenDataStoreConfiguration(hv::orv::eEnvironmentExport);
    const ComPtr<IConfigurationNode> entry =
        mode == eExportStoreType ? FindStoreType(*configuration, name) : FindStoreDefinition(*configuration, name);
    return entry ? ExportRegInfo(*entry, mode, encrypted, text) : Fail(text);
}
