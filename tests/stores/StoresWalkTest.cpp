// The two controls together, as a new user meets them.

#include "ListHost.h"

#include "base/hv/orv/Api.h"
#include "base/hv/orv/InstallPaths.h"
#include "base/hv/qar/osdep/WholeFile.h"
#include "main/Text.h"
#include "resources/stores/Ids.h"
#include "support/Exports.h"
#include "support/Input.h"
#include "support/PrivateConfiguration.h"
#include "support/ScratchRegistry.h"
#include "support/Screen.h"
#include "support/Script.h"
#include "support/Stores.h"

#include <filesystem>
#include <thread>

using namespace hv::qar::osdep;

namespace
{

// Creates controls of its own, so it reports what a newcomer finds and not what the open controls
// remember. It prints one line for the Importlet, if there is one, and one for each data store of
// type "Rig"; with both removed it prints nothing.
constexpr char kDescribeBoth[] = R"(
    Set importlets = CreateObject("PORV.ImportletManagerCtrl.1").Elements
    If importlets.Exists("Rig") Then
        Set rig = importlets("Rig")
        WScript.Echo rig.Name, rig.Type, rig.Version, rig.Model, rig.Extensions, rig.ProgramFileName
    End If
    For Each store In CreateObject("PORV.DataStoreBrowserCtrl.1").Elements
        If store.Type = "Rig" Then WScript.Echo store.Name & "|" & store.StoreDefinition
    Next)";

/// The letters of an ASCII script, whatever its encoding and its line ends.
std::string ReadScript(const String& path)
{
    std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    // In UTF-16 an ASCII letter is its byte and a zero, so dropping what isn't printable leaves
    // the same letters as in a one-byte encoding. Line ends go the same way, while spaces stay.
    // The bytes are unsigned because isprint must not get a negative value.
    std::erase_if(bytes, [](std::uint8_t byte) { return !std::isprint(byte); });
    return {bytes.begin(), bytes.end()};
}

class StoresWalk : public testing::Test
{
protected:
    static void CreateImportlet(const ListHost& manager)
    {
        // The answer to the dialog has to be in place before the menu command that opens it.
        const ExpectedDialog dialog(L"New Importlet", [](HWND window) { EnterImportlet(window, L"Rig"); });
        manager.UseMenu({}, L"New...");
    }

    static void EditExtensions(const ListHost& manager)
    {
        constexpr int kExtensionsField = 402;
        const ExpectedDialog dialog(L"Properties (Rig)", [](HWND window) {
            TypeInto(FormWithItem(window, kExtensionsField), kExtensionsField, L"*.dat; *.rig");
            ClickItem(window, IDOK);
        });
        manager.UseMenu(L"Rig", L"Properties...");
    }

    void CreateDataStore(const ListHost& browser) const
    {
        ReplaceUtf8File(m_measurement, L"1,2");
        // The first dialog picks the store type from its own list view; confirming it leads to the
        // second, which asks for the file. Both answers are therefore set up before the command.
        const ExpectedDialog first(L"New Data Store", [](HWND dialog) {
            ClickItem(dialog, IDC_NEW_STORE_SERVERS_ONLY);
            ListUser(dialog).Choose(L"Rig");
            ClickItem(dialog, IDOK);
        });
        const ExpectedDialog second(L"", [&](HWND dialog) { ChooseFile(dialog, m_measurement); });
        browser.UseMenu({}, L"New...");
    }

    static void ExportAndRemove(const ListHost& host, std::wstring_view name, const String& file)
    {
        // Exporting comes first, since the removal takes away what there is to export. The
        // question about the removal is answered with OK.
        const ExpectedDialog save(L"Save As", [&](HWND dialog) { ChooseFile(dialog, file); });
        host.UseMenu(name, L"Export...");
        const ExpectedMessageBox question(IDOK);
        host.UseMenu(name, L"Remove");
    }

    /// The registration tool asks in a process of its own, while this thread waits for it.
    static bool Register(const String& file)
    {
        // Looks for the question every 20 milliseconds and posts its OK, without waiting for the
        // other process to handle it. A window that is not there counts as not visible. On return
        // the jthread asks its loop to stop and joins it, so the thread doesn't outlive the call.
        const std::jthread user([](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(20)))
            {
                if (const HWND question = FindWindowW(nullptr, L"ORV Registration"); IsWindowVisible(question))
                    PostMessageW(question, WM_COMMAND, IDOK, 0);
            }
        });
        int status = 0;
        // GetModuleHandleW finds the library only if it is already loaded, so a control must have
        // been created before this is called.
        const auto create =
            FindExport<decltype(porvCreateDialogs)>(GetModuleHandleW(L"porvctl.ocx"), "porvCreateDialogs");
        return Adopt(create(TestEnvironment().get(), &status))->RegisterOvxFile(file);
    }

    /// Whether the search product knows of the Importlet's files.
    bool IsIndexed() const
    {
        const auto index = m_configuration.Root()->FindNode(L"/#store_type(name='IndexService')");
        return index->GetText(L"indexedextensions").find(L"rig") != String::npos;
    }

    // Must stay the first member: the paths below are made from it, and members are initialised in
    // the order of their declaration.
    PrivateConfiguration m_configuration;
    const String m_measurement = m_configuration.Path(L"run.rig");
    const String m_importletFile = m_configuration.Path(L"importlet.ovx");
    const String m_storeFile = m_configuration.Path(L"store.ovx");
};

