#include "stores/export/RegInfo.h"

#include "base/ScopeExit.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/orv/InstallPaths.h"
#include "base/hv/qar/osdep/FileSystem.h"
#include "base/hv/qar/osdep/RegKey.h"
#include "base/hv/qar/osdep/WholeFile.h"
#include "framework/xml/HexText.h"
#include "main/Paths.h"
#include "main/Text.h"
#include "module/environment/OvxRegistration.h"
#include "stores/config/DataStoreConfiguration.h"
#include "support/PrivateConfiguration.h"
#include "support/ScratchRegistry.h"

using namespace hv::qar::osdep;
using namespace std::string_view_literals;

namespace
{

constexpr wchar_t kSubstitution[] = LR"(<substitution name="ORV"><regkey>Software\Halvern\Common\ORV</regkey>)"
                                    LR"(<regvalue>binDir</regvalue><type>path</type></substitution>)";

std::wstring Document(const String& version, const String& entry)
{
    return Exact(L"<?xml version='1.0' encoding='UTF-16'?><orvreginfo version=\"" + version + L"\">" + kSubstitution +
                 entry + L"</orvreginfo>");
}

String Parameterization(const String& programFileName, const String& version = L"1.0")
{
    return L"<?xml version='1.0' encoding='UTF-16'?><easypluginparameterization "
           L"xmlns='http://www.halvern.example/ORV/EasyPluginParameterization/1_0' version='" +
           version +
           L"'><easypluginname>A</easypluginname><programlanguage>VBScript</programlanguage><programfilename>" +
           programFileName + L"</programfilename><lastexporttime>7</lastexporttime></easypluginparameterization>";
}

std::wstring Between(const std::wstring& text, std::wstring_view from, std::wstring_view to)
{
    const std::size_t start = text.find(from) + from.size();
    return text.substr(start, text.find(to, start) - start);
}

class RegInfoExport : public testing::Test
{
protected:
    std::wstring Export(const String& name, int mode = eExportStoreType, bool encrypted = false)
    {
        m_configuration.Root();
        String text = L"untouched";
        m_result = ExportRegInfo(name, mode, encrypted, text);
        return Exact(text);
    }

    /// Makes "A" the only store type, with a script of these bytes.
    void SetScript(const String& fileName, std::string_view bytes)
    {
        m_configuration.Replace(L"[store_type]\nname = A\ntype = VBS\neasypluginparam = " + Parameterization(fileName));
        const String path = m_configuration.Path(L"Importlets\\A\\" + fileName);
        CreateDirectoryPath(path);
        ReplaceFileContents(path, bytes.data(), bytes.size());
    }

    /// The "file" element, from its name to the end of its text.
    std::wstring ExportScript(bool encrypted)
    {
        return Between(Export(L"A", eExportStoreType, encrypted), L"<file name=\"", L"]]>");
    }

    int Register(const std::wstring& document) const
    {
        const String path = m_configuration.Path(L"entry.ovx");
        const std::wstring contents = L"\uFEFF" + document;
        ReplaceFileContents(path, contents.data(), contents.size() * sizeof(wchar_t));
        return RunProcess(L"\"" + BinPath(L"orvReg.exe") + L"\" /o /i \"" + path + L"\"", INFINITE);
    }

