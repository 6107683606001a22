/*
 * Checks the events that the browser control sends to its host, by driving the control with mouse
 * and keys and reading the recorded arguments. A handler set with On runs while the event is being
 * raised, so it can look at the control's state at that moment or answer through arguments passed
 * by reference; Last and CountOf look at the record afterwards. The position of an argument
 * differs from event to event.
 */
#include "browser/control/HostedBrowser.h"
#include "module/transfer/ClipboardFormats.h"

#include <runtime/Container.h>

namespace
{

namespace Event = BrowserEvent;

class BrowserEvents : public testing::Test, protected HostedBrowser
{
protected:
    BrowserEvents() { OpenMeasurements(); }
    // Runs before the base classes are torn down, and takes any data object that a test copied off
    // the clipboard.
    ~BrowserEvents() override { OleSetClipboard(nullptr); }

    std::size_t CountOf(Event::Id event) { return host.Events().Of(event).size(); }

    /// The types of the latest event's arguments.
    std::vector<VARTYPE> TypesOf(Event::Id event)
    {
        std::vector<VARTYPE> types;
        for (const Variant& argument : Last(event))
            types.push_back(argument.vt);
        return types;
    }
};

using Types = std::vector<VARTYPE>;

TEST_F(BrowserEvents, AClickMovesTheFocusAndThenTheSelection)
{
    std::wstring selectedInEvent;
    // Asking for the selection inside the handler shows that it is already up to date when the
    // event comes.
    host.Events().On(Event::SelectionChanged, [&](const DispatchArguments&) { selectedInEvent = NamesIn(Selected()); });

    Click(LabelOf(kCold));
    EXPECT_EQ(host.Events().Ids(), (std::vector<DISPID>{Event::FocusChanged, Event::SelectionChanged}));
    EXPECT_EQ(TypesOf(Event::FocusChanged), (Types{VT_DISPATCH, VT_UI4, VT_I4}));
    EXPECT_EQ(NameOf(Last(Event::FocusChanged)[0].pdispVal), L"Cold");
    EXPECT_EQ(selectedInEvent, L"Cold");

    Click(LabelOf(kHot), {VK_CONTROL});
    EXPECT_EQ(selectedInEvent, L"Cold Hot");
    EXPECT_EQ(CountOf(Event::SelectionChanged), 2u);
    Photograph(L"browser-selection");

    Click(ListRow(1));
    EXPECT_EQ(NameOf(Last(Event::FocusChanged)[0].pdispVal), L"Hot");
    EXPECT_EQ(Last(Event::FocusChanged)[2].lVal, eAttributeList);

    // The root stands for no element, so the event carries null and the selection ends up empty.
    // The lower tree reports the same component as the upper one.
    Click(LabelOf(kRoot, Pane::LowerTree));
    EXPECT_FALSE(Last(Event::FocusChanged)[0].pdispVal);
    EXPECT_EQ(Last(Event::FocusChanged)[2].lVal, eBrowseTree);
    EXPECT_EQ(selectedInEvent, L"");
}

TEST_F(BrowserEvents, MarkingIsReportedForEachInstance)
{
    Click(LabelOf(kCold));
    Click(LabelOf(kHot), {VK_SHIFT});
    // One key press marks both selected instances, and each gets an event of its own.
    PressKey(VK_SPACE);
    EXPECT_EQ(CountOf(Event::MarkingChanged), 2u);
    EXPECT_EQ(NamesIn(Marked()), L"Cold Hot");

    // A change that the host makes through the collection is reported too.
    Marked()->Remove(1);
    EXPECT_EQ(CountOf(Event::MarkingChanged), 3u);
}

TEST_F(BrowserEvents, TheHostMayKeepADoubleClickFromOpeningTheBranch)
{
    bool open = false;
    // Captures open by reference, so the assignment further down changes the answer. The flag
    // arrives as true; setting it to 0 keeps the branch closed.
    host.Events().On(Event::ElementDoubleClicked, [&](const DispatchArguments& arguments) {
        EXPECT_EQ(arguments[1].vt, VT_I4 | VT_BYREF);
        EXPECT_TRUE(arguments.ToBool(1));
        arguments.Set(1, long{open});
    });

    DoubleClick(LabelOf(kHot));
    EXPECT_EQ(NameOf(Last(Event::ElementDoubleClicked)[0].pdispVal), L"Hot");
    EXPECT_EQ(WalkRows(), L"Brake Cold Hot Engine");

    open = true;
    DoubleClick(LabelOf(kHot));
    EXPECT_EQ(WalkRows(), L"Brake Cold Hot Torque Engine");

    // The root is not reported, so the host has no say and its branch closes.
    DoubleClick(LabelOf(kRoot));
    EXPECT_EQ(CountOf(Event::ElementDoubleClicked), 0u);
    EXPECT_EQ(WalkRows(), L"");
}

TEST_F(BrowserEvents, KeysAndHelpAreReported)
{
    Click(LabelOf(kCold));
    PressKey(VK_F5);
    EXPECT_EQ(TypesOf(Event::ElementKeyPressed), (Types{VT_DISPATCH, VT_I2, VT_UI4, VT_I4}));
    EXPECT_EQ(NameOf(Last(Event::ElementKeyPressed)[0].pdispVal), L"Cold");
    EXPECT_EQ(Last(Event::ElementKeyPressed)[1].iVal, VK_F5);

    PressKey(VK_F1);
    EXPECT_EQ(CountOf(Event::HelpClicked), 1u);
    EXPECT_STREQ(Last(Event::HelpClicked)[0].bstrVal, L"10100");

    Click(ListRow(0));
    PressKey(VK_DELETE);
    EXPECT_EQ(Last(Event::ElementKeyPressed)[1].iVal, VK_DELETE);
    EXPECT_EQ(Last(Event::ElementKeyPressed)[3].lVal, eAttributeList);
}

TEST_F(BrowserEvents, TheHostAddsToTheMenuAndHearsOfItsOwnPoints)
{
    constexpr long kPlot = 7;
    host.Events().On(Event::ShowingContextMenu, [&](const DispatchArguments& arguments) {
        DispatchDriver(arguments.ToObject(1)).Call(L"Add", L"Plot", kPlot);
    });
    const auto choose = [&](const wchar_t* point, CPoint at) {
        const ExpectedMenu menu(point);
        RightClick(at);
    };
    // The component is argument 3 when the menu is shown but argument 2 when a point is chosen.
    const auto expectPlot = [&](const wchar_t* element, enumTreeNodeBrowserComponent component) {
        EXPECT_EQ(NameOf(Last(Event::ShowingContextMenu)[0].pdispVal), element);
        EXPECT_EQ(Last(Event::ShowingContextMenu)[3].lVal, component);
        const std::vector<Variant> chosen = Last(Event::ContextMenuPointSelected);
        EXPECT_EQ(NameOf(chosen[0].pdispVal), element);
        EXPECT_EQ(DispatchDriver(chosen[1].pdispVal).Get(L"ID").ToLong(), kPlot);
        EXPECT_EQ(chosen[2].lVal, component);
    };

    choose(L"Plot", LabelOf(kHot));
    expectPlot(L"Hot", eBrowseTree);
    Click(LabelOf(kCold));
    choose(L"Plot", ListRow(0));
    expectPlot(L"Cold", eAttributeList);

    // Properties is the control's own point, so the count stays at the 2 choices of Plot. It also
    // makes Hot the element of the property list, which the menu there then reports.
    choose(L"Properties", LabelOf(kHot));
    EXPECT_EQ(CountOf(Event::ContextMenuPointSelected), 2u);
    Photograph(L"browser-properties");
    choose(L"Plot", ScreenPoint(WindowOf(Pane::PropertyList), {30, 30}));
    expectPlot(L"Hot", ePropertyList);
}

TEST_F(BrowserEvents, TheHostMaySuppressTheMenu)
{
    // Lets the test go on without a menu; Appeared at the end then proves that none came.
    ExpectedMenu menu;
    menu.MayStayAway();
    host.Events().On(Event::ShowingContextMenu, [](const DispatchArguments& arguments) { arguments.Set(2, 0L); });
    RightClick(LabelOf(kRoot));
    EXPECT_EQ(TypesOf(Event::ShowingContextMenu), (Types{VT_DISPATCH, VT_DISPATCH, VT_I4, VT_I4}));
    EXPECT_FALSE(Last(Event::ShowingContextMenu)[0].pdispVal);

    // The handler's 0 stops the menu but not the event. This property stops the event as well, so
    // the count stays at 1.
    Control()->put_EnableContextMenu(0);
    RightClick(LabelOf(kRoot));
    EXPECT_EQ(CountOf(Event::ShowingContextMenu), 1u);
    EXPECT_FALSE(menu.Appeared());
}

TEST_F(BrowserEvents, CopyAndPasteGoThroughTheHost)
{
    // Adds a text item while the copy is being made, which is why the clipboard offers
    // CF_UNICODETEXT afterwards.
    host.Events().On(Event::Copy, [](const DispatchArguments& arguments) {
        const DispatchDriver items(arguments.ToObject(0));
        DispatchDriver(items.Call(L"Add", eText, L"Text").ToObject()).Put(L"Text", L"two runs");
    });
    Click(LabelOf(kCold));
    Click(LabelOf(kHot), {VK_SHIFT});
    PressKey('C', {VK_CONTROL});
    EXPECT_EQ(CountOf(Event::Copy), 1u);
    EXPECT_EQ(Last(Event::Copy)[1].lVal, eBrowseTree);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));

    // Both selected instances travel in the one item, not in an item each.
    const DispatchDriver first(DispatchDriver(Last(Event::Copy)[0].pdispVal).Call(L"Item", 1).ToObject());
    const auto instances = Query<IRuntimeContainer>(first.Get(L"InstList").value.punkVal);
    ASSERT_EQ(instances->Count(), 2);
    EXPECT_EQ(instances->Item(1), InstanceObject(store, L"Measurement", 2));

    PressKey('V', {VK_CONTROL});
    EXPECT_EQ(TypesOf(Event::Paste), (Types{VT_UNKNOWN, VT_DISPATCH, VT_I4}));
    EXPECT_TRUE(DataObjectHasKey(Query<IDataObject>(Last(Event::Paste)[0].punkVal).get()));
    EXPECT_EQ(NameOf(Last(Event::Paste)[1].pdispVal), L"Hot");

    // With nothing focused there is still an element.
    ASSERT_EQ(Open(), S_OK);
    PressKey('V', {VK_CONTROL});
    // The element has no instance and the name "?", so a paste handler has to check Instance
    // rather than the element pointer.
    EXPECT_FALSE(Read(Query<IORVElement>(Last(Event::Paste)[1].pdispVal), &IORVElement::get_Instance));
    EXPECT_EQ(NameOf(Last(Event::Paste)[1].pdispVal), L"?");
}

