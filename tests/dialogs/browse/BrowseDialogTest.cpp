// The dialog and its cache, over a control that only notes what it is told.

#include "BrowseDialogTest.h"
#include "../StandInClass.h"
#include "base/ScopeExit.h"
#include "support/TestCache.h"

#include <orvcontrols.h>

namespace
{

constexpr long kRefused = 1;

class BrowseDialog : public BrowseDialogTest
{
protected:
    /// Has the control report a view, with texts that an INI file does not keep by itself.
    void ReportView()
    {
        m_control.AnswerWith([this](DISPID member, const DispatchArguments& arguments) {
            // Members 41, 46, 47 and 51 give these texts through argument 0; a restored control
            // gets them back through 42, 45, 48 and 50.
            const std::map<DISPID, String> texts{{41, m_properties}, {46, L"f.stp"}, {47, L"\u03A9"}, {51, L"top"}};
            if (texts.contains(member))
                arguments.Set(0, texts.at(member));
            // True comes back as -1 when the view is restored, hence 1(-1) and 4(-1) beside 3(0)
            // and 5(0).
            return member == 1 || member == 4 ? Variant(true) : Variant(0);
        });
    }

    void Refuse(DISPID refused)
    {
        // Captured by copy, because the control calls this after Refuse has returned.
        m_control.AnswerWith([=](DISPID member, auto&) { return Variant(member == refused ? kRefused : 0); });
    }

    /// What a control is told before the user sees the dialog.
    std::wstring CallsOnOpening()
    {
        std::wstring calls;
        m_control.TakeCalls();
        Browse([&](HWND dialog) {
            // Taken before Accept, so that calls made while the dialog closes are left out.
            calls = m_control.TakeCalls();
            Accept(dialog);
        });
        return calls;
    }

    // The calls that set up a newly created control; a reused one does not get them. The text is
    // built from the current store and browse file.
    std::wstring OpeningCalls() const
    {
        return Exact(FormatString(L"12(%ld,0) 8(%ls,-1) 36(ATF(Test bench archive) : sample.store)",
                                  m_store->GetDataSource(), m_browseFile.c_str()));
    }

    // True if one opening made a new control instead of reusing one. That control may stay in the
    // cache, so the order of these calls within a test matters.
    bool CreatesControl()
    {
        const int before = m_control.CountCreated();
        Browse(Accept);
        return m_control.CountCreated() > before;
    }