    PrivateConfiguration m_configuration;
    RegInfoResult m_result = eRegInfoWritten;
};

TEST_F(RegInfoExport, WritesAStoreTypeWithoutTheFoldersOfThisMachine)
{
    const String script = m_configuration.Path(L"read.vbs");
    ReplaceUtf8File(script, L"a\r\nb");
    m_configuration.Replace(L"[store_type]\nname = Bob's\nalias = B\ndescription = R&D\nfilepath = C:\\x\\b.dll\n"
                            L"caching = 1\niconfile = C:/x/b.ico\nicon = Cv8=\neasypluginparam = " +
                            Parameterization(script, L"1.2") +
                            L"\n[file_filter]\nextension = z\ndescription = Z\n[file_filter]\nextension = a");

    EXPECT_EQ(Export(L"Bob's"),
              Document(L"1.2.0",
                       LR"(<storetype name="Bob's"><type>easy</type><alias>B</alias><description>R&amp;D</description>)"
                       L"<filepath>b.dll</filepath><exportsupported>NO</exportsupported><caching>YES</caching>"
                       L"<easypluginparam><![CDATA[" +
                           Parameterization(L"read.vbs", L"1.2") +
                           L"]]></easypluginparam>"
                           LR"(<filefilters extension="z"><description>Z</description></filefilters>)"
                           LR"(<filefilters extension="a"><description></description></filefilters>)"
                           L"<files><file name=\"read.vbs\"><![CDATA[a\nb]]><checksum>1243386909</checksum></file>"
                           LR"(</files><icon name="b.ico"><iconfile>0aff</iconfile></icon></storetype>)"));
}

TEST_F(RegInfoExport, WritesADataStoreWithoutItsPassword)
{
    const auto store = m_configuration.Root()->FindNode(L"/#store_definition(name='Calibration records')");
    store->SetText(L"parameter", LR"(<user>u</user><pwd s="1" e="1">secret</pwd><pwdhint>h</pwdhint><pwd>more)");
    store->GetConfiguration()->Commit();
    String text;
    ASSERT_EQ(ExportRegInfo(*store, eExportStoreDefinition, false, text), eRegInfoWritten);

    const String asked = L"&lt;pwd s=&quot;0&quot;&gt;&lt;/pwd&gt;";
    EXPECT_EQ(Exact(text), Document(L"1.0", LR"(<storedefinition name="Calibration records"><storetype>SQL</storetype>)"
                                            L"<parameter>&lt;user&gt;u&lt;/user&gt;" +
                                                asked + L"&lt;pwdhint&gt;h&lt;/pwdhint&gt;" + asked +
                                                L"</parameter></storedefinition>"));
}

TEST_F(RegInfoExport, AsksForTheRuntimeThatTheParameterizationNeeds)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"1.0", L"1.0"},   {L"0.9", L"1.0"}, {L"1.0.3", L"1.0.3"}, {L"1.3b.2.7", L"1.3.2"},
        {L"1.5", L"1.4.0"}, {L"1", L"1.4.0"}, {L"", L"1.4.0"},      {L"1025.0", L"1.4.0"},
    };
    for (const auto& [version, required] : cases)
    {
        m_configuration.Replace(L"[store_type]\nname = A\neasypluginparam = " + Parameterization(L"a.vbs", version));
        EXPECT_EQ(Between(Export(L"A"), L"<orvreginfo version=\"", L"\""), required) << version;
    }
}

TEST_F(RegInfoExport, ReadsAScriptInEitherEncoding)
{
    const std::pair<std::string_view, const wchar_t*> cases[] = {
        {"\xE4\r\nb\r\0"sv, L"\u00E4\nb"},
        // A byte 0x0D inside another character stays.
        {"\xFF\xFE\r\x01\r\0\n\0\0\0x"sv, L"\u010D\n"},
        {"\xFF\xFE", L""},
        {"x", L""},
    };
    for (const auto& [bytes, text] : cases)
    {
        SetScript(L"a.vbs", bytes);
        EXPECT_EQ(ExportScript(false), L"a.vbs\"><![CDATA[" + std::wstring(text));
    }

    RemoveFile(m_configuration.Path(L"Importlets\\A\\a.vbs"));
    EXPECT_EQ(Between(Export(L"A", eExportStoreType, true), L"<files>", L"</files>"),
              L"<file name=\"a.vby\"><![CDATA[]]><checksum>0</checksum></file>");
}

TEST_F(RegInfoExport, ScramblesAScriptOnceWithTheKeyOfTheSettings)
{
    SetScript(L"a.VBY", "as it is");
    EXPECT_EQ(ExportScript(true), L"a.VBY\"><![CDATA[as it is");

    SetScript(L"a.b.vbs", "]]>\r\n");
    const std::wstring start = L"a.b.vby\"><![CDATA[";
    const std::wstring byDefault = start + ScrambleToHexText({L"ORVSCRIPT1.0:", 27449}, L"]]>\n");
    EXPECT_EQ(ExportScript(true), byDefault);
    EXPECT_EQ(Between(Export(L"A", eExportStoreType, true), L"<programfilename>", L"<"), L"a.b.vby");

    RegKey settings(RegKey::eLocalMachine, hv::orv::kInstallKey, false, false, L"");
    const ScopeExit restore([&] {
        settings.DeleteValue(L"scrambleKeyText");
        settings.DeleteValue(L"scrambleKeyNumber");
    });
    settings.WriteString(L"scrambleKeyText", L"too short");
    settings.WriteDword(L"scrambleKeyNumber", 65536);
    EXPECT_EQ(ExportScript(true), byDefault);
    settings.WriteString(L"scrambleKeyText", L"THIRTEENCHARS");
    settings.WriteDword(L"scrambleKeyNumber", 65535);
    EXPECT_EQ(ExportScript(true), start + ScrambleToHexText({L"THIRTEENCHARS", 65535}, L"]]>\n"));
}

