// The dialog over our own browse control, and so over the real browser.

#include "BrowseDialogTest.h"
#include "support/Clipboard.h"

#include "support/TestCache.h"

#include <fstream>

namespace
{

class BrowseControl : public BrowseDialogTest
{
protected:
    /// Opens the current row and goes to its first child, `levels` times.
    static void Descend(int levels)
    {
        for (int level = 0; level < levels; ++level)
        {
            PressKey(VK_RIGHT);
            PressKey(VK_DOWN);
        }
    }

    /// From the root past "Event" to "Test", and down to the measurement "Charge 1C".
    static void OpenFirstMeasurement()
    {
        PressKey(VK_HOME);
        Descend(1);
        PressKey(VK_DOWN);
        Descend(3);
    }

    /// Opens "Charge 1C" in the dialog's Properties tab and starts an edit of its "name" there.
    static void EditNameOfFirstMeasurement(HWND dialog)
    {
        OpenFirstMeasurement();
        {
            const ExpectedMenu menu(L"Properties");
            PressKey(VK_APPS);
        }
        const HWND grid = FindChildOfClass(dialog, L"OrvGrid");
        CRect client;
        GetClientRect(grid, &client);
        // The value of the first property, "id"; "name" is next.
        Click(ScreenPoint(grid, {client.Width() * 3 / 4, 26}));
        PressKey(VK_DOWN);
        PressKey(VK_F2);
    }

    /// The same way, if its branches are open already.
    static void WalkToFirstMeasurement()
    {
        PressKey(VK_HOME);
        for (int row = 0; row < 5; ++row)
            PressKey(VK_DOWN);
    }

