/*
 * Sends keys, clicks, drags and commands to the two tree panes and compares what they report to
 * the host with the expected calls. The fixture records the calls as lines of text; TakeCalls
 * hands the record over and empties it, including calls that its prefix leaves out, so a check
 * sees only what followed the one before. With agrees set to false the host turns down what the
 * panes ask. Expected menus and dialogs have to be set up before the input that opens them, and a
 * dialog's callback runs while it is open.
 */
#include "TreePaneTest.h"

#include "base/ScopeExit.h"
#include "browser/panes/DropTarget.h"
#include "resources/browser/Ids.h"
#include "support/Input.h"
#include "support/Popups.h"
#include "support/Screen.h"

namespace
{

class InstTree : public TreePaneTest
{
protected:
    CPoint BelowTheItems() { return upper.ClientToScreen(CPoint(200, 180)); }

    static std::vector<ExpectedMenu::Item> UseMenu(CPoint at, const std::wstring& choice = {})
    {
        const ExpectedMenu menu(choice);
        RightClick(at);
        return menu.Items();
    }

    /// Each text, followed by "*" when it is checked and in brackets when it is disabled.
    static Texts Summary(const std::vector<ExpectedMenu::Item>& items)
    {
        Texts texts;
        for (const ExpectedMenu::Item& item : items)
            texts.push_back(item.enabled || item.id == 0 ? item.text + (item.checked ? L"*" : L"")
                                                         : L"[" + item.text + L"]");
        return texts;
    }
};

} // namespace

TEST_F(InstTree, KeysMarkExpandAndAreReported)
{
    AddNode(L"inner", &AddNode(L"a", &root));
    Open({L"Continue..."});
    Click(LabelOf(upper, 1));
    TakeCalls();

    PressKey(VK_SPACE);
    EXPECT_EQ(TakeCalls(), (Texts{L"mark on a", L"key a 32 in 1"}));

    // The multiply key, which expands a whole branch in a standard tree control, must not make the
    // host load anything.
    PressKey(VK_MULTIPLY);
    EXPECT_EQ(TakeCalls(L"load"), Texts{});
    PressKey(VK_RIGHT);
    EXPECT_EQ(TakeCalls(), (Texts{L"load a", L"key a 39 in 1"}));

    // The key is reported for a, the item that was current when it was pressed, although End then
    // moves on to the last row.
    PressKey(VK_END);
    EXPECT_EQ(TakeCalls(L"key"), Texts{L"key a 35 in 1"});
    // On the Continue... row the space bar fetches more instead of marking, and the key is
    // reported without a name.
    PressKey(VK_SPACE);
    EXPECT_EQ(TakeCalls(), (Texts{L"continue Continue...", L"key 32 in 1"}));

    PressKey(VK_F1);
    EXPECT_EQ(TakeCalls(L"help"), Texts{L"help 10100"});
}

TEST_F(InstTree, ClicksPageOnAndTheHostMayKeepABranchShut)
{
    AddNode(L"inner", &AddNode(L"a", &root));
    Open({L"Continue..."});
    Click(LabelOf(lower, 2));
    EXPECT_EQ(TakeCalls(L"continue"), Texts{L"continue Continue..."});

    // The refused double click leaves root, a and Continue... in place; an expanded a would add
    // inner as a fourth row.
    agrees = false;
    DoubleClick(LabelOf(upper, 1));
    EXPECT_EQ(TakeCalls(L"double"), Texts{L"double a"});
    EXPECT_EQ(upper.Items().RowCount(), 3);
}

