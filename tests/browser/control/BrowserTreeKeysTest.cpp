#include "browser/control/HostedBrowser.h"

namespace
{

namespace Event = BrowserEvent;

/// The element that the latest `FocusChanged` reported; "" when there was none.
std::wstring Focused(AtlHost& host)
{
    const auto events = host.Events().Of(Event::FocusChanged);
    if (events.empty())
        return {};
    return NameOf(events.back().arguments[0].pdispVal);
}

class BrowserTreeKeys : public testing::Test, protected HostedBrowser
{
protected:
    BrowserTreeKeys() { OpenMeasurements(); }

    std::wstring Focused() { return ::Focused(host); }
};

TEST_F(BrowserTreeKeys, RightGoesIntoAnOpenBranchAndOpensAShutOne)
{
    Click(LabelOf(kRoot));
    host.Events().Clear();
    PressKey(VK_RIGHT);
    EXPECT_EQ(Focused(), L"Brake");
    PressKey(VK_RIGHT);
    EXPECT_EQ(Focused(), L"Cold");

    Click(LabelOf(kEngine));
    host.Events().Clear();
    PressKey(VK_RIGHT);
    EXPECT_EQ(Focused(), L"");
    PressKey(VK_RIGHT);
    EXPECT_EQ(Focused(), L"Idle");
    EXPECT_EQ(WalkRows(), L"Brake Cold Hot Engine Idle");
}

TEST_F(BrowserTreeKeys, CtrlSpaceTogglesTheSelectionAndLeavesTheMarks)
{
    Click(LabelOf(kCold));
    Click(LabelOf(kHot), {VK_SHIFT});
    PressKey(VK_SPACE);
    ASSERT_EQ(NamesIn(Marked()), L"Cold Hot");
    host.Events().Clear();

    PressKey(VK_SPACE, {VK_CONTROL});
    EXPECT_EQ(NamesIn(Selected()), L"Cold");
    EXPECT_EQ(NamesIn(Marked()), L"Cold Hot");
    PressKey(VK_SPACE, {VK_CONTROL});
    EXPECT_EQ(NamesIn(Selected()), L"Cold Hot");
    EXPECT_EQ(NamesIn(Marked()), L"Cold Hot");
    EXPECT_TRUE(host.Events().Of(Event::MarkingChanged).empty());
    EXPECT_EQ(host.Events().Of(Event::SelectionChanged).size(), 2u);

    PressKey(VK_SPACE);
    EXPECT_EQ(NamesIn(Marked()), L"");
}

// A form host offers each key to the control first, and gives what it leaves to the dialog manager.
TEST_F(BrowserTreeKeys, TakesTheKeysItActsOnAndLeavesTheRestToTheHost)
{
    host.PassKeysToDialogManager();
    Click(LabelOf(kCold));
    const std::tuple<WORD, HeldKeys, bool> keys[] = {
        {VK_SPACE, {}, true},    {VK_SPACE, {VK_CONTROL}, true},
        {VK_DOWN, {}, true},     {VK_RETURN, {}, false},
        {VK_ESCAPE, {}, false},  {VK_F2, {}, false},
        {VK_SUBTRACT, {}, true}, {VK_ADD, {}, true},
        {VK_BACK, {}, true},
    };
    const auto countLeft = [&](WORD key) { return std::ranges::count(host.KeysLeft(), key); };
    for (const auto& [key, held, taken] : keys)
    {
        const auto before = countLeft(key);
        PressKey(key, held);
        EXPECT_EQ(countLeft(key), before + (taken ? 0 : 1)) << key;
    }
    EXPECT_EQ(NamesIn(Marked()), L"Cold");
    EXPECT_EQ(Focused(), L"Brake");
    EXPECT_EQ(host.HostCommands(), (std::vector<UINT>{IDOK, IDCANCEL}));

    Click(ListRow(0));
    PressKey(VK_SPACE);
    EXPECT_EQ(countLeft(VK_SPACE), 0);
    EXPECT_EQ(NamesIn(Marked()), L"");
}

TEST_F(BrowserTreeKeys, AClosedControlTakesNoKeyFromAHostThatStillAsks)
{
    const auto active = host.As<IOleInPlaceActiveObject>();
    const HWND tree = WindowOf(Pane::UpperTree);
    host.CloseControl();
    for (const WPARAM key : {VK_SPACE, VK_DOWN, VK_TAB})
    {
        MSG message{.hwnd = tree, .message = WM_KEYDOWN, .wParam = key};
        EXPECT_EQ(active->TranslateAccelerator(&message), S_FALSE) << key;
    }
}

/// The root shows the tests ten at a time, sorted as the store holds them: "Brake", "Engine", "Run 03" to "Run 30". So
/// the number of a run is its row.
/// The second parameter makes the host give the keys that the control leaves to the dialog manager.
class BrowserTreePaging : public testing::TestWithParam<std::tuple<const char*, bool>>, protected HostedBrowser
{
protected:
    static constexpr int kPageSize = 10;

    BrowserTreePaging()
    {
        host.PassKeysToDialogManager(std::get<1>(GetParam()));
        ToEntityDa& tests = *cache->GetEntityByName(L"Test");
        for (int number = 3; number <= 30; ++number)
            EXPECT_EQ(tests.CreateInstance()->SetVal(L"name", FormatString(L"Run %02d", number)), DataCache::eOkDa);
        BrowseTree()->put_MaxDataActive(1);
        BrowseTree()->put_MaxData(kPageSize);
    }