    static HWND AttributeList(HWND dialog) { return FindChildOfClass(dialog, WC_LISTVIEWW); }
};

TEST_F(BrowseControl, GivesWhatIsHighlightedOrCheckedAndStartsWithoutItNextTime)
{
    const auto pick = [](HWND dialog) {
        OpenFirstMeasurement();
        PressKey(VK_DOWN);
        PressKey(VK_SPACE);
        WalkToFirstMeasurement();
        PressKey(VK_F1);
        Photograph(L"browse");
        Accept(dialog);
    };
    EXPECT_EQ(Browse(pick), L"Charge 1C,Discharge 2C");
    EXPECT_EQ(m_helpIds, std::vector{10100});

    EXPECT_EQ(Browse([](HWND) { PressKey(VK_RETURN); }), L"");

    // Only the dialog's own loop offers keys to its controls, so each Tab is left to that and judged once it is idle.
    std::optional<IdleTimer> tabbing;
    std::vector<String> stops;
    const auto tabToOk = [&](HWND dialog) {
        stops.push_back(WindowClassName(GetFocus()));
        if (stops.back() != WC_BUTTONW)
        {
            PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
            return;
        }
        tabbing.reset();
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
        PressKey(VK_SPACE);
    };
    const auto pickInOpenBranches = [&](HWND dialog) {
        WalkToFirstMeasurement();
        PressKey(VK_DOWN, {VK_SHIFT});
        Photograph(L"browse-reused");
        tabbing.emplace(std::bind_front(tabToOk, dialog));
    };
    EXPECT_EQ(Browse(pickInOpenBranches), L"Charge 1C,Discharge 2C");
    EXPECT_EQ(stops, (std::vector<String>{L"ORVTree", WC_TABCONTROLW, WC_LISTVIEWW, WC_BUTTONW}));
    EXPECT_EQ(TakeStatus(), 0);
}

// The dialog's keys go to the dialog manager once the browser has left them.
// The dialog's default button, and the browser's copy of what the tree selects, wait until the value is edited.
TEST_F(BrowseControl, LeavesEveryKeyToTheEditorOfAProperty)
{
    std::wstring copied;
    bool editorOpen = false, dialogOpen = false;
    // Each step queues keys for the dialog's own loop, and the next sees what that loop made of them.
    const std::vector<std::function<void()>> steps = {
        [] { QueueKey('C', {VK_CONTROL}); },
        [&] {
            copied = ClipboardText() + (ClipboardHas(L"HV ORV Address Beam Stream") ? L" and the instance" : L"");
            QueueKey(VK_RETURN);
        },
        [&] {
            editorOpen = WindowClassName(GetFocus()) == WC_EDITW;
            dialogOpen = IsWindowVisible(GetAncestor(GetFocus(), GA_ROOT));
            QueueKey(VK_RETURN);
        },
    };
    std::size_t next = 0;
    std::optional<IdleTimer> playing;

    const auto editName = [&](HWND dialog) {
        EditNameOfFirstMeasurement(dialog);
        EXPECT_EQ(Exact(WindowText(GetFocus())), L"Charge 1C");
        PressKey(VK_END);
        PressKey(VK_LEFT, {VK_SHIFT});
        PressKey(VK_LEFT, {VK_SHIFT});
        Photograph(L"browse-cell-editor");
        playing.emplace([&] {
            if (next < steps.size())
                steps[next++]();
        });
    };
    EXPECT_EQ(Browse(editName), L"Charge 1C");
    EXPECT_EQ(copied, L"1C");
    EXPECT_FALSE(editorOpen);
    EXPECT_TRUE(dialogOpen);
    OleSetClipboard(nullptr);
}

// In the dialog's own loop Esc, Tab and Enter end only the edit, and Ctrl+V changes nothing in a value that is only
// read; once no value is edited, Esc cancels the dialog.
TEST_F(BrowseControl, TheKeysThatEndAnEditOfAPropertyLeaveTheDialogOpen)
{
    const struct
    {
        WORD key;
        HeldKeys held;
    } keys[] = {{VK_ESCAPE, {}}, {VK_F2, {}},     {'V', {VK_CONTROL}}, {VK_TAB, {}},
                {VK_F2, {}},     {VK_RETURN, {}}, {VK_ESCAPE, {}}};
    std::vector<std::wstring> seen;
    std::size_t next = 0;
    std::optional<IdleTimer> playing;
    // Each key is queued for the dialog's loop, and the focus is looked at once the loop has handled it.
    const auto playNext = [&] {
        if (next > 0)
        {
            const HWND focus = GetFocus();
            seen.push_back(WindowClassName(focus) == WC_EDITW ? L"editor " + Exact(WindowText(focus))
                                                              : Exact(WindowClassName(focus)));
        }
        if (next < std::size(keys))
        {
            QueueKey(keys[next].key, keys[next].held);
            ++next;
        }
    };
    const auto editName = [&](HWND dialog) {
        EditNameOfFirstMeasurement(dialog);
        PutOnClipboard(L"pasted");
        playing.emplace(playNext);
    };
    EXPECT_EQ(Browse(editName), L"(none)");
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"OrvGrid", L"editor Charge 1C", L"editor Charge 1C", L"OrvGrid",
                                               L"editor Charge 1C", L"OrvGrid"}));
    OleSetClipboard(nullptr);
}

TEST_F(BrowseControl, EnterPagesOnAtContinueAndAcceptsElsewhere)
{
    const auto pageOn = [](HWND) {
        PressKey(VK_HOME);
        Descend(1);
        PressKey(VK_RIGHT);
        PressKey(VK_END);
        PressKey(VK_UP);
        PressKey(VK_RETURN);
        Photograph(L"browse-paged");
        PressKey(VK_RETURN);
    };
    // The events are not what the dialog picks.
    EXPECT_EQ(Browse(pageOn), L"");
    EXPECT_EQ(TakeStatus(), 0);
    EXPECT_EQ(Setting(L"Browser", L"FirstVisible"), L"tree1#(root#(Event#(Event 101#(#)#)#)#)tree2#(#)");
}

