#include "base/com/Bstr.h"
#include "base/hv/qar/osdep/FileSystem.h"
#include "base/hv/qar/osdep/WholeFile.h"
#include "main/Text.h"
#include "module/environment/Runtime.h"
#include "resources/easyplugin/Ids.h"
#include "stores/config/FileFilters.h"
#include "stores/easyplugin/EasyPluginConfig.h"
#include "stores/easyplugin/EditExtensionsDlg.h"
#include "stores/easyplugin/ILMParamSettingsClient.h"
#include "stores/easyplugin/ParameterizationXml.h"
#include "support/AtlHost.h"
#include "support/Input.h"
#include "support/Popups.h"
#include "support/PrivateConfiguration.h"
#include "support/Screen.h"

#include <winkit/Font.h>

using namespace hv::qar::osdep;

namespace
{

constexpr wchar_t kWizardSection[] =
    L"[store_type]\nname = Made\ntype = VBS\neasypluginparam = <easypluginparameterization>"
    L"<programlanguage>Wizard</programlanguage><programfilename>a.stp</programfilename><templateparameters>"
    L"<templateparameter><name>unit</name><type>%7</type><defaultvalue>&quot;m&quot;</defaultvalue></templateparameter>"
    L"<templateparameter><name>file</name></templateparameter></templateparameters></easypluginparameterization>\n";

constexpr wchar_t kBadExtensions[] = L"Incorrect format in the extension string. Enter the extensions of the files "
                                     L"that the Importlet reads, such as *.dat; *.txt";

bool IsUsable(HWND dialog, int id)
{
    return IsWindowVisible(GetDlgItem(dialog, id)) && IsWindowEnabled(GetDlgItem(dialog, id));
}

/// The configurator's form, which has the focus.
HWND Form()
{
    return GetParent(GetFocus());
}

/// What the configurator objects to: it is the last item of its form.
std::wstring Problem()
{
    return Exact(WindowText(GetWindow(GetWindow(Form(), GW_CHILD), GW_HWNDLAST)));
}

/// Replaces the text of the configurator's field with that mnemonic.
void Fill(WORD mnemonic, std::wstring_view text)
{
    PressKey(mnemonic, {VK_MENU});
    PressKey(VK_DELETE);
    TypeText(text);
}

class ImportletDialogs : public testing::Test
{
protected:
    ImportletDialogs() { hv::orv::LoadAndInitRuntime(); }
    ~ImportletDialogs() override { hv::orv::ReleaseRuntime(); }

    template <class Dialog>
    INT_PTR Run(const String& name, std::function<void(HWND)> use, IImportletManagerImpl* manager = nullptr)
    {
        Dialog dialog(name, m_font, manager);
        const ExpectedDialog expected(name.empty() ? L"New Importlet" : L"Properties (" + name + L")", std::move(use));
        const INT_PTR result = dialog.DoModal();
        m_name = dialog.GetName();
        return result;
    }

    ComPtr<IConfigurationNode> StoreType(const String& name) const
    {
        return m_configuration.Root()->FindNode(L"/#store_type(name=" + QuotePathValue(name) + L")");
    }

    std::wstring Filters(const String& name, FileFilterKind which = FileFilterKind::All) const
    {
        return Exact(GetFileFilterText(*StoreType(name), false, which));
    }

    /// While it is held, no commit can replace the configuration's file.
    UniqueKernelHandle BlockCommits() const
    {
        return AdoptFileHandle(
            CreateFileW(m_configuration.File().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, {}));
    }

    static void ExpectReadFailure(HWND dialog)
    {
        EXPECT_EQ(ItemText(dialog, IDC_IMPORTLET_FAILURE_TEXT), L"Cannot read the properties of the Importlet R&D.");
        EXPECT_TRUE(IsUsable(dialog, IDC_IMPORTLET_FAILURE_TEXT) && IsUsable(dialog, IDC_IMPORTLET_FAILURE_ICON));
        for (const int id : {IDOK, IDC_EASY_PLUGIN_EDIT_SCRIPT, IDC_EASY_PLUGIN_CONFIGURATOR, IDC_EXTENSIONS_USER})
            EXPECT_FALSE(IsUsable(dialog, id)) << id;
        Photograph(L"importlet-unreadable");
        PressKey(VK_RETURN);
    }