TEST_F(StoresWalk, WhatWasExportedAndRemovedComesBackAsItWas)
{
    const ListHost manager(kImportletManager);
    CreateImportlet(manager);
    EditExtensions(manager);
    EXPECT_TRUE(IsIndexed());
    // The path is kept as text because the element it comes from is removed further down, and the
    // file is read again at the end.
    const String script = manager.Element(L"Rig").Get(L"ProgramFileName").ToText();
    const std::string scriptText = ReadScript(script);

    // Declared outside the block so that it outlives the browser, which is closed before the
    // Importlet is removed.
    ScriptOutput before;
    {
        const ListHost browser(kDataStoreBrowser);
        CreateDataStore(browser);
        // The new store gets its final name through the edit in the list; the picture is taken
        // while the edit is still open, and Enter then stores the name.
        browser.UseMenu(L"Data store", L"Rename...");
        TypeText(L"Rig runs");
        Photograph(L"data-stores");
        PressKey(VK_RETURN);

        before = RunScript(kDescribeBoth);
        ExportAndRemove(browser, L"Rig runs", m_storeFile);
    }
    const auto narrow = [](const String& text) { return std::string(hv::qar::NarrowString(text).view()); };
    // Echo puts a space between its arguments, which gives the first line; the second is joined
    // with "|" by the script itself.
    const ScriptOutput expected{"Rig VBS 1.0 KDX_1_0 *.dat; *.rig " + narrow(script),
                                "Rig runs|<filename readonly=\"no\">" + narrow(m_measurement) + "</filename>"};
    EXPECT_EQ(before, expected);

    ExportAndRemove(manager, L"Rig", m_importletFile);
    // With the folder gone, the script can be read at the end only if the registration has written
    // it again.
    std::filesystem::remove_all(m_configuration.Path(L"Importlets\\Rig").c_str());
    EXPECT_EQ(RunScript(kDescribeBoth), ScriptOutput());
    EXPECT_FALSE(IsIndexed());

    // The Importlet, which supplies the store type, comes back before the data store that uses it,
    // the reverse of the order of removal.
    EXPECT_TRUE(Register(m_importletFile));
    EXPECT_TRUE(Register(m_storeFile));
    EXPECT_EQ(RunScript(kDescribeBoth), expected);
    EXPECT_EQ(ReadScript(script), scriptText);
    EXPECT_TRUE(IsIndexed());
}

/// A folder that the registry names, and whether it holds the file.
std::wstring DescribeFolder(const wchar_t* value, const wchar_t* file)
{
    const std::wstring folder = RegistryText(HKEY_LOCAL_MACHINE, hv::orv::kInstallKey, value);
    const bool holds = std::filesystem::exists(std::filesystem::path(folder) / file);
    return std::wstring(value) + L" " + folder + (holds ? L", with " : L", without ") + file;
}

TEST(StoresWithoutRuntime, NeitherControlCanBeCreated)
{
    const TempFolder nothing;
    for (const CLSID& control : {__uuidof(ORVImportletManager), __uuidof(ORVDataStoreBrowser)})
    {
        SCOPED_TRACE(control == __uuidof(ORVImportletManager) ? "Importlet manager" : "data store browser");
        ComPtr<IClassFactory> factory;
        // The factory is fetched while the real registry is still in view, so only the creation of
        // the control meets the changed one. Without a factory the calls below would go through a
        // null pointer, hence ASSERT.
        ASSERT_EQ(CoGetClassObject(control, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, factory.put_void()),
                  S_OK);
        ComPtr<IUnknown> created;
        {
            // The replaced registry lasts for this block only. Inside it the runtime's folder is
            // an empty one; the second creation, after the block, has to succeed with the same
            // factory.
            const ScratchRegistry machine(HKEY_LOCAL_MACHINE);
            SetRegistryText(HKEY_LOCAL_MACHINE, hv::orv::kInstallKey, hv::orv::kBinDirValue, nothing.Path());
            EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, created.put_void()), E_FAIL);
        }
        // The attempt must not count as a start of the runtime.
        EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, created.put_void()), S_OK)
            << DescribeFolder(hv::orv::kBinDirValue, L"orvcore.dll") << "; "
            << DescribeFolder(L"pluginDirEx", L"datastores.config");
    }
}

} // namespace
