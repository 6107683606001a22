#include "DialogsTest.h"
#include "StandInClass.h"

#include <orvcontrols.h>

using namespace hv::orv;
using namespace std::literals;

namespace
{

class ParameterDialogs : public DialogsTest
{
protected:
    /// The parameters after the user has done their part, in the dialog of that title.
    std::wstring Edit(const String& storeType, String parameters, const User& user, const String& title = {})
    {
        // An empty title makes the dialog show its default one, so that is the one to wait for.
        const ExpectedDialog dialog(title.empty() ? L"Open Data Store" : title, user);
        m_api.EditParameter(m_dialogs.get(), &m_unused, &storeType, &parameters, &title, &m_status);
        return Exact(parameters);
    }

    // For types that cannot be edited: no dialog is expected, and the parameters must come back
    // untouched.
    int StatusOfEditing(const String& storeType)
    {
        String parameters = L"kept";
        m_api.EditParameter(m_dialogs.get(), &m_unused, &storeType, &parameters, &m_unused, &m_status);
        EXPECT_EQ(parameters, L"kept");
        return TakeStatus();
    }

    void Save(const String& name, const String& storeType, const String& parameters)
    {
        m_api.SaveParameter(m_dialogs.get(), &name, &storeType, &parameters, &m_status);
    }

    std::wstring Load(const String& name)
    {
        String storeType, parameters;
        m_api.LoadParameter(m_dialogs.get(), &name, &storeType, &parameters, &m_status);
        return Exact(storeType + L": " + parameters);
    }

    void Verify(ICredentialTarget* target, const String& parameters)
    {
        m_api.VerifyAuthentication(m_dialogs.get(), target, &m_unused, &m_unused, &parameters, &m_status);
    }

