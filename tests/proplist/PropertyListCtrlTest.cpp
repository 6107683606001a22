/*
 * Runs the property list as a control inside a test host and drives it as a container, a user and
 * a script would. The fixture shows one measurement; tests then send mouse and key input and check
 * the window's picture, the events the host recorded and the keys that were left to the host.
 * Calls go through the dispatch interface as well as the direct one, because the two report errors
 * differently. Modal menus and dialogs are met by expectation objects that are set up before the
 * call that opens them.
 */
#include "FakeElement.h"
#include "main/Text.h"
#include "support/AtlHost.h"
#include "support/Clipboard.h"
#include "support/Input.h"
#include "support/LateBound.h"
#include "support/Popups.h"
#include "support/Screen.h"
#include "support/Script.h"
#include "support/Stores.h"
#include "support/TestCache.h"

namespace
{

constexpr wchar_t kProgId[] = L"PORV.PropertyListCtrl.1";

// The recorder reports events by these numbers, so they have to equal the IDs under which the
// control fires them.
enum Event : DISPID
{
    kDrag = 6,
    kCopy = 8,
    kPaste = 9,
    kShowingContextMenu = 10,
    kContextMenuPointSelected = 11,
    kHelpClicked = 13,
};

class PropertyListCtrl : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Succeeded(m_host.Dispatch().Put(L"Instance", m_instance))); }
    // Empties the clipboard, so that a data object left there by a copy does not outlive the test.
    void TearDown() override { OleSetClipboard(nullptr); }

    /// In the first property, which is "id".
    CPoint FirstName() const { return ScreenPoint(m_host.ControlWindow(), {40, 26}); }

    // The order of these members matters: the list is fetched from the host and so comes after it,
    // and on destruction it is released before the host goes.
    ComPtr<IDataCacheInstance> m_instance = InstanceObject(OpenSampleStore(), L"Measurement", 1);
    AtlHost m_host{kProgId, {360, 260}};
    ComPtr<IORVPropertyList> m_list = m_host.As<IORVPropertyList>();
};

TEST_F(PropertyListCtrl, ShowsAnInstanceInTheHostsFontAndSize)
{
    Click(FirstName());
    // Rows are 17 pixels high, so 34 pixels further down is the third property, and the shift key
    // selects all three.
    Click(FirstName() + CSize(0, 34), {VK_SHIFT});
    Photograph(L"property-list");
    // A patch that has content while an instance is shown and must be of one colour once the
    // control is emptied at the end.
    const CRect middle(150, 80, 300, 120);
    const Picture before(m_host.ControlWindow());
    EXPECT_FALSE(before.IsPlain(middle));

    // The size is changed on the font object and not on the control, so the control has to notice
    // the change by itself.
    const DispatchDriver font(m_host.Dispatch().Get(L"Font").ToObject());
    EXPECT_TRUE(Succeeded(font.Put(L"Size", 18)));
    EXPECT_FALSE(Picture(m_host.ControlWindow()) == before);

    m_host.ResizeClient({500, 300});
    PumpMessages();
    Photograph(L"property-list-large");
    CRect grid;
    GetWindowRect(GetDlgItem(m_host.ControlWindow(), 42), &grid);
    EXPECT_EQ(grid.Size(), CSize(500, 300));

    // A null element empties the control, even though it was filled through the other property,
    // Instance.
    EXPECT_TRUE(Succeeded(m_host.Dispatch().Put(L"Element", nullptr)));
    EXPECT_TRUE(Picture(m_host.ControlWindow()).IsPlain(middle));
}

TEST_F(PropertyListCtrl, ShowsA64BitIntegerInAllItsDigits)
{
    // The value is 2^63 - 1, the largest int64. The nearest double is 9223372036854775808, so a
    // detour through double would show in the last digit.
    const ComPtr<IRuntimeStore> store =
        MakeStore(MakeCache(LR"(entity E { name: string  top: int64 }  E@1 { name = e  top = 9223372036854775807 })"));
    ASSERT_TRUE(Succeeded(m_host.Dispatch().Put(L"Instance", InstanceObject(store, L"E", 1))));
    // 200 pixels to the right is the value column and 17 down is the second property, top. F2 then
    // opens the cell editor, which takes the focus.
    Click(FirstName() + CSize(200, 17));
    PressKey(VK_F2);
    EXPECT_EQ(Exact(WindowText(GetFocus())), L"9223372036854775807");
    Photograph(L"property-list-control-int64");
}