    StandInClass m_control{__uuidof(ORVBrowse)};
    // The settings file has to keep this to the letter, blanks included. From the profile, split=1
    // and the entry after the empty one do not come back.
    String m_properties = L"split=1; Attributes=" + String(600, L'c') + L" ;attributes=2;;attributes=3";
};

TEST_F(BrowseDialog, GivesTheInstancesAmongTheSelectedItems)
{
    const auto cache = MakeCache(kArchiveBody);
    m_store = MakeStore(cache);
    const long hot = InstanceObject(m_store, L"Measurement", 2)->GetId();
    const long brake = InstanceObject(m_store, L"Test", 1)->GetId();

    // Item 102 cannot be read, 103 is an entity, and the store does not know the id of 104.
    const std::map<long, long> ids{{101, hot}, {102, hot}, {103, hot}, {104, 999}, {105, brake}};
    // Member 18 gives a count of 5 and 19 turns position n into item 100 + n, so position 3 is
    // item 103. Members 30 and 31 do the same for a single item, 201.
    m_control.AnswerWith([&](DISPID member, const DispatchArguments& arguments) {
        const long first = arguments.ToLong(0);
        if (member == 18 || member == 30)
            arguments.Set(0, member == 18 ? 5 : 1);
        else if (member == 19 || member == 31)
            arguments.Set(1, (member == 19 ? 100 : 200) + first);
        else if (member == 28)
            arguments.Set(1, first == 103 ? L"Test" : L"x (id) 1");
        else if (member == 35)
            arguments.Set(1, ids.at(first));
        // Position 2 is refused after its argument was set to 102, whose id is valid: ignoring the
        // refusal would give Hot twice.
        return Variant(member == 19 && first == 2 ? kRefused : 0);
    });

    EXPECT_EQ(Browse(Accept), L"Hot,Brake");
    // This opening reuses the control and walks through what is still selected in it; 26 is
    // missing for 102, which could not be read.
    EXPECT_EQ(CallsOnOpening(), L"18(&) 19(1,&) 19(2,&) 19(3,&) 19(4,&) 19(5,&) 26(101) 26(103) 26(104) 26(105) "
                                L"30(&) 31(1,&) 33(201)");
    EXPECT_EQ(Browse(Cancel), L"(none)");
    EXPECT_EQ(TakeStatus(), -3001);
}

TEST_F(BrowseDialog, ReportsWhatKeepsItFromWorking)
{
    const String text = L"text";
    // No object at all, and an object that is not a store, have to end in the same status.
    for (IUnknown* noStore : {static_cast<IUnknown*>(nullptr), static_cast<IUnknown*>(m_dialogs.get())})
    {
        m_api.ShowTreeNodeBrowser(m_dialogs.get(), noStore, &text, &text, &text, nullptr, &m_status);
        EXPECT_EQ(TakeStatus(), -1011);
        m_api.ClearCache(m_dialogs.get(), noStore, &m_status);
        EXPECT_EQ(TakeStatus(), -1011);
    }

    Refuse(18);
    EXPECT_EQ(Browse(Accept), L"(none)");
    EXPECT_EQ(TakeStatus(), -4100);

    m_control.RefuseCreation();
    // A changed file time keeps the cached control from being reused; otherwise no creation would
    // be tried.
    Touch(m_settingsFile);
    Browse(nullptr);
    EXPECT_EQ(TakeStatus(), -4100);
    // The failure must not leave the host's window disabled.
    EXPECT_TRUE(IsWindowEnabled(m_window.Handle()));

    m_browseFile = L"";
    Browse(nullptr);
    EXPECT_EQ(TakeStatus(), -4113);
}

TEST_F(BrowseDialog, ReportsARefusedConfigurationEachTimeAndKeepsTheSavedView)
{
    WritePrivateProfileStringW(L"Browser", L"OpenBranches", L"precious", m_settingsFile.c_str());
    Refuse(8);
    // The second round shows that a control which refused its browse file is not reused as if it
    // were set up.
    for (int time = 0; time < 2; ++time)
    {
        EXPECT_EQ(Browse(Accept), L"(none)");
        EXPECT_EQ(TakeStatus(), -4113);
    }
    EXPECT_EQ(Setting(L"Browser", L"OpenBranches"), L"precious");
}

TEST_F(BrowseDialog, KeepsTheViewInTheSettingsFile)
{
    ReportView();
    EXPECT_EQ(CallsOnOpening(), OpeningCalls());
    EXPECT_EQ(Setting(L"Browser", L"ShowTypeInfo") + Setting(L"Browser", L"ShowValInfo"), L"10");

    const std::wstring properties = Exact(L" 42(" + m_properties + L",-1)");
    // The reused control still has its view, so just the properties are set again.
    EXPECT_EQ(CallsOnOpening(), L"18(&) 30(&)" + properties);

    m_dialogs->ClearTreeNodeBrowserCache(m_store.get());
    // With the cache cleared, a new control gets the whole view from the settings file. The
    // properties are set both before and after the rest.
    EXPECT_EQ(CallsOnOpening(),
              OpeningCalls() + properties + L" 3(0) 4(-1) 5(0) 45(f.stp) 1(-1) 48(\u03A9,) 50(top,)" + properties);
}

TEST_F(BrowseDialog, LooksForARelativeSettingsFileInTheCurrentFolder)
{
    // The capture reads the old folder before the next line changes it. Windows does not delete a
    // folder that is some process's current one, so the test has to leave it again.
    const ScopeExit goBack([folder = std::filesystem::current_path()] { SetCurrentDirectoryW(folder.c_str()); });
    std::filesystem::current_path(m_folder.Path().c_str());
    const String whole = std::exchange(m_settingsFile, L"settings.ini");
    CallsOnOpening();

    // Setting needs the full path, since the profile functions look for a bare file name in the
    // Windows folder.
    m_settingsFile = whole;
    EXPECT_NE(Setting(L"Dialog", L"Width"), L"(none)");
}

TEST_F(BrowseDialog, TakesOnlyTheColumnsFromTheProfile)
{
    m_settingsFile = L"";
    ReportView();
    Browse(Accept);
    // No control is kept here, so the next opening has to set up a new one.
    EXPECT_EQ(m_control.CountAlive(), 0);
    EXPECT_EQ(ProfileText(L"UserAutoSeq", L"FilterFileName"), L"f.stp");
    EXPECT_EQ(CallsOnOpening(), OpeningCalls() + L" 42(Attributes=" + std::wstring(600, L'c') + L";attributes=2;,-1)");
}

TEST_F(BrowseDialog, ComesBackWhereItWasLeftUnlessThatIsOffTheScreen)
{
    // The left edge lies 20 pixels off the screen, which still counts as a usable place.
    const CRect moved(-20, 30, 880, 630);
    CRect first;
    // The list copies the file's name before the first pass overwrites m_settingsFile.
    for (const String& settingsFile : {String(), String(m_settingsFile)})
    {
        m_settingsFile = settingsFile;
        Browse([&](HWND dialog) {
            first = PlaceOf(dialog);
            EXPECT_NEAR(first.Center().x, m_window.GetWindowRect().Center().x, 1);
            Place(dialog, moved);
            Cancel(dialog);
        });
        EXPECT_EQ(TakeStatus(), -3001);

        Browse([&](HWND dialog) {
            EXPECT_EQ(PlaceOf(dialog), moved);
            const CRect browser = m_control.Newest().GetWindowRect(), ok = PlaceOf(GetDlgItem(dialog, IDOK));
            EXPECT_NEAR(browser.right, moved.right, 20);
            EXPECT_NEAR(browser.bottom, ok.top, 20);
            EXPECT_NEAR(ok.bottom, moved.bottom, 20);
            PressKey(VK_RETURN);
        });
    }

    // The loop ended with the settings file in use, so this moves the place saved there. The
    // dialog then returns to its first size as well as its first position.
    WritePrivateProfileStringW(L"Dialog", L"PositionX", L"30000", m_settingsFile.c_str());
    Browse([&](HWND dialog) {
        EXPECT_EQ(PlaceOf(dialog), first);
        PressKey(VK_ESCAPE);
    });
}

TEST_F(BrowseDialog, DescribesTheStoreAndPassesOnRequestsForHelp)
{
    const auto user = [&](HWND dialog) {
        EXPECT_EQ(Exact(WindowText(dialog)), L"ATF(Test bench archive) : sample.store ,(1)");
        ClickItem(dialog, IDC_DIALOG_HELP);
        Variant helpId(10104);
        m_control.Newest().Fire(9, static_cast<VARIANT*>(&helpId));
        Accept(dialog);
    };
    Browse(user, L"");
    Browse(user, L"");
    // The second run reuses the control; if its events were connected twice, 10104 would appear
    // once more.
    EXPECT_EQ(m_helpIds, (std::vector{0, 10104, 0, 10104}));
}

TEST_F(BrowseDialog, RunsTheFileDialogForAControlThatWantsAFilterFile)
{
    const String file = MakeFile(L"filters\\mine.stp");
    const auto answerFileDialog = [&](const User& user) {
        // Has to exist before the event is fired, because Fire returns after the file dialog has
        // been closed.
        const ExpectedDialog fileDialog(L"Open", user);
        m_control.TakeCalls();
        m_control.Newest().Fire(11, true);
        return m_control.TakeCalls();
    };

    Browse([&](HWND dialog) {
        EXPECT_EQ(answerFileDialog([&](HWND open) { ChooseFile(open, file); }), Exact(L"46(&) 45(" + file + L")"));
        // Accepting without a choice gives the same file, so the file dialog starts from the
        // previous one.
        EXPECT_EQ(answerFileDialog(Accept), Exact(L"46(&) 45(" + file + L")"));
        EXPECT_EQ(answerFileDialog(Cancel), L"46(&) 45()");
        Accept(dialog);
    });
}

TEST_F(BrowseDialog, ReusesItsControlUntilAFileChangesOrTheHostClearsTheStore)
{
    EXPECT_TRUE(CreatesControl());
    EXPECT_FALSE(CreatesControl());
    for (const String& file : {m_settingsFile, m_browseFile})
    {
        // Touch moves the time back by an hour: a different time counts as a change, even an older
        // one.
        Touch(file);
        EXPECT_TRUE(CreatesControl());
        // The outdated control is released, not kept beside its successor.
        EXPECT_EQ(m_control.CountAlive(), 1);
    }

    // A missing browse file does not count as a change, nor does a settings file name that differs
    // only in case.
    DeleteFileW(m_browseFile.c_str());
    m_settingsFile = m_folder.Path(L"SETTINGS.INI");
    EXPECT_FALSE(CreatesControl());

    // Holds on to the old store, so that its control can be cleared without touching that of the
    // new store.
    const ComPtr<IRuntimeStore> first = std::exchange(m_store, OpenSampleStore());
    EXPECT_TRUE(CreatesControl());
    m_api.ClearCache(m_dialogs.get(), first.get(), &m_status);
    EXPECT_EQ(m_control.CountAlive(), 1);
    EXPECT_FALSE(CreatesControl());
}

TEST_F(BrowseDialog, KeepsTheTenControlsThatWereStoredLast)
{
    const auto createsFor = [&](int number) {
        m_settingsFile = m_folder.Path(FormatString(L"%d.ini", number));
        return CreatesControl();
    };
    for (int number = 0; number < 10; ++number)
        createsFor(number);

    // Reusing 0 stores it anew, which makes 1 the oldest. Number 10 then pushes out 1, while 0 and
    // 2 stay.
    EXPECT_FALSE(createsFor(0));
    EXPECT_TRUE(createsFor(10));
    EXPECT_EQ(m_control.CountAlive(), 10);
    EXPECT_FALSE(createsFor(0));
    EXPECT_FALSE(createsFor(2));
    EXPECT_TRUE(createsFor(1));
}

TEST_F(BrowseDialog, KeepsItsControlWhateverTheHostDoesMeanwhile)
{
    Browse(Accept);
    Browse([&](HWND outer) {
        const HWND shown = m_control.Newest().Handle();
        // The cached control is in use by the outer dialog, so the inner one gets its own, which
        // is gone once it closes.
        Browse(Accept, L"Inner");
        EXPECT_EQ(m_control.CountCreated(), 2);
        EXPECT_EQ(m_control.CountAlive(), 1);

        m_dialogs->ClearTreeNodeBrowserCache(m_store.get());
        // Clearing the cache must not take the control away from a dialog that is showing it.
        EXPECT_TRUE(IsChild(outer, shown) && IsWindowVisible(shown));
        Accept(outer);
    });
    EXPECT_EQ(TakeStatus(), 0);
}

} // namespace