    PrivateConfiguration m_configuration;
    LOGFONTW m_font = GetLogFont(nullptr);
    String m_name;
};

TEST_F(ImportletDialogs, MakesAnImportletOnceItsFieldsAreRight)
{
    const std::wstring before = m_configuration.ReadFile();
    const auto use = [&](HWND dialog) {
        for (const auto& [name, problem] : {std::pair{L"", L"Enter a name"},
                                            {L"..\\up", L"Enter a name"},
                                            {L"Bob\xFFFF", L"Enter a name"},
                                            {L"Bob\xDC00", L"Enter a name"},
                                            {L"csv", L"already exists"}})
        {
            Fill('N', name);
            PressKey(VK_RETURN);
            EXPECT_NE(Problem().find(problem), std::wstring::npos) << name;
        }
        Fill('N', L" Bob's R&D ");
        // The form in which the other Properties dialog takes them, too.
        for (const wchar_t* extensions : {L"", L"*.a; *.tar.gz", L"*.*", L"run;dat", L".run, *.dat", L"*.r un"})
        {
            Fill('F', extensions);
            ClickItem(dialog, IDOK);
            EXPECT_EQ(Problem(), kBadExtensions) << extensions;
        }
        Photograph(L"importlet-new");
        EXPECT_EQ(m_configuration.ReadFile(), before);

        Fill('F', L" *.run; *.dat;*.RUN; ");
        TypeText(L"\tTest runs");
        PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
        PressKey(VK_RETURN);
    };
    ASSERT_EQ(Run<CEasyPluginConfig>({}, use), IDOK);
    ASSERT_EQ(Exact(m_name), L"Bob's R&D");

    const auto made = StoreType(m_name);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetText(L"type") + made->GetText(L"model") + made->GetText(L"description"), L"VBSKDX_1_0Test runs");
    EXPECT_EQ(Filters(m_name), L"*.run; *.dat");
    EXPECT_TRUE(FileExists(m_configuration.Path(L"Importlets\\Bob's R&D\\Bob's R&D.vbs")));

    CILMParamSettingsClient settings;
    ASSERT_EQ(ReadEasyPluginParameterization(made->GetText(L"easypluginparam"), settings), S_OK);
    EXPECT_EQ(settings.GetProgramFileName(), L"Bob's R&D.vbs");
    EXPECT_EQ(Exact(WriteEasyPluginParameterization(settings)), Exact(made->GetText(L"easypluginparam")));
}

TEST_F(ImportletDialogs, ChangesAnEasyImportletButNotItsName)
{
    const String parameterization = StoreType(L"CSV")->GetText(L"easypluginparam");
    m_font.lfHeight = -16;
    const auto use = [&](HWND dialog) {
        CRect form, button;
        GetWindowRect(Form(), &form);
        GetWindowRect(GetDlgItem(dialog, IDHELP), &button);
        EXPECT_LT(form.right, button.left);
        EXPECT_LE(form.bottom, button.bottom);
        Photograph(L"importlet-properties");

        Fill('N', L"Other");
        Fill('F', L"txt;tsv");
        ClickItem(dialog, IDOK);
        EXPECT_EQ(Problem(), kBadExtensions);
        EXPECT_EQ(Exact(WindowText(GetFocus())), L"txt;tsv");
        Photograph(L"importlet-properties-extensions");

        Fill('F', L"*.txt; *.tsv");
        {
            const UniqueKernelHandle block = BlockCommits();
            ClickItem(dialog, IDOK);
            EXPECT_TRUE(Problem().starts_with(L"The Importlet cannot be stored"));
        }
        ClickItem(dialog, IDOK);
    };
    ASSERT_EQ(Run<CEasyPluginConfig>(L"CSV", use), IDOK);
    EXPECT_EQ(m_name, L"CSV");
    EXPECT_EQ(Filters(L"CSV"), L"*.txt; *.tsv");
    EXPECT_EQ(Filters(L"CSV", FileFilterKind::UserDefined), L"*.txt");
    EXPECT_EQ(StoreType(L"CSV")->GetText(L"easypluginparam"), parameterization);
    EXPECT_EQ(m_configuration.Names(L"/#store_type(name='CSV').storedefinitions"), L"Brake trials");
}