TEST_F(PropertyListCtrl, AnObjectThatCannotBeShownFailsAndChangesNothing)
{
    const ComPtr<FakeElement> element = MakePump();
    // From here on get_Properties fails, so the element has the right type but cannot be shown.
    element->hasProperties = false;
    const DispatchDriver control = m_host.Dispatch();
    EXPECT_TRUE(Raised(control.Put(L"Instance", element), 255, L"The value of the Instance property must be Element."));
    EXPECT_TRUE(Raised(control.Put(L"Element", m_list), 255, L"The value of the Element property must be Element."));
    // An element whose properties cannot be fetched gives the same code on the direct way and
    // through the dispatch interface.
    EXPECT_EQ(m_list->put_Element(element.get()), E_UNEXPECTED);
    EXPECT_EQ(control.Put(L"Element", element).status, E_UNEXPECTED);

    // After four refused objects the instance from SetUp must still be the one shown.
    ComPtr<IUnknown> shown;
    EXPECT_EQ(m_list->get_Instance(shown.put()), S_OK);
    EXPECT_EQ(Query<IDataCacheInstance>(shown), m_instance);
}

TEST_F(PropertyListCtrl, BadSettingsAreRefusedOnBothWays)
{
    // The direct call gives a bare HRESULT; the dispatch call below raises a numbered error whose
    // text quotes the refused value.
    EXPECT_EQ(m_list->put_UserSettings(nullptr), E_POINTER);
    EXPECT_EQ(m_list->put_UserSettings(Bstr(L"<broken").get()), E_FAIL);
    EXPECT_TRUE(Raised(m_host.Dispatch().Put(L"UserSettings", L"<broken"), 209,
                       L"The text <broken is not a valid value for the property UserSettings."));
}

TEST_F(PropertyListCtrl, TheHostFillsOrSuppressesTheContextMenu)
{
    bool show = false;
    // The handler holds show by reference, so one handler serves both halves of the test. Argument
    // 1 is the menu to fill; argument 2 is a Boolean passed by reference, which arrives as true
    // and is overwritten.
    m_host.Events().On(kShowingContextMenu, [&](const DispatchArguments& arguments) {
        EXPECT_EQ(arguments[2].vt, VT_BYREF | VT_BOOL);
        EXPECT_TRUE(arguments.ToBool(2));
        EXPECT_TRUE(Succeeded(DispatchDriver(arguments.ToObject(1)).Call(L"Add", L"Look up", 7)));
        arguments.Set(2, show);
    });
    RightClick(FirstName());
    // With show false there is no menu, hence no event for a selected point.
    EXPECT_EQ(m_host.Events().Ids(), std::vector<DISPID>{kShowingContextMenu});

    show = true;
    const ExpectedMenu menu(L"Look up");
    RightClick(FirstName());
    const auto selected = m_host.Events().Of(kContextMenuPointSelected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(Exact(selected[0].arguments[0].bstrVal), L"id");
    // The ID is the 7 that the handler gave to Add, so the selected point is the one the host put
    // in.
    EXPECT_EQ(DispatchDriver(selected[0].arguments[1].pdispVal).Get(L"ID").ToLong(), 7);
}

TEST_F(PropertyListCtrl, KeysAndDragsBecomeEvents)
{
    // Without this the drag at the end would raise no event.
    m_list->put_EnableDragDrop(true);
    Click(FirstName());
    PressKey('C', {VK_CONTROL});
    PressKey('V', {VK_CONTROL});
    PressKey(VK_F1);
    Drag(FirstName(), FirstName() + CSize(0, 100));

    // The order is that of the input, and a key that raised a second event would break the
    // comparison. The arguments below are looked up by these positions.
    ASSERT_EQ(m_host.Events().Ids(), (std::vector<DISPID>{kCopy, kPaste, kHelpClicked, kDrag}));
    const std::vector<EventRecorder::Event>& events = m_host.Events().All();
    EXPECT_EQ(DispatchDriver(events[0].arguments[0].pdispVal).Get(L"Count").ToLong(), 1);
    EXPECT_TRUE(Query<IDataObject>(events[1].arguments[0].punkVal));
    EXPECT_EQ(Exact(events[1].arguments[1].bstrVal), L"id");
    EXPECT_EQ(Exact(events[2].arguments[0].bstrVal), L"VEXA_SEARCH_PROPERTY_WINDOW");
    EXPECT_EQ(events[3].arguments[1].ulVal, ULONG{MK_LBUTTON});
    EXPECT_EQ(events[3].arguments[2].ulVal, ULONG{DROPEFFECT_COPY});
}

// A form host offers each key to the control first, and gives what it leaves to the dialog manager.
TEST_F(PropertyListCtrl, KeepsTheKeysOfTheCellEditorFromTheHostAndFromItsRows)
{
    // Lets unused keys act as in a dialog, where Return becomes the command IDOK.
    m_host.PassKeysToDialogManager();
    Click(FirstName() + CSize(200, 0));
    PressKey(VK_F2);
    const HWND editor = GetFocus();
    ASSERT_EQ(WindowClassName(editor), WC_EDITW);
    EXPECT_EQ(m_host.KeysLeft(), std::vector<WPARAM>{});
    EXPECT_EQ(Exact(WindowText(editor)), L"1");

    // The editor's text is copied, not the row, and the value is only read.
    PressKey('C', {VK_CONTROL});
    EXPECT_EQ(ClipboardText(), L"1");
    // End removes the selection first. The clipboard holds "1", so a paste that got through would
    // make "11"; over a selected "1" it would go unnoticed.
    PressKey(VK_END);
    PressKey('V', {VK_CONTROL});
    EXPECT_EQ(Exact(WindowText(editor)), L"1");
    // Neither the copy nor the paste key may reach the rows, where each would have raised an
    // event.
    EXPECT_EQ(m_host.Events().Ids(), std::vector<DISPID>{});

    PressKey(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(editor));
    PressKey(VK_F2);
    PressKey(VK_RETURN);
    EXPECT_FALSE(IsWindowVisible(editor));
    // Escape and Return closed the editor, so they must not also act as the host's Cancel and OK.
    EXPECT_EQ(m_host.HostCommands(), std::vector<UINT>{});
    EXPECT_EQ(m_host.KeysLeft(), std::vector<WPARAM>{});

    // With no editor open the same key is left to the host and turns into IDOK.
    PressKey(VK_RETURN);
    EXPECT_EQ(m_host.KeysLeft(), std::vector<WPARAM>{VK_RETURN});
    EXPECT_EQ(m_host.HostCommands(), std::vector<UINT>{IDOK});
}

TEST_F(PropertyListCtrl, TheHostMayCloseItFromAnEvent)
{
    // Taken now, because the control is closed by the time the handle is needed.
    const HWND window = m_host.ControlWindow();
    // Gives up the test's own reference, so that it does not keep the control alive after the host
    // has closed it during the event.
    m_list.reset();
    m_host.Events().On(kShowingContextMenu, [&](const DispatchArguments& arguments) {
        DispatchDriver(arguments.ToObject(1)).Call(L"Add", L"Look up", 7);
        m_host.CloseControl();
    });
    ExpectedMenu menu;
    // The control may be gone before a menu opens, so both outcomes are accepted.
    menu.MayStayAway();
    RightClick(FirstName());
    // Messages are pumped until the window is gone, since it need not be destroyed by the time the
    // click returns.
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
}

TEST_F(PropertyListCtrl, DragAndDropIsSavedWithTheControl)
{
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.put()), S_OK);
    m_list->put_EnableDragDrop(true);
    ASSERT_EQ(Query<IPersistStreamInit>(m_list)->Save(stream.get(), TRUE), S_OK);
    // Save leaves the stream at its end, and Load reads from the current position.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);

    // A second object, created without a host or window, so the setting can have come from the
    // stream alone.
    ComPtr<IPersistStreamInit> loaded;
    ASSERT_EQ(CoCreateInstance(__uuidof(ORVPropertyList), nullptr, CLSCTX_INPROC_SERVER, IID_IPersistStreamInit,
                               loaded.put_void()),
              S_OK);
    ASSERT_EQ(loaded->Load(stream.get()), S_OK);
    EXPECT_TRUE(DispatchDriver(loaded).Get(L"EnableDragDrop").ToBool());
}