TEST_F(BrowseControl, RestoresBranchesAndColumnsInANewBrowser)
{
    static constexpr int kWidth = 150;
    Browse([](HWND dialog) {
        OpenFirstMeasurement();
        ListView_SetColumnWidth(AttributeList(dialog), 1, kWidth);
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(TakeStatus(), -3001);
    m_dialogs->ClearTreeNodeBrowserCache(m_store.get());

    const auto user = [](HWND dialog) {
        Photograph(L"browse-restored");
        EXPECT_EQ(ListView_GetColumnWidth(AttributeList(dialog), 1), kWidth);
        WalkToFirstMeasurement();
        Accept(dialog);
    };
    EXPECT_EQ(Browse(user), L"Charge 1C");
}

TEST_F(BrowseControl, TakesItsSwitchesFromTheSettingsFile)
{
    WritePrivateProfileStringW(L"Browser", L"ShowValInfo", L"1", m_settingsFile.c_str());
    WritePrivateProfileStringW(L"Browser", L"Properties", L"MaxData=25;other=1;attributes", m_settingsFile.c_str());
    Browse(Accept);

    EXPECT_EQ(Setting(L"Browser", L"ShowMetaInfo") + Setting(L"Browser", L"ShowTypeInfo") +
                  Setting(L"Browser", L"ShowValInfo") + Setting(L"Browser", L"FilterActive"),
              L"0010");
    EXPECT_NE(Setting(L"Browser", L"Properties").find(L";maxdata=25;"), std::wstring::npos);
}

TEST_F(BrowseControl, RefusesAFileThatIsNoBrowseConfiguration)
{
    m_browseFile = MakeFile(L"empty.browse");
    EXPECT_EQ(Browse(Accept), L"(none)");
    EXPECT_EQ(TakeStatus(), -4113);
}

TEST_F(BrowseControl, LetsGoOfTheStoreWhenTheCacheIsCleared)
{
    Browse([](HWND dialog) {
        OpenFirstMeasurement();
        Accept(dialog);
    });
    m_api.ClearCache(m_dialogs.get(), m_store.get(), &m_status);

    const long dataSource = std::exchange(m_store, OpenSampleStore())->GetDataSource();
    EXPECT_FALSE(TestEnvironment()->FindStore(dataSource));
}

/// The check is the exit code of this process.
class BrowserLeftInTheCache : public BrowseDialogTest
{
    void TearDown() override {}
};

TEST_F(BrowserLeftInTheCache, DoesNotHarmTheEndOfTheHost)
{
    EXPECT_EQ(Browse(Accept), L"");
}

} // namespace

TEST_F(BrowseControl, OpenBranchesWhoseNamesHoldTheEscapesComeBackFromTheSettingsFile)
{
    m_store = MakeStore(MakeCache(LR"(
        entity "T#x" { id: int64  name: string  parts: ref[] (Part) }
        entity "50%" { id: int64  name: string  parts: ref[] (Part) }
        entity Part { id: int64  name: string  hash: ref ("T#x") inverse parts  percent: ref ("50%") inverse parts }
        "T#x"@1 { name = a }  "50%"@1 { name = c }  Part@1 { name = p  hash = @1 }  Part@2 { name = r  percent = @1 })"));
    m_browseFile = MakeFile(L"escapes.browse");
    std::ofstream(m_browseFile.c_str()) << BrowseFile(
        R"(browseroot@1 { name = "T#x"  browsetype = Entity  browsechildren = @1 }
browseroot@2 { name = "50%"  browsetype = Entity  browsechildren = @1 }
browseelement@1 { name = parts  browsetype = RelAttribute }
)",
        "Part", "Parts");
    // As earlier versions wrote them, with the file's own "%25" around: "#" was "%23" and "%" stood for itself.
    WritePrivateProfileStringW(L"Browser", L"OpenBranches", L"tree1#(root#(T%2523x 1#)#(50%25 1#)#)tree2#(#)",
                               m_settingsFile.c_str());
    Browse(Accept);
    EXPECT_EQ(Setting(L"Browser", L"OpenBranches"), L"tree1#(root#(T%2523x 1#)#(50%2525 1#)#)tree2#(#)");

    m_dialogs->ClearTreeNodeBrowserCache(m_store.get());
    Browse(Accept);
    EXPECT_EQ(Setting(L"Browser", L"OpenBranches"), L"tree1#(root#(T%2523x 1#)#(50%2525 1#)#)tree2#(#)");
}

TEST_F(BrowseControl, OpenBranchesOfInstancesWithAwkwardNamesComeBackFromTheSettingsFileEachTime)
{
    // No type and no ids: the tests are remembered by their names.
    m_store = MakeStore(MakeCache(LR"(
        entity Test { name: string  runs: ref[] (Run) inverse test }
        entity Run { name: string  test: ref (Test) }
        Test@1 { name = "a\rb" }  Test@2 { name = "x&y<z" }  Test@3 { name = "%25" }  Test@4 { name = "a;b=c" }
        Test@5 { name = "\ud800" }  Test@6 { name = "q" }
        Run@1 { name = r1  test = @1 }  Run@2 { name = r2  test = @2 }  Run@3 { name = r3  test = @3 }
        Run@4 { name = r4  test = @4 }  Run@5 { name = r5  test = @5 }  Run@6 { name = r6  test = @6 })"));
    m_browseFile = MakeFile(L"tests.browse");
    std::ofstream(m_browseFile.c_str()) << BrowseFile(
        R"(browseroot@1 { name = Test  browsetype = Entity  browsechildren = @1 }
browseelement@1 { name = runs  browsetype = RelAttribute }
)",
        "Run", "Runs");
    // The texts of the control's settings, as XML holds them, with "%", ";" and "=" escaped: "%" is "%25" in the
    // branch's key and again in the file, and a surrogate without its partner, which XML cannot hold, is U+E000 and its
    // four digits.
    const std::wstring branches = L"tree1#(root#(a&#xD%3Bb#)#(x&amp%3By&lt%3Bz#)#(%252525#)#(a%3Bb%3Dc#)#(\xE000"
                                  L"D800#)#(q#)#)tree2#(#)";
    // In UTF-16, as the dialog makes the file, so that it holds every character.
    const std::wstring file = L"\xFEFF[Browser]\r\nShowMetaInfo=0\r\nOpenBranches=" + branches + L"\r\n";
    std::ofstream(m_settingsFile.c_str(), std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size() * sizeof(wchar_t)));
    for (int round = 1; round <= 3; ++round)
    {
        m_dialogs->ClearTreeNodeBrowserCache(m_store.get());
        Browse(Accept);
        EXPECT_EQ(Setting(L"Browser", L"OpenBranches"), branches) << "round " << round;
    }
}