TEST_F(ImportletDialogs, HelpAndEditScriptReachTheManagersHost)
{
    constexpr DISPID kHelpClicked = 13;
    constexpr DISPID kEditScript = 14;
    AtlHost host(L"PORV.ImportletManagerCtrl.1");
    const auto manager = host.As<IImportletManagerImpl>();
    String heard;
    for (const DISPID event : {kHelpClicked, kEditScript})
        host.Events().On(event, [&](const DispatchArguments&) {
            for (const Variant& argument : host.Events().All().back().arguments)
                heard += BstrToString(V_BSTR(&argument)) + L";";
        });

    const String script = m_configuration.Path(L"Importlets\\Runs\\Runs.vbs");
    const auto edit = [&](HWND dialog) {
        ClickItem(dialog, IDC_EASY_PLUGIN_EDIT_SCRIPT);
        EXPECT_TRUE(Problem().starts_with(L"Enter a name"));
        TypeText(L"Runs");
        PressKey('E', {VK_MENU});
        EXPECT_EQ(std::exchange(heard, {}), script + L";VBS;");
        EXPECT_NE(ReadUtf8File(script).find(L"Sub ReadStore"), std::wstring::npos);

        // The script that the user has written stays, and stays the Importlet's.
        ReplaceUtf8File(script, L"' mine");
        Fill('N', L"Other");
        Fill('F', L"*.run");
        PressKey(VK_F1);
        ClickItem(dialog, IDOK);
    };
    ASSERT_EQ(Run<CEasyPluginConfig>({}, edit, manager.get()), IDOK);
    EXPECT_EQ(m_name, L"Runs");
    EXPECT_EQ(ReadUtf8File(script), L"' mine");

    const auto askForHelp = [](HWND dialog) {
        ClickItem(dialog, IDHELP);
        ClickItem(dialog, IDCANCEL);
    };
    EXPECT_EQ(Run<CEditExtensionsDlg>(L"ATF", askForHelp, manager.get()), IDCANCEL);
    EXPECT_EQ(heard, L"VEXA_IMPORTLET_NEW_DIALOG;DLG_CPPPLUGIN_EXTENSIONS_DIALOG;");
}

TEST_F(ImportletDialogs, AWizardsProgramHasParametersButNoScriptToEdit)
{
    m_configuration.Replace(kWizardSection);
    Run<CEasyPluginConfig>(L"Made", [](HWND dialog) {
        EXPECT_FALSE(IsUsable(dialog, IDC_EASY_PLUGIN_EDIT_SCRIPT));
        const ExpectedDialog parameters(L"Script Parameters", [](HWND window) {
            wchar_t text[8] = {};
            ListView_GetItemText(GetFocus(), 0, 2, text, std::size(text));
            EXPECT_STREQ(text, L"\"m\"");
            EXPECT_EQ(ListView_GetItemCount(GetFocus()), 2);
            Photograph(L"importlet-parameters");
            ClickItem(window, IDCANCEL);
        });
        SendMessageW(dialog, WM_COMMAND, IDC_EASY_PLUGIN_PARAMETERS, 0);
        ClickItem(dialog, IDCANCEL);
    });
}