TEST_F(InstTree, TheMenuFollowsTheOptionsAndThePlace)
{
    Open({L"a"});
    EXPECT_EQ(Summary(UseMenu(BelowTheItems())),
              (Texts{L"[Filter...]", L"[Activate filter]", L"-", L"Browser settings...", L"[Update branch]", L"Refresh",
                     L"-", L"[Properties]", L"Host's own"}));
    EXPECT_EQ(TakeCalls(), Texts{L"menu in 1"});

    trees->SetShowFilterMenu(false);
    config->SetShowTypeMenu(true);
    config->SetShowValueMenu(true);
    config->SetShowValueInfo(true);
    EXPECT_EQ(Summary(UseMenu(LabelOf(lower, 1))),
              (Texts{L"Type information", L"Value information*", L"-", L"Browser settings...", L"Update branch",
                     L"Refresh", L"-", L"Properties", L"Host's own"}));
    // The right click makes a current before the host is asked for the menu, so the commands act
    // on the item under the mouse.
    EXPECT_EQ(TakeCalls(), (Texts{L"focus a in 2", L"select a", L"menu a in 2"}));

    ExpectedMenu none;
    none.MayStayAway();
    agrees = false;
    // Here the host is asked and refuses. With the context menu off in the config it is not even
    // asked, which leaves a single call for two clicks.
    RightClick(BelowTheItems());
    config->SetEnableContextMenu(false);
    RightClick(BelowTheItems());
    EXPECT_FALSE(none.Appeared());
    EXPECT_EQ(TakeCalls(), Texts{L"menu in 1"});
}

TEST_F(InstTree, CommandsActOnTheCurrentItem)
{
    Open({L"a"});
    UseMenu(LabelOf(upper, 1), L"Host's own");
    EXPECT_EQ(TakeCalls().back(), L"point a 77 in 1");

    const std::pair<UINT, const wchar_t*> commands[] = {
        {10001, L"meta"},   {32775, L"filter"}, {32807, L"filter on"},    {32808, L"update a"},
        {32809, L"update"}, {32811, L"find"},   {40002, L"properties a"},
    };
    for (const auto& [id, call] : commands)
    {
        upper.SendMessage(WM_COMMAND, id);
        EXPECT_EQ(TakeCalls(), Texts{call});
    }

    // The command goes to the upper pane and the lower one gains the Type column: the setting is
    // shared by both.
    upper.SendMessage(WM_COMMAND, 32777);
    EXPECT_TRUE(config->GetShowTypeInfo().shown);
    EXPECT_EQ(lower.Columns().Heading(1), L"Type");
}