TEST_F(BrowserEvents, ADragIsDroppedOnlyWhereTheHostAcceptsIt)
{
    // The argument holds the effects allowed for the drag. It starts as copy and becomes link, so
    // DragOver must answer with link as well: an effect outside the allowed set drops nothing.
    host.Events().On(Event::Drag, [](const DispatchArguments& arguments) {
        EXPECT_EQ(arguments.ToLong(2), DROPEFFECT_COPY);
        arguments.Set(2, DWORD{DROPEFFECT_LINK});
    });
    host.Events().On(Event::DragOver, [](const DispatchArguments& arguments) {
        if (NameOf(arguments.ToObject(1).get()) == L"Engine")
            arguments.Set(3, DWORD{DROPEFFECT_LINK});
    });

    Drag(LabelOf(kCold), LabelOf(kRoot));
    EXPECT_EQ(TypesOf(Event::Drag), (Types{VT_DISPATCH, VT_UI4, VT_UI4, VT_I4}));
    EXPECT_EQ(TypesOf(Event::DragOver), (Types{VT_UNKNOWN, VT_DISPATCH, VT_UI4, VT_UI4, VT_I4, VT_I4}));
    EXPECT_EQ(CountOf(Event::Drop), 0u);

    Drag(LabelOf(kCold), LabelOf(kEngine));
    EXPECT_EQ(TypesOf(Event::Drop), (Types{VT_UNKNOWN, VT_DISPATCH, VT_UI4, VT_UI4, VT_I4}));
    EXPECT_TRUE(DataObjectHasKey(Query<IDataObject>(Last(Event::Drop)[0].punkVal).get()));
    EXPECT_EQ(NameOf(Last(Event::Drop)[1].pdispVal), L"Engine");

    // With the property off the drag does not start, so the count stays at the 2 earlier ones.
    Control()->put_EnableDragDrop(0);
    Drag(LabelOf(kCold), LabelOf(kEngine));
    EXPECT_EQ(CountOf(Event::Drag), 2u);
}

} // namespace