TEST_F(PropertyListCtrl, HasAnAboutBoxAndAPropertyPage)
{
    // The call does not return while the box is open, so the callback is what closes it, with OK.
    const ExpectedDialog about(L"About HV ORV Property List Control", [](HWND dialog) {
        Photograph(L"property-about");
        ClickItem(dialog, IDOK);
    });
    EXPECT_EQ(m_list->AboutBox(), S_OK);

    const ExpectedDialog pages(L"", [](HWND dialog) {
        Photograph(L"property-page");
        EXPECT_EQ(TabCtrl_GetItemCount(PropSheet_GetTabControl(dialog)), 1);
        ClickItem(dialog, IDOK);
    });
    EXPECT_EQ(m_host.As<IOleObject>()->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, m_host.Handle(), nullptr),
              S_OK);
}

TEST(PropertyListScript, AScriptUsesTheControlWithoutAWindow)
{
    // The script sees False as 0. Replacing "true" in the settings text turns display names off,
    // so the last line is 0 as well; True would have been printed as -1.
    EXPECT_EQ(RunScript(R"(
        Set list = CreateObject("PORV.PropertyListCtrl.1")
        WScript.Echo TypeName(list.UseDisplayNames) & " " & CInt(list.EnableDragDrop)
        list.UserSettings = Replace(list.UserSettings, "true", "false")
        list.Refresh
        WScript.Echo CStr(CInt(list.UseDisplayNames))
    )"),
              (ScriptOutput{"Boolean 0", "0"}));
}

} // namespace