TEST_F(InstTree, TheSettingsDialogEditsThePaging)
{
    const ExpectedDialog dialog(L"Browser Settings", [&](HWND settings) {
        EXPECT_EQ(ItemText(settings, IDC_TREE_MAX_DATA), L"100");
        Photograph(L"browser-settings");
        ClickItem(settings, IDC_BROWSER_HELP);

        // A 0 is refused with a message box and the dialog stays open, since the steps after it
        // still type into the field.
        const ExpectedMessageBox refusal;
        TypeInto(settings, IDC_TREE_MAX_DATA, L"0");
        ClickItem(settings, IDOK);

        // The number has to be typed before the limit is switched off, which disables the field;
        // it is saved all the same.
        TypeInto(settings, IDC_TREE_MAX_DATA, L"2000000");
        ClickItem(settings, IDC_TREE_LIMIT_DATA);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(settings, IDC_TREE_MAX_DATA)));
        ClickItem(settings, IDOK);
    });
    upper.SendMessage(WM_COMMAND, ID_BROWSER_SETTINGS);

    EXPECT_EQ(TakeCalls(), Texts{L"help 10103"});
    EXPECT_FALSE(config->GetMaxData().active);
    EXPECT_EQ(config->GetMaxData().maxData, 2'000'000);

    // The largest number that the field takes shows all its digits, as the dialog opens and as it is typed.
    const auto showsAll = [](HWND field) {
        const HDC dc = GetDC(field);
        // Without the field's own font the width would be measured in the default font of the
        // device context.
        const HGDIOBJ before = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(field, WM_GETFONT, 0, 0)));
        SIZE text{};
        GetTextExtentPoint32W(dc, L"2147483647", 10, &text);
        SelectObject(dc, before);
        ReleaseDC(field, dc);
        RECT room{};
        SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
        // A scrolled field puts its first character left of the visible area, possibly at a
        // negative x, hence the cast to a signed short.
        const auto first = static_cast<short>(LOWORD(SendMessageW(field, EM_POSFROMCHAR, 0, 0)));
        return WindowText(field) == L"2147483647" && first >= room.left && text.cx <= room.right - room.left;
    };
    config->SetMaxDataActive(true);
    config->SetMaxData(2'147'483'647);
    const ExpectedDialog largest(L"Browser Settings", [&](HWND settings) {
        const HWND field = GetDlgItem(settings, IDC_TREE_MAX_DATA);
        EXPECT_TRUE(showsAll(field));
        Photograph(L"browser-settings-largest");
        TypeInto(settings, IDC_TREE_MAX_DATA, L"1");
        TypeInto(settings, IDC_TREE_MAX_DATA, L"2147483647");
        EXPECT_TRUE(showsAll(field));
        ClickItem(settings, IDOK);
    });
    upper.SendMessage(WM_COMMAND, ID_BROWSER_SETTINGS);
    EXPECT_TRUE(config->GetMaxData().active);
    EXPECT_EQ(config->GetMaxData().maxData, 2'147'483'647);
}

// The spin stops at 32767, though the field takes numbers up to 2147483647: from a number above, up changes nothing
// and down comes to 32767, by the arrows and by the keys. From 0 both come to 1.
TEST_F(InstTree, TheSpinNeverTakesATypedNumberDown)
{
    config->SetMaxDataActive(true);
    // Each 0 follows a 1000: a spin that counted on from its own last position, 1001, would give
    // 1002 or 1000 instead of 1.
    const struct
    {
        const wchar_t* typed;
        bool up;
        const wchar_t* after;
    } steps[] = {
        {L"1000", true, L"1001"},
        {L"0", true, L"1"},
        {L"1000", true, L"1001"},
        {L"0", false, L"1"},
        {L"2147483646", true, L"2147483646"},
        {L"2", false, L"1"},
        {L"32768", true, L"32768"},
        {L"32766", true, L"32767"},
        {L"32767", true, L"32767"},
        {L"2147483647", true, L"2147483647"},
        {L"40000", false, L"32767"},
        {L"2147483647", false, L"32767"},
        {L"32767", false, L"32766"},
        {L"1", false, L"1"},
    };
    const ExpectedDialog dialog(L"Browser Settings", [&](HWND settings) {
        const HWND spin = GetDlgItem(settings, IDC_TREE_MAX_DATA_SPIN);
        CRect arrows;
        GetClientRect(spin, &arrows);
        for (const auto& [typed, up, after] : steps)
        {
            TypeInto(settings, IDC_TREE_MAX_DATA, typed);
            // A quarter of the height hits the up arrow, three quarters the down arrow.
            Click(ScreenPoint(spin, {arrows.Width() / 2, up ? arrows.Height() / 4 : arrows.Height() * 3 / 4}));
            EXPECT_EQ(ItemText(settings, IDC_TREE_MAX_DATA), after) << typed << (up ? L" up" : L" down");
            TypeInto(settings, IDC_TREE_MAX_DATA, typed);
            PressKey(up ? VK_UP : VK_DOWN);
            EXPECT_EQ(ItemText(settings, IDC_TREE_MAX_DATA), after) << typed << (up ? L" key up" : L" key down");
        }
        Photograph(L"browser-settings-spin");
        ClickItem(settings, IDOK);
    });
    upper.SendMessage(WM_COMMAND, ID_BROWSER_SETTINGS);
    EXPECT_EQ(config->GetMaxData().maxData, 1);
}

TEST_F(InstTree, DragsStartAndEndOnItems)
{
    Open({L"a", L"b"});
    Drag(LabelOf(lower, 1), LabelOf(lower, 1) + CSize(40, 40));
    trees->SetEnableDragDrop(false);
    Drag(LabelOf(lower, 2), LabelOf(lower, 2) + CSize(40, 40));
    EXPECT_EQ(TakeCalls(L"drag"), Texts{L"drag in 1"});

    const auto target = MakeObject<CDropTarget>(*this, upper);
    const auto at = [](CPoint point) { return POINTL{point.x, point.y}; };
    DWORD effect = DROPEFFECT_MOVE;
    target->DragOver(0, at(BelowTheItems()), &effect);
    EXPECT_EQ(effect, DWORD{DROPEFFECT_COPY});
    target->DragOver(0, at(LabelOf(upper, 2)), &effect);
    // The drop goes to b, the item last dragged over, and not to the empty place where the mouse
    // is let go.
    target->Drop(nullptr, 0, at(BelowTheItems()), &effect);
    EXPECT_EQ(TakeCalls(), (Texts{L"over in 1", L"over b in 1", L"drop b in 1"}));
    EXPECT_EQ(effect, DWORD{DROPEFFECT_NONE});
    EXPECT_FALSE(upper.DropHighlight());

    // The drop target can outlive the panes, so a late call has to succeed without reaching the
    // host.
    DestroyPanes();
    EXPECT_EQ(target->DragOver(0, {}, &effect), S_OK);
    EXPECT_EQ(TakeCalls(), Texts{});
}

TEST_F(InstTree, ATipShowsACutNameAndPassesClicksOn)
{
    const std::wstring longName = std::wstring(120, L'x');
    Open({L"a", longName});
    const auto tip = [] {
        const HWND found = FindWindowW(L"ORVListTip", nullptr);
        return IsWindowVisible(found) ? found : nullptr;
    };

    MoveMouse(LabelOf(upper, 1));
    EXPECT_FALSE(tip());
    MoveMouse(LabelOf(upper, 2));
    ASSERT_TRUE(tip());
    EXPECT_EQ(WindowText(tip()), longName.c_str());
    Photograph(L"tree-tip");

    // This point lies on the tip, which covers the item, and the click still reaches the row
    // beneath.
    Click(LabelOf(upper, 2) + CSize(20, 0));
    EXPECT_EQ(Rows(upper, true), Texts{longName});
    MoveMouse(LabelOf(lower, 0));
    EXPECT_TRUE(PumpUntil([&] { return !tip(); }));
}

// The window stands where the fixture puts it: the texts of the upper tree start at x = 119, and its rows 2, 3 and 4
// take y = 118 to 136, 136 to 154 and 154 to 172. In this font an "x" and a "y" are 5 pixels wide, so 120 of them take
// 600. Over the item the tip's text lies on the item's, and the tip is the text and 3 pixels wide: a border and a
// margin on the left, a border on the right. It is moved into the work area, and cut where it is larger.
TEST_F(InstTree, ATipIsAsWideAsItsTextAndKeepsToTheWorkArea)
{
    const std::wstring sentence =
        L"Measurement of the left front axle at 120 km/h, second run, with new brake pads, cold tyres and wet road";
    const std::wstring names[] = {L"root", L"a", sentence, std::wstring(120, L'x'), std::wstring(250, L'y')};
    Open({names[1], names[2], names[3], names[4]});
    // A tip starts 2 pixels left of the text, at 119 - 2 = 117, and in row 3 it ends at 117 + 603
    // = 720. With the work area ending at 700 it moves left to 700 - 603 = 97; between 300 and 800
    // there is room for only 500, so it is cut. A top of 140 pushes the row's 136 down, a bottom
    // of 150 pulls it up to 132, and both together leave 10 pixels. Row 4 needs 250 * 5 + 3 = 1253
    // and so starts at 1280 - 1253 = 27.
    const struct
    {
        int row;
        RECT work;
        std::array<LONG, 4> tip;
    } cases[] = {
        {2, {0, 0, 1280, 1024}, {117, 118, 673, 136}},   {3, {0, 0, 1280, 1024}, {117, 136, 720, 154}},
        {3, {0, 0, 700, 1024}, {97, 136, 700, 154}},     {3, {300, 0, 800, 1024}, {300, 136, 800, 154}},
        {3, {0, 140, 1280, 1024}, {117, 140, 720, 158}}, {3, {0, 0, 1280, 150}, {117, 132, 720, 150}},
        {3, {0, 140, 1280, 150}, {117, 140, 720, 150}},  {4, {0, 0, 1280, 1024}, {27, 154, 1280, 172}},
        {4, {0, 0, 1000, 1024}, {0, 154, 1000, 172}},
    };

    RECT screenWork{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &screenWork, 0));
    // The work area belongs to the whole desktop, so it is put back even when an ASSERT leaves the
    // test early.
    const ScopeExit restore([&] { SystemParametersInfoW(SPI_SETWORKAREA, 0, &screenWork, 0); });
    // Each case is copied because SystemParametersInfoW takes the rectangle through a pointer to
    // non-const.
    for (auto [row, work, expected] : cases)
    {
        SCOPED_TRACE("row " + std::to_string(row) + " in " + std::to_string(work.left) + "," +
                     std::to_string(work.top) + "," + std::to_string(work.right) + "," + std::to_string(work.bottom));
        ASSERT_TRUE(SystemParametersInfoW(SPI_SETWORKAREA, 0, &work, 0));
        // Resting on the short name first takes the previous tip away, so the next one is placed
        // anew in this work area.
        MoveMouse(LabelOf(upper, 1));
        MoveMouse(LabelOf(upper, row));
        const HWND tip = FindWindowW(L"ORVListTip", nullptr);
        ASSERT_TRUE(IsWindowVisible(tip));
        EXPECT_EQ(WindowText(tip), names[row].c_str());
        RECT place{};
        GetWindowRect(tip, &place);
        EXPECT_EQ((std::array{place.left, place.top, place.right, place.bottom}), expected);
        if (row == 2)
        {
            // The text reaches the right border, as in a tip of the right width.
            RECT client{};
            GetClientRect(tip, &client);
            EXPECT_FALSE(Picture(tip).IsPlain(CRect(client.right - 4, 0, client.right, client.bottom)));
            Photograph(L"tree-tip-sentence");
        }
        if (row == 3 && work.top == 140 && work.bottom == 150)
            Photograph(L"tree-tip-cut");
    }
    Photograph(L"tree-tip-too-long");
}

