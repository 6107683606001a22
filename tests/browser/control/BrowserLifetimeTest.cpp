/*
 * Checks who may outlive whom around the browser control: which objects a host can go on using
 * after the store is replaced or the control is closed, and whether the control bears a host that
 * acts from inside one of its events. Three tests run fixed sequences. The others are driven by
 * kOccasions, whose entries pair an event with the user action that causes it; BrowserReentrance
 * selects "Cold", connects a handler, performs the action and runs the test's reaction inside the
 * event.
 */
#include "browser/control/HostedBrowser.h"

namespace
{

namespace Event = BrowserEvent;
using Browser = IORVTreeNodeBrowser;

TEST(BrowserLifetime, WhatAHostKeepsOutlastsTheStoreAndTheControl)
{
    HostedBrowser browser;
    browser.OpenMeasurements();
    Click(browser.LabelOf(HostedBrowser::kCold));
    Click(browser.LabelOf(HostedBrowser::kHot), {VK_SHIFT});

    const ComPtr<ITNBBrowseTree> tree = browser.BrowseTree();
    const ComPtr<ITNBAttributeList> list = Read(browser.Control(), &Browser::get_AttributeList);
    const ComPtr<IORVElements> selected = browser.Selected();
    ComPtr<IORVElement> cold, hot;
    ASSERT_EQ(selected->Item(1, cold.put()), S_OK);
    ASSERT_EQ(selected->Item(2, hot.put()), S_OK);
    const DispatchDriver coldProperties(Read(cold, &IORVElement::get_Properties));
    const DispatchDriver coldName(coldProperties.Call(L"Item", L"name").ToObject());

    // Instance 1 is "Cold". The collection follows the view and drops it on the refresh, while the
    // element and the property that the host holds directly must still answer without their
    // instance.
    browser.cache->DeleteInstance(&InstanceOf(*browser.cache, L"Measurement", 1));
    ASSERT_EQ(browser.Control()->RefreshAll(), S_OK);
    EXPECT_EQ(NamesIn(selected), L"Hot");
    EXPECT_EQ(NameOf(cold.get()), L"?");
    EXPECT_EQ(coldName.Get(L"Value").ToText(), L"");

    // Another store takes the selection out of the kept collection, but an element of the earlier
    // store keeps its name.
    ASSERT_EQ(
        browser.Control()->OpenStore(MakeStore(MakeCache(kArchiveBody)).get(), Bstr(browser.browseFile.Path()).get()),
        S_OK);
    EXPECT_EQ(NamesIn(selected), L"");
    EXPECT_EQ(NameOf(hot.get()), L"Hot");

    const HWND window = browser.host.ControlWindow();
    browser.host.CloseControl();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(NameOf(hot.get()), L"Hot");
    // Removing needs the view and now fails, whereas the caption can still be written and read
    // through the kept list object.
    EXPECT_EQ(selected->Remove(1), E_FAIL);
    EXPECT_EQ(list->put_Caption(Bstr(L"Late").get()), S_OK);
    EXPECT_EQ(Read(list, &ITNBAttributeList::get_Caption), L"Late");
    for (const wchar_t* property : {L"CanSplit", L"SplitState", L"ShowTypeInfo", L"ShowValueInfo", L"ShowMetaInfo",
                                    L"RootName", L"Title", L"SortBehavior", L"MaxData", L"MaxDataActive"})
    {
        for (const int value : {0, 1})
            EXPECT_TRUE(DispatchDriver(tree).Put(property, value).Succeeded());
    }
}

TEST(BrowserLifetime, TheControlLetsGoOfItsStoreThoughItsPartsAreKept)
{
    HostedBrowser browser;
    // Release returns the count that is left, so the pair reads the count without changing it.
    const auto countReferences = [&] {
        browser.store->AddRef();
        return browser.store->Release();
    };
    const ULONG unopened = countReferences();

    browser.OpenMeasurements();
    Click(browser.LabelOf(HostedBrowser::kCold));
    const ComPtr<ITNBBrowseTree> tree = browser.BrowseTree();
    ASSERT_GT(countReferences(), unopened);

    // The recorded events go first, so that nothing their arguments may hold is counted against
    // the control. The tree object is still held when the count is taken.
    browser.host.Events().Clear();
    browser.host.CloseControl();
    EXPECT_EQ(countReferences(), unopened);
}

TEST(BrowserLifetime, TheViewMovesIntoANewContainer)
{
    // Held outside both containers, so that the control lives on when the first one goes.
    const ComPtr<IUnknown> control = NewControl(kBrowserProgId);
    {
        HostedBrowser first(control);
        first.BrowseTree()->put_ShowMetaInfo(0);
        first.OpenMeasurements();
        // As under a container that destroys its windows before it closes the control.
        DestroyWindow(first.host.ControlWindow());
    }
    EXPECT_EQ(HostedBrowser(control).WalkRows(), L"Brake Cold Hot Engine");
}

/// What makes the control fire an event, when "Cold" is selected.
struct Occasion
{
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters, digits or underscores.
    const char* name;
    Event::Id event;
    void (*cause)(HostedBrowser& browser);
};

void ClickHot(HostedBrowser& browser)
{
    Click(browser.LabelOf(HostedBrowser::kHot));
}

void ChooseHostsPoint(CPoint at)
{
    ExpectedMenu menu(L"Plot");
    // The reaction may take the store or the control away while the menu is about to be shown, and
    // then no menu need come up.
    menu.MayStayAway();
    RightClick(at);
}

void UseTreeMenu(HostedBrowser& browser)
{
    ChooseHostsPoint(browser.LabelOf(HostedBrowser::kHot));
}

void UseListMenu(HostedBrowser& browser)
{
    ChooseHostsPoint(browser.ListRow(0));
}

void DragToEngine(HostedBrowser& browser)
{
    Drag(browser.LabelOf(HostedBrowser::kCold), browser.LabelOf(HostedBrowser::kEngine));
}

void CopyAndPaste(HostedBrowser&)
{
    PressKey('C', {VK_CONTROL});
    PressKey('V', {VK_CONTROL});
}

void MarkBoth(HostedBrowser& browser)
{
    Click(browser.LabelOf(HostedBrowser::kHot), {VK_SHIFT});
    PressKey(VK_SPACE);
}

void UseList(HostedBrowser& browser)
{
    Click(browser.ListRow(0));
    PressKey(VK_SPACE);
}

void AskForHelpInDialog(const wchar_t* menuPoint, CPoint at)
{
    const ExpectedMenu menu(menuPoint);
    const ExpectedDialog dialog(L"", [](HWND window) {
        PressKey(VK_F1);
        // The reaction to the help event may already have closed the dialog together with the
        // control.
        if (IsWindowVisible(window))
            ClickItem(window, IDOK);
    });
    RightClick(at);
}

const Occasion kOccasions[] = {
    {"Focus", Event::FocusChanged, ClickHot},
    {"Selection", Event::SelectionChanged, ClickHot},
    {"Marking", Event::MarkingChanged, MarkBoth},
    {"DoubleClick", Event::ElementDoubleClicked,
     [](HostedBrowser& in) { DoubleClick(in.LabelOf(HostedBrowser::kHot)); }},
    {"Key", Event::ElementKeyPressed, [](HostedBrowser&) { PressKey(VK_RIGHT); }},
    {"Help", Event::HelpClicked, [](HostedBrowser&) { PressKey(VK_F1); }},
    {"Menu", Event::ShowingContextMenu, UseTreeMenu},
    {"MenuPoint", Event::ContextMenuPointSelected, UseTreeMenu},
    {"Drag", Event::Drag, DragToEngine},
    {"DragOver", Event::DragOver, DragToEngine},
    {"Drop", Event::Drop, DragToEngine},
    {"Copy", Event::Copy, CopyAndPaste},
    {"Paste", Event::Paste, CopyAndPaste},
    {"ListFocus", Event::FocusChanged, UseList},
    {"ListMarking", Event::MarkingChanged, UseList},
    {"ListKey", Event::ElementKeyPressed, UseList},
    {"ListMenu", Event::ShowingContextMenu, UseListMenu},
    {"ListMenuPoint", Event::ContextMenuPointSelected, UseListMenu},
    {"SettingsHelp", Event::HelpClicked,
     [](HostedBrowser& in) { AskForHelpInDialog(L"Browser settings...", in.LabelOf(0)); }},
    {"FilterHelp", Event::HelpClicked, [](HostedBrowser& in) { AskForHelpInDialog(L"Filter...", in.LabelOf(0)); }},
    {"SearchHelp", Event::HelpClicked, [](HostedBrowser& in) { AskForHelpInDialog(L"Find...", in.LabelOf(0)); }},
    {"ColumnsHelp", Event::HelpClicked, [](HostedBrowser& in) { AskForHelpInDialog(L"Attributes...", in.ListRow(0)); }},
};

class BrowserReentrance : public testing::TestWithParam<Occasion>, protected HostedBrowser
{
protected:
    // Takes the copied data off the clipboard while the browser still exists, since the base class
    // is destroyed after this body.
    ~BrowserReentrance() override { OleSetClipboard(nullptr); }