    SCROLLINFO ScrollState() const
    {
        SCROLLINFO state{.cbSize = sizeof state, .fMask = SIF_ALL};
        GetScrollInfo(WindowOf(Pane::UpperTree), SB_VERT, &state);
        return state;
    }

    /// Goes to the last row, "Continue...", and pages on there as the parameter says. Forgets the events before.
    void PageOn()
    {
        PressKey(VK_END);
        host.Events().Clear();
        const std::string way = Way();
        if (way == "space")
            PressKey(VK_SPACE);
        else if (way == "enter")
            PressKey(VK_RETURN);
        else
            Click(LabelOf(ScrollState().nMax - ScrollState().nPos));
    }

    static std::string Way() { return std::get<0>(GetParam()); }

    /// What the current row is, as the host hears it with a key.
    std::wstring Current()
    {
        PressKey(VK_F5);
        return NameOf(Last(Event::ElementKeyPressed)[0].pdispVal);
    }

    bool IsInView(int row) const
    {
        const SCROLLINFO state = ScrollState();
        return row >= state.nPos && row < state.nPos + static_cast<int>(state.nPage);
    }
};

TEST_P(BrowserTreePaging, TheFirstInstanceOfTheNewPageBecomesCurrentAndIsShown)
{
    ASSERT_EQ(Open(), S_OK);
    Click(ButtonOf(kRoot, 0));
    Click(LabelOf(kRoot));

    PageOn();
    EXPECT_EQ(Focused(host), L"Run 11");
    EXPECT_EQ(Current(), L"Run 11");
    EXPECT_TRUE(IsInView(11));

    PageOn();
    EXPECT_EQ(Focused(host), L"Run 21");
    EXPECT_EQ(Current(), L"Run 21");
    EXPECT_TRUE(IsInView(21));
    EXPECT_EQ(ScrollState().nMax, 31);
    const std::string way = Way() + (std::get<1>(GetParam()) ? "-dialog-manager" : "");
    Photograph((L"browser-tree-paged-" + std::wstring(way.begin(), way.end())).c_str());

    // The last page is short, and ends the branch.
    PageOn();
    EXPECT_EQ(Focused(host), L"Run 30");
    EXPECT_EQ(Current(), L"Run 30");
    EXPECT_EQ(ScrollState().nMax, 30);
    EXPECT_EQ(host.HostCommands(), std::vector<UINT>{});

    // The property list follows the focus, and names what it shows when the host is asked for its menu.
    const HWND strip = FindChildOfClass(host.Handle(), WC_TABCONTROLW);
    CRect properties;
    ASSERT_TRUE(TabCtrl_GetItemRect(strip, 2, &properties));
    Click(ScreenPoint(strip, properties.Center()));
    Photograph((L"browser-tree-paged-properties-" + std::wstring(way.begin(), way.end())).c_str());
    const ExpectedMenu menu;
    RightClick(ScreenPoint(WindowOf(Pane::PropertyList), {30, 30}));
    EXPECT_EQ(NameOf(Last(Event::ShowingContextMenu)[0].pdispVal), L"Run 30");
}

// The page is loaded from inside the key or the click, and the control has to come back from it alone.
TEST_P(BrowserTreePaging, AHostMayLetGoOfTheControlWhenItHearsOfTheNewPage)
{
    std::vector<DISPID> events{Event::FocusChanged};
    if (Way() != "click")
        events.push_back(Event::ElementKeyPressed);
    for (const DISPID event : events)
    {
        HostedBrowser careless;
        careless.host.PassKeysToDialogManager(std::get<1>(GetParam()));
        AddInstances(*careless.cache->GetEntityByName(L"Test"), 20, L"Run ");
        careless.BrowseTree()->put_MaxDataActive(1);
        careless.BrowseTree()->put_MaxData(kPageSize);
        ASSERT_EQ(careless.Open(), S_OK);
        Click(careless.ButtonOf(kRoot, 0));
        Click(careless.LabelOf(kRoot));
        PressKey(VK_END);

        const HWND tree = careless.WindowOf(Pane::UpperTree);
        SCROLLINFO state{.cbSize = sizeof state, .fMask = SIF_ALL};
        GetScrollInfo(tree, SB_VERT, &state);
        // The "Continue..." node itself has no element.
        careless.host.Events().On(event, [&](const DispatchArguments& arguments) {
            if (event == Event::ElementKeyPressed || arguments.ToObject(0))
                careless.host.CloseControl();
        });
        if (Way() == "space")
            PressKey(VK_SPACE);
        else if (Way() == "enter")
            PressKey(VK_RETURN);
        else
            Click(careless.LabelOf(state.nMax - state.nPos));
        EXPECT_TRUE(PumpUntil([&] { return !IsWindow(tree); })) << event;
        EXPECT_EQ(careless.host.HostCommands(), std::vector<UINT>{}) << event;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, BrowserTreePaging,
                         testing::Combine(testing::Values("space", "enter", "click"), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_dialogManager" : "");
                         });

} // namespace