    const String m_unused;
};

TEST_F(ParameterDialogs, TakeALoginFromTheKeyboard)
{
    const std::wstring parameters = Edit(L"SQL", L"", [](HWND dialog) {
        // Enter without a server must not close the dialog but show the message. The focus has to
        // stay in the server field, since "lab" is typed there next.
        PressKey(VK_RETURN);
        ASSERT_TRUE(IsWindowVisible(FindChildWithText(dialog, L"Enter the name of the server.")));
        Photograph(L"server-missing");

        TypeText(L"lab");
        PressKey(VK_TAB);
        TypeText(L"ann");
        // Alt+P jumps to the password field; the style check below shows that the focus really got
        // there.
        PressKey('P', {VK_MENU});
        // Characters that are markup, to show that they are escaped in the result.
        TypeText(L"</pwd>&");
        EXPECT_TRUE(GetWindowLongW(GetFocus(), GWL_STYLE) & ES_PASSWORD);
        // Tab leads to the check box and Space ticks it, which gives s="1". The next Tab must
        // leave the control for the dialog's OK button, and Shift+Tab must find the way back in.
        PressKey(VK_TAB);
        PressKey(VK_SPACE);
        PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
        PressKey(VK_TAB, {VK_SHIFT});
        EXPECT_EQ(GetFocus(), FindChildWithText(dialog, L"Save the password"));
        PressKey(VK_RETURN);
    });

    EXPECT_EQ(parameters, LR"(<server>lab</server><user>ann</user><pwd s="1" e="1">&lt;/pwd&gt;&amp;</pwd>)");
    // Accepting the result again without a change must give exactly the same text.
    EXPECT_EQ(Edit(L"SQL", String(parameters), Accept), parameters);
    EXPECT_EQ(TakeStatus(), 0);
}

TEST_F(ParameterDialogs, ShowTheGivenParametersBesideTheButtonsAndKeepWhatTheControlDoesNotKnow)
{
    // The control has no field for <port>, so it must survive the edit, and in its place.
    const String given = L"<port>7</port><server>old</server><user>reader</user>";
    const auto user = [](HWND dialog) {
        Photograph(L"server-parameters");
        const CRect field = PlaceOf(FindChildWithText(dialog, L"old"));
        EXPECT_LT(field.right, PlaceOf(GetDlgItem(dialog, IDOK)).left);
        EXPECT_EQ(PlaceOf(GetDlgItem(dialog, IDC_DIALOG_HELP)).left, PlaceOf(GetDlgItem(dialog, IDCANCEL)).left);
        // Nothing is deleted first, so "old" becomes "new" only if the field opens with the focus
        // and its text selected.
        TypeText(L"new");
        Accept(dialog);
    };
    EXPECT_EQ(Edit(L"sql", given, user, L"Properties"), L"<port>7</port><server>new</server><user>reader</user>");

    const auto changeAndEscape = [](HWND) {
        TypeText(L"new");
        PressKey(VK_ESCAPE);
    };
    EXPECT_EQ(Edit(L"SQL", given, changeAndEscape), Exact(given));
    EXPECT_EQ(TakeStatus(), -3001);
}

TEST_F(ParameterDialogs, ReportStoreTypesAndControlsThatAreNotThere)
{
    // Takes the place of the whole configuration, so "SQL" is now an unknown type (-4125), while
    // the two new types are known but their controls cannot be created (-3100).
    m_configuration.Replace(L"[store_type]\nname = ByProgId\ncontrol = No.Such.Control\n"
                            L"[store_type]\nname = ByClassId\ncontrol = {11111111-2222-3333-4444-555555555555}\n");
    EXPECT_EQ(StatusOfEditing(L"SQL"), -4125);
    EXPECT_EQ(StatusOfEditing(L"ByProgId"), -3100);
    EXPECT_EQ(StatusOfEditing(L"ByClassId"), -3100);
    // A modal dialog disables its owner, so a failure on the way must not leave the host's window
    // disabled.
    EXPECT_TRUE(IsWindowEnabled(m_window.Handle()));
}

TEST_F(ParameterDialogs, LoadHtmlHelpWhenAskedForHelp)
{
    m_configuration.Replace(
        L"[store_type]\nname = SQL\ncontrol = ORV.ServerParameters.1\nhelpfile = gone.chm::/a.htm\n");
    Edit(L"SQL", L"", [](HWND dialog) {
        // Windows says that the file is missing; Wine does not.
        ExpectedMessageBox complaint;
        complaint.MayStayAway();
        PressKey(VK_F1);
        // Finds only a module that is already loaded, so it proves that F1 loaded HTML Help, even
        // though the help file is missing.
        EXPECT_TRUE(GetModuleHandleW(L"hhctrl.ocx"));
        Cancel(dialog);
    });
}

TEST_F(ParameterDialogs, StayOpenOverAControlThatAnswersNothing)
{
    // Registered under the class identifier of the real control, so the dialog gets this one,
    // which answers each call with 0.
    const StandInClass mute(__uuidof(ORVServerParameters));
    const auto user = [](HWND dialog) {
        // Must not close the dialog, as the control gives no parameters; the cancel that follows
        // sets the status.
        Accept(dialog);
        Cancel(dialog);
    };
    EXPECT_EQ(Edit(L"SQL", L"given", user), L"given");
    EXPECT_EQ(TakeStatus(), -3001);
    EXPECT_EQ(mute.CountCreated(), 1);
}

TEST_F(ParameterDialogs, SaveEveryParameterButAnUnsavedPassword)
{
    // With s="0" the password's text is dropped but its empty tag stays, which later marks it as
    // missing.
    Save(L"Lab", L"SQL", LR"(<server>lab</server><pwd s="0" e="1">first secret</pwd><user>ann</user>)");
    EXPECT_EQ(Load(L"Lab"), LR"(SQL: <server>lab</server><pwd s="0"></pwd><user>ann</user>)");

    // Saving under the same name replaces the entry as a whole. Neither type nor name depends on
    // case: "sql" comes back as "SQL", and "lab" finds "Lab".
    Save(L"Lab", L"sql", LR"(<pwd s="1" e="1">second secret</pwd>)");
    EXPECT_EQ(Load(L"lab"), LR"(SQL: <pwd s="1" e="1">second secret</pwd>)");
    // Both passwords contain this word, so one search shows that neither is in the file as plain
    // text.
    EXPECT_EQ(m_configuration.ReadFile().find(L"secret"), std::wstring::npos);

    Save(L"Lab", L"CSV", L"<filename>a.csv</filename>");
    EXPECT_EQ(Load(L"Lab"), L"CSV: <filename>a.csv</filename>");
    EXPECT_EQ(TakeStatus(), 0);

    // A refused save leaves the earlier entry as it was.
    Save(L"Lab", L"Unknown", L"lost");
    EXPECT_EQ(TakeStatus(), -4125);
    EXPECT_EQ(Load(L"Lab"), L"CSV: <filename>a.csv</filename>");
    Load(L"Nobody");
    EXPECT_EQ(TakeStatus(), -4125);
}

TEST_F(ParameterDialogs, RefuseToSaveANameThatTheConfigurationWouldNotGiveBack)
{
    Save(L"Kept", L"CSV", L"<filename>k.csv</filename>");
    const std::wstring before = m_configuration.ReadFile();
    // Halves of surrogate pairs, noncharacters, control characters, characters with a meaning in
    // the file, and no name at all. The sv suffix keeps the length, without which "nul\0end" would
    // end at its zero.
    for (const std::wstring_view name : {L"s\xD800"sv, L"s\xDBFF"sv, L"s\xDC00t"sv, L"s\xFFFF"sv, L"s\xFFFE"sv,
                                         L"bell\a"sv, L"nul\0end"sv, L"a;b"sv, L"a/b"sv, L"[end]"sv, L""sv})
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        Save(String(name), L"CSV", L"<filename>x.csv</filename>");
        EXPECT_EQ(TakeStatus(), -1007);
        Load(String(name));
        EXPECT_EQ(TakeStatus(), -4125);
    }
    // Compares the whole text, so a refused save may not even leave a trace.
    EXPECT_EQ(m_configuration.ReadFile(), before);