TEST_F(BrowseControl, OkInTheFilterDialogWithTheFilterOffKeepsTheFilterFileEachTimeTheDialogIsShown)
{
    m_store = MakeStore(MakeCache(LR"(
        entity Other { name: string }
        entity Item { name: string  i32: int32 }
        Other@1 { name = o }  Item@1 { name = a  i32 = 5 }  Item@2 { name = b  i32 = -1 })"));
    m_browseFile = MakeFile(L"items.browse");
    std::ofstream(m_browseFile.c_str()) << BrowseFile(
        R"(browseroot@1 { name = Item  browsetype = Entity  browseoptions = LIST_TYPE }
)",
        "Item", "Items");
    const String filterFile = MakeFile(L"items.stp");
    const std::string filters = "filters\n\nfilter Other {\n    name = string \"o\"\n}\n\n"
                                "filter Item {\n    i32 > int32 0\n}\n\nend\n";
    std::ofstream(filterFile.c_str(), std::ios::binary) << filters;
    WritePrivateProfileStringW(L"Browser", L"FilterFileName", filterFile.c_str(), m_settingsFile.c_str());
    WritePrivateProfileStringW(L"Browser", L"FilterActive", L"0", m_settingsFile.c_str());
    const auto read = [&] {
        std::ifstream in(filterFile.c_str(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The dialog keeps its browser, and opens the store in it again each time.
    for (int round = 1; round <= 3; ++round)
    {
        Browse([](HWND dialog) {
            PressKey(VK_HOME);
            {
                const ExpectedDialog filter(L"Set filter parameters", Accept);
                const ExpectedMenu menu(L"Filter...");
                PressKey(VK_APPS);
            }
            Accept(dialog);
        });
        EXPECT_EQ(read(), filters) << "round " << round;
        WritePrivateProfileStringW(L"Browser", L"FilterActive", L"0", m_settingsFile.c_str());
    }
}