TEST_F(ImportletDialogs, AnUnreadableImportletCanOnlyBeCancelled)
{
    EXPECT_EQ(Run<CEditExtensionsDlg>(L"R&D", ExpectReadFailure), IDCANCEL) << "There is none yet.";
    m_configuration.Replace(L"[store_type]\nname = R&D\ntype = VBCrypt\neasypluginparam = <broken");
    m_configuration.Root();
    EXPECT_EQ(Run<CEasyPluginConfig>(L"R&D", ExpectReadFailure), IDCANCEL);
    EXPECT_EQ(Run<CEditExtensionsDlg>(L"R&D", ExpectReadFailure), IDCANCEL);
}

TEST_F(ImportletDialogs, StoresTheUsersExtensionsAndTellsTheSearchProduct)
{
    const auto add = [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_EXTENSIONS_PREDEFINED), L"*.atf; *.atfx");
        EXPECT_EQ(ItemText(dialog, IDC_EXTENSIONS_VERSION), L"1.2.0");
        TypeText(L"*.zz;*.ATF; *.a");
        Photograph(L"importlet-extensions");
        PressKey(VK_RETURN);
    };
    ASSERT_EQ(Run<CEditExtensionsDlg>(L"ATF", add), IDOK);
    EXPECT_EQ(Filters(L"ATF"), L"*.a; *.atf; *.atfx; *.zz");
    EXPECT_EQ(StoreType(L"ATF")->GetText(L"defaultFileFilter.extension"), L"atf");
    EXPECT_EQ(StoreType(L"ATF")->GetText(L"defaultFileFilter.description"),
              L"ATF Files (*.atf; *.atfx; *.zz;*.ATF; *.a)");
    EXPECT_NE(StoreType(L"IndexService")->GetText(L"indexedextensions").find(L"zz"), String::npos);

    const std::wstring stored = m_configuration.ReadFile();
    const auto changeCase = [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_EXTENSIONS_USER), L"*.a; *.zz");
        TypeInto(dialog, IDC_EXTENSIONS_USER, L"*.A; *.ZZ");
        ClickItem(dialog, IDOK);
    };
    EXPECT_EQ(Run<CEditExtensionsDlg>(L"ATF", changeCase), IDOK);
    EXPECT_EQ(m_configuration.ReadFile(), stored);
}

TEST_F(ImportletDialogs, ReportsExtensionsThatWereNotStored)
{
    const std::wstring before = m_configuration.ReadFile();
    const auto refuse = [](HWND dialog, const wchar_t* extensions) {
        TypeInto(dialog, IDC_EXTENSIONS_USER, extensions);
        const ExpectedMessageBox error;
        ClickItem(dialog, IDOK);
        EXPECT_EQ(error.Caption(), L"Incorrect Importlet parameter.");
        return error.Text();
    };
    const auto use = [&](HWND dialog) {
        {
            const UniqueKernelHandle block = BlockCommits();
            EXPECT_EQ(refuse(dialog, L"*.dat"), L"Cannot store the file extensions of the Importlet ATF.");
        }
        EXPECT_EQ(refuse(dialog, L"dat"), L"Incorrect format in the extension string.");
        ClickItem(dialog, IDOK);
    };
    EXPECT_EQ(Run<CEditExtensionsDlg>(L"ATF", use), IDOK);
    EXPECT_EQ(m_configuration.ReadFile(), before);
}