TEST_F(RegInfoExport, FailsRatherThanWriteWhatCannotBeRegistered)
{
    const auto expectFailure = [&](const String& name, int mode) {
        EXPECT_EQ(Export(name, mode), L"");
        EXPECT_EQ(m_result, eRegInfoFailed);
    };
    expectFailure(L"Nobody", eExportStoreType);
    expectFailure(L"CSV", eExportStoreDefinition);
    EXPECT_EQ(Export(L"CSV", 2), L"untouched");
    EXPECT_EQ(m_result, eRegInfoUnknownMode);

    for (const char* script : {"If a(b[[0]]>1) Then", "End Sub\x1A"})
    {
        SetScript(L"a.vbs", script);
        expectFailure(L"A", eExportStoreType);
    }

    m_configuration.Replace(L"[store_type]\nname = ..\neasypluginparam = " + Parameterization(L"datastores.config"));
    expectFailure(L"..", eExportStoreType);
}

TEST_F(RegInfoExport, ThrowsWithoutTheRuntime)
{
    const ScratchRegistry registry(HKEY_LOCAL_MACHINE);
    SetRegistryText(HKEY_LOCAL_MACHINE, hv::orv::kInstallKey, hv::orv::kBinDirValue, m_configuration.Path(L"none"));
    String text;
    EXPECT_THROW(std::ignore = ExportRegInfo(L"CSV", eExportStoreType, false, text), hv::orv::Exception);
}

TEST_F(RegInfoExport, WhatIsExportedRegistersAsItWas)
{
    const struct
    {
        const wchar_t* name;
        RegInfoMode mode;
        const wchar_t* type;
    } entries[] = {
        {L"CSV", eExportStoreType, L"VBS"},
        {L"Logger", eExportStoreType, L"VBCrypt"},
        {L"AOP", eExportStoreType, L"C++"},
        {L"Brake trials", eExportStoreDefinition},
        {L"Pr\u00FCfstand Nord", eExportStoreDefinition},
    };
    std::vector<std::wstring> documents;
    for (const auto& entry : entries)
        documents.push_back(Export(entry.name, entry.mode));
    const std::wstring scrambled = Export(L"CSV", eExportStoreType, true);
    const auto typeOf = [&](const String& name) {
        return FindStoreType(*m_configuration.Root()->GetConfiguration(), name)->GetText(L"type");
    };

    m_configuration.Replace(L"");
    std::filesystem::remove_all(m_configuration.Path(L"Importlets").c_str());
    for (auto document = documents.begin(); const auto& [name, mode, type] : entries)
    {
        ASSERT_EQ(Register(*document), 0) << name;
        EXPECT_EQ(Export(name, mode), *document++);
        EXPECT_TRUE(!type || typeOf(name) == type) << name;
    }

    ASSERT_EQ(Register(scrambled), 0);
    EXPECT_EQ(typeOf(L"CSV"), L"VBCrypt");
    EXPECT_EQ(Export(L"CSV"), scrambled);
}

TEST_F(RegInfoExport, AnEntryExportsAfterItsRemoval)
{
    const std::wstring before = Export(L"CSV");
    const auto csv = FindStoreType(*m_configuration.Root()->GetConfiguration(), L"CSV");
    RemoveStoreType(*csv);

    String text;
    ASSERT_EQ(ExportRegInfo(*csv, eExportStoreType, false, text), eRegInfoWritten);
    EXPECT_EQ(Exact(text), before);
}

} // namespace