    // Neither a whole pair nor tab, line feed and carriage return are refused.
    const String paired = L"s\xD83D\xDE00\t\r\n";
    Save(paired, L"CSV", L"<filename>p.csv</filename>");
    EXPECT_EQ(TakeStatus(), 0);
    EXPECT_EQ(Load(paired), L"CSV: <filename>p.csv</filename>");
    EXPECT_EQ(TakeStatus(), 0);
}

TEST_F(ParameterDialogs, AskForAPasswordOnlyWhenOneIsMissing)
{
    struct Target final : RefCounted<ICredentialTarget>
    {
        HRESULT STDMETHODCALLTYPE SetCredentials(const String& userName, const String& password) override
        {
            // Appends, so that a second delivery would show.
            received += Exact(L"[" + userName + L"|" + password + L"]");
            // The status is still 0 after the password is delivered, so the target's own failure
            // is not reported as one of the dialog's.
            return E_FAIL;
        }

        std::wstring received;
    };
    const auto target = MakeObject<Target>();
    const String missing = LR"(<user>ann</user><pwd s="0"></pwd>)";

    // No dialog is expected for a null target, nor for the complete parameters below: no password
    // tag, a saved password, or an unsaved one whose text is there. Only s="0" with an empty text
    // asks.
    Verify(nullptr, missing);
    for (const wchar_t* complete : {L"<user>ann</user>", LR"(<pwd s="1">x</pwd>)", LR"(<pwd s="0" e="1">x</pwd>)"})
        Verify(target.get(), complete);
    EXPECT_EQ(TakeStatus(), 0);

    const ExpectedDialog canceled(L"Enter your password", Cancel);
    Verify(target.get(), missing);
    EXPECT_EQ(TakeStatus(), -3001);
    EXPECT_EQ(target->received, L"");

    const ExpectedDialog answered(L"Enter your password", [](HWND dialog) {
        TypeText(L"Sesame 1");
        Photograph(L"password");
        EXPECT_NE(SendDlgItemMessageW(dialog, IDC_PASSWORD, EM_GETPASSWORDCHAR, 0, 0), 0);
        PressKey(VK_RETURN);
    });
    Verify(target.get(), missing);
    EXPECT_EQ(TakeStatus(), 0);
    // The name before the bar is empty: "ann" from the parameters is not passed on.
    EXPECT_EQ(target->received, L"[|Sesame 1]");
}

} // namespace