// Both Properties dialogs take the same texts for the usual forms, and say why they keep the user's text.
TEST_F(ImportletDialogs, BothPropertiesDialogsJudgeExtensionsAlike)
{
    struct Case
    {
        std::wstring text;
        /// Empty when the text is refused: the user-defined extensions of the other kind, and the script Importlet's.
        std::wstring atf, csv;
        const wchar_t* photo;
    };
    const std::wstring longExtension(200, L'x');
    const Case cases[] = {
        {L"csv;txt", {}, {}, L"importlet-extensions-bare"},
        {L";;", {}, {}, L"importlet-extensions-separators"},
        {L"*.c.v", {}, {}, L"importlet-extensions-dotted"},
        {L"*.a,*.b", {}, {}, nullptr},
        {L"*.csv; *.txt;", L"*.csv; *.txt", L"*.csv; *.txt", nullptr},
        {L"*.\U0001D11E;*." + longExtension, L"*." + longExtension + L"; *.\U0001D11E",
         L"*.\U0001D11E; *." + longExtension, L"importlet-extensions-long"},
    };
    const std::wstring original = m_configuration.ReadFile();
    for (const auto& [text, atf, csv, photo] : cases)
    {
        const std::string label = testing::PrintToString(text.substr(0, 12));
        ReplaceUtf8File(m_configuration.File(), original);
        m_configuration.Root();
        const auto editExtensions = [&](HWND dialog) {
            TypeInto(dialog, IDC_EXTENSIONS_USER, text);
            ExpectedMessageBox refusal(IDOK, photo && atf.empty() ? std::wstring(photo) + L"-box" : std::wstring());
            refusal.MayStayAway();
            PressKey(VK_RETURN);
            EXPECT_EQ(refusal.Appeared(), atf.empty()) << label;
            if (!refusal.Appeared())
                return;
            EXPECT_EQ(refusal.Text(), L"Incorrect format in the extension string.") << label;
            EXPECT_EQ(ItemText(dialog, IDC_EXTENSIONS_USER), text) << label;
            PressKey(VK_ESCAPE);
        };
        EXPECT_EQ(Run<CEditExtensionsDlg>(L"ATF", editExtensions), atf.empty() ? IDCANCEL : IDOK) << label;
        EXPECT_EQ(Filters(L"ATF", FileFilterKind::UserDefined), atf) << label;

        ReplaceUtf8File(m_configuration.File(), original);
        m_configuration.Root();
        const auto configure = [&](HWND dialog) {
            Fill('F', text);
            if (photo && !csv.empty())
                Photograph(photo);
            PressKey(VK_RETURN);
            if (!csv.empty())
                return;
            EXPECT_EQ(Problem(), kBadExtensions) << label;
            EXPECT_EQ(Exact(WindowText(GetFocus())), text) << label;
            if (photo)
                Photograph(photo);
            ClickItem(dialog, IDCANCEL);
        };
        EXPECT_EQ(Run<CEasyPluginConfig>(L"CSV", configure), csv.empty() ? IDCANCEL : IDOK) << label;
        EXPECT_EQ(Filters(L"CSV"), csv.empty() ? L"*.csv; *.txt" : csv) << label;
    }
}

TEST_F(ImportletDialogs, TheVersionOfAScrambledImportletIsItsLastExport)
{
    const auto versionShown = [&](const String& seconds) {
        m_configuration.Replace(L"[store_type]\nname = L\ntype = vbcrypt\nversion = 2.1\neasypluginparam = "
                                L"<easypluginparameterization><lastexporttime>" +
                                seconds + L"</lastexporttime></easypluginparameterization>");
        m_configuration.Root();
        std::wstring version;
        Run<CEditExtensionsDlg>(L"L", [&](HWND dialog) {
            version = ItemText(dialog, IDC_EXTENSIONS_VERSION);
            PressKey(VK_ESCAPE);
        });
        return version;
    };
    EXPECT_EQ(versionShown(L"0"), L"");

    const SYSTEMTIME utc{.wYear = 2024, .wMonth = 7, .wDay = 15, .wHour = 12, .wMinute = 30, .wSecond = 45};
    SYSTEMTIME local{};
    SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
    EXPECT_EQ(versionShown(FormatString(L"%lld", TimeStamp(utc).GetSeconds())),
              Exact(FormatString(L"07/%02d/2024 %02d:%02d:45", local.wDay, local.wHour, local.wMinute)));
}

} // namespace