TEST_F(InstTree, ATipWithASourceSpeaksForANameThatFits)
{
    Open({L"a", L"b"});
    // An empty text means that the source has nothing to say; b then gets no tip, as its name
    // fits.
    const auto describeA = [&](widgets::TreeItem item, int column) {
        return upper.GetItemText(item, column) == L"a" ? String(L"The first") : String();
    };
    ToListTip tip(upper, describeA);
    const auto rowAt = [&](int row) { return upper.HitTest(upper.ScreenToClient(LabelOf(upper, row))); };

    EXPECT_TRUE(tip.ShowTipFor(rowAt(1)));
    EXPECT_EQ(tip.GetText(), L"The first");
    EXPECT_FALSE(tip.ShowTipFor(rowAt(2)));
    EXPECT_FALSE(tip.IsWindowVisible());
}

namespace
{

class InstTreeUnderAHost : public InstTree, public testing::WithParamInterface<const char*>
{
};

} // namespace

TEST_P(InstTreeUnderAHost, ThePanesMayBeDestroyedInsideAnyEvent)
{
    Open({L"a", L"b"});
    const CPoint first = LabelOf(upper, 1);
    const CPoint second = LabelOf(upper, 2);
    // The callback runs inside the pane's event, so the pane's code goes on after its own window
    // is gone.
    onCall = [&](const std::wstring& call) {
        if (call.starts_with(String(GetParam()).view()))
            DestroyPanes();
    };

    // With the host refusing, no menu opens to wait for a choice.
    agrees = false;
    Click(first);
    Click(second, {VK_SHIFT});
    PressKey(VK_SPACE);
    DoubleClick(first);
    // Once the panes are gone, a right click would land on whatever lies under that point.
    if (trees)
        RightClick(first);
    EXPECT_FALSE(trees);
}

INSTANTIATE_TEST_SUITE_P(Events, InstTreeUnderAHost,
                         testing::Values("focus", "select", "mark", "key", "double", "menu"));