    /// Causes the event, and runs `reaction` inside it.
    void ReactWith(const std::function<void()>& reaction)
    {
        OpenMeasurements();
        Click(LabelOf(kCold));

        bool reacted = false;
        EventConnection connection;
        connection.Connect(host.Control().get(), [&](DISPID event, const DispatchArguments& arguments) {
            // Answered whichever event is awaited: "Plot" can be selected only if it was added
            // when the menu was announced, and a drop needs an effect that the drag over allowed.
            if (event == Event::ShowingContextMenu)
                DispatchDriver(arguments.ToObject(1)).Call(L"Add", L"Plot", 7);
            else if (event == Event::DragOver)
                arguments.Set(3, DWORD{DROPEFFECT_COPY});
            if (event != GetParam().event)
                return;
            // Disconnected first, because the reaction can cause further events, which must not
            // start it again.
            connection.Disconnect();
            reaction();
            reacted = true;
        });
        GetParam().cause(*this);
        EXPECT_TRUE(reacted);
        // With no block given, the whole process heap is checked, which can reveal damage that a
        // late access to a destroyed object left behind.
        EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
    }
};

TEST_P(BrowserReentrance, TheHostMayOpenAStoreOrRefreshAwayTheElement)
{
    ReactWith([&] { EXPECT_EQ(Open(), S_OK); });
    EXPECT_EQ(NamesIn(Selected()) + NamesIn(Marked()), L"");

    // ReactWith opens the store afresh, so the second round starts with "Cold" selected again.
    ReactWith([&] {
        for (const int id : {1, 2})
            cache->DeleteInstance(&InstanceOf(*cache, L"Measurement", id));
        EXPECT_EQ(Control()->RefreshAll(), S_OK);
    });
    EXPECT_EQ(NamesIn(Selected()) + NamesIn(Marked()), L"");
    EXPECT_TRUE(WalkRows().starts_with(L"Brake Engine"));
}

TEST_P(BrowserReentrance, TheHostMayReleaseTheControl)
{
    const HWND tree = WindowOf(Pane::UpperTree);
    ReactWith([&] { host.CloseControl(); });
    // Inside the event the window need not be destroyed at once, so messages are pumped until it
    // is gone.
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(tree); }));
}

INSTANTIATE_TEST_SUITE_P(InEvent, BrowserReentrance, testing::ValuesIn(kOccasions),
                         [](const auto& test) { return test.param.name; });

} // namespace
