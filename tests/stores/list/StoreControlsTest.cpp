// What the Importlet manager and the data-store browser do alike, tried on both.

#include "../ListHost.h"

#include "main/Text.h"
#include "support/Input.h"
#include "support/LateBound.h"
#include "support/PrivateConfiguration.h"
#include "support/Screen.h"
#include "support/Script.h"

#include <winkit/Font.h>
#include <winkit/OleFont.h>

namespace
{

constexpr DISPID kDoubleClicked = 3;
constexpr DISPID kShowingContextMenu = 10;
constexpr DISPID kMenuPointSelected = 11;
constexpr DISPID kFocusChanged = 12;
constexpr DISPID kHelpClicked = 13;

struct ControlCase
{
    const char* testName;
    const wchar_t* progId;
    /// Entries that are stored as "d", "B", "a" and "it's"; the first is protected.
    const wchar_t* sections;
    const wchar_t* path;
    DISPID keyPressed;
    const wchar_t* helpId;
    const wchar_t* elementKind;
    const wchar_t* aboutTitle;
    const wchar_t* warning;
    const wchar_t* question;
    const wchar_t* refusal;
    /// The row that is current once the first row "a" is removed.
    const wchar_t* afterFirst;
};

void PrintTo(const ControlCase& control, std::ostream* stream)
{
    *stream << control.testName;
}

const ControlCase kControls[] = {
    {"Importlets", kImportletManager,
     L"[store_type]\nname = d\nprotected = 1\n[store_type]\nname = B\n[store_type]\nname = a\n[store_type]\nname = "
     L"it's\n",
     L"/#store_type", 15, L"VEXA_CONFIGIMPORTLET_DIALOG", L"ImportletElement",
     L"About HV ORV Importlet Manager Control", L"Importlet warning", L"Do you really want to remove the B Importlet?",
     L"Cannot delete the d Importlet.", L""},
    {"DataStores", kDataStoreBrowser,
     L"[store_type]\nname = T\n[store_definition]\nname = d\nprotected = 1\n[store_definition]\nname = B\n"
     L"[store_definition]\nname = a\n[store_definition]\nname = it's\n",
     L"/#store_definition", 14, L"VEXA_STORAGE_DATASTORE_DIALOG", L"DataStoreElement",
     L"About HV ORV Data Store Browser Control", L"Data store warning",
     L"Do you really want to remove the B data store?", L"Cannot delete the protected data storage d.", L"B"},
};

class StoreControls : public testing::TestWithParam<ControlCase>
{
protected:
    std::wstring Stored() const { return m_configuration.Names(GetParam().path); }

    /// Through the dual interface.
    HRESULT Delete() const
    {
        const auto manager = m_host.As<IORVImportletManager>();
        return manager ? manager->Delete() : m_host.As<IORVDataStoreBrowser>()->Delete();
    }

    /// As another program would.
    void RenameStored(std::wstring_view from, std::wstring_view to) const
    {
        std::wstring sections = GetParam().sections;
        m_configuration.Replace(sections.replace(sections.find(L"= " + Exact(from) + L"\n") + 2, from.size(), to));
    }

    PrivateConfiguration m_configuration{GetParam().sections};
    ListHost m_host{GetParam().progId};
};

INSTANTIATE_TEST_SUITE_P(Both, StoreControls, testing::ValuesIn(kControls),
                         [](const auto& control) { return control.param.testName; });

TEST_P(StoreControls, ListSortedAndSelectByName)
{
    EXPECT_EQ(m_host.Rows(), L"a,B,d,it's");
    EXPECT_EQ(m_host.Selected(), L"a");
    m_host.Dispatch().Call(L"SelectElement", L"b");
    EXPECT_EQ(TextOf(DispatchDriver(m_host.Dispatch().Get(L"FocusedElement").ToObject()), L"Name"), L"B");
    m_host.Dispatch().Call(L"SelectElement", L"unknown");
    EXPECT_EQ(m_host.Selected(), L"a");
}

TEST_P(StoreControls, ServeAScriptWithoutAWindow)
{
    const std::string progId = hv::qar::NarrowString(GetParam().progId).c_str();
    const ScriptOutput expected{"4 d B True False",
                                "d",
                                "B",
                                "a",
                                "it's",
                                "True",
                                "The index 5 does not correspond to an element of the collection."};
    EXPECT_EQ(RunScript("Set control = CreateObject(\"" + progId + "\")\n" + R"(
        Set all = control.Elements
        WScript.Echo all.Count, all(1).Name, control.Elements("b").Name, CStr(all.Exists("A")), CStr(all.Exists("z"))
        control.SelectElement "a"
        control.Delete
        control.Refresh
        WScript.Echo all(1).Name
        WScript.Echo all(2).Name
        position = 0
        For Each element In all
            position = position + 1
            If position > 2 Then WScript.Echo element.Name
        Next
        WScript.Echo CStr(control.FocusedElement Is Nothing)
        Set control = Nothing
        all(1).Visible = False
        On Error Resume Next
        all.Item 5
        WScript.Echo Err.Description
        On Error GoTo 0)"),
              expected);
}

TEST_P(StoreControls, ReportClicksAndKeys)
{
    m_host.Events().Clear();
    m_host.Choose(L"B");
    EXPECT_EQ(m_host.TakeEvents(kFocusChanged), L"B,0;");

    DoubleClick(m_host.LabelOf(L"d").Center());
    EXPECT_EQ(m_host.TakeEvents(kDoubleClicked), L"d;");

    PressKey(VK_DOWN);
    EXPECT_EQ(m_host.TakeEvents(GetParam().keyPressed), L"d,40,0;");
    EXPECT_EQ(m_host.Selected(), L"it's");
    PressKey(VK_F5, {VK_SHIFT});
    EXPECT_EQ(m_host.TakeEvents(GetParam().keyPressed), L"it's,16,4;it's,116,4;");

    PressKey(VK_F1);
    EXPECT_EQ(m_host.TakeEvents(kHelpClicked), Exact(GetParam().helpId) + L";");
}

TEST_P(StoreControls, ReportEachMoveOfTheFocusOnceAndNoFocusOnlyWhenNoneIsLeft)
{
    m_host.Choose(L"B");
    m_host.Events().Clear();
    const std::pair<WORD, const wchar_t*> moves[] = {
        {VK_DOWN, L"d,0;"}, {VK_DOWN, L"it's,0;"}, {VK_HOME, L"a,0;"}, {VK_END, L"it's,0;"}, {VK_UP, L"d,0;"},
    };
    for (const auto& [key, events] : moves)
    {
        PressKey(key);
        EXPECT_EQ(m_host.TakeEvents(kFocusChanged), events) << key;
    }

    // The first row has none before it to take over.
    m_host.Choose(L"a");
    m_host.Events().Clear();
    const ExpectedMessageBox question(IDOK);
    PressKey(VK_DELETE);
    const std::wstring after = GetParam().afterFirst;
    EXPECT_EQ(m_host.TakeEvents(kFocusChanged), (after.empty() ? L"-" : after) + L",0;");
}

// A form host offers each key to the control first, and gives what it leaves to the dialog manager.
TEST_P(StoreControls, TakeTheDeleteKeyAndLeaveEnterAndEscapeToTheHost)
{
    m_host.PassKeysToDialogManager();
    m_host.Choose(L"B");
    {
        const ExpectedMessageBox question(IDOK);
        PressKey(VK_DELETE);
    }
    EXPECT_EQ(Stored(), L"d,a,it's");
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(m_host.KeysLeft(), (std::vector<WPARAM>{VK_RETURN, VK_ESCAPE}));
    EXPECT_EQ(m_host.HostCommands(), (std::vector<UINT>{IDOK, IDCANCEL}));
}

// The list is emptied and filled again, or loses a row, but the host hears only where the focus is once that is done.
TEST_P(StoreControls, ReportTheFocusOnceWhenTheListIsRefilled)
{
    const auto refresh = [&] { m_host.Dispatch().Call(L"Refresh"); };
    const std::tuple<const wchar_t*, std::function<void()>, const wchar_t*> cases[] = {
        {L"B", refresh, L"B,0;"},
        {L"B", [&] { m_host.Dispatch().Put(L"LockUpdate", true), m_host.Dispatch().Put(L"LockUpdate", false); },
         L"B,0;"},
        {L"it's",
         [&] {
             const ExpectedMessageBox question(IDOK);
             m_host.UseMenu(L"it's", L"Remove");
         },
         L"d,0;"},
        {L"B",
         [&] {
             const ExpectedMessageBox question(IDOK);
             EXPECT_EQ(Delete(), S_OK);
         },
         L"a,0;"},
        {L"d", [&] { m_host.Element(L"d").Put(L"Visible", false); }, L"a,0;"},
        {L"a", [&] { m_configuration.Replace(L""), refresh(); }, L"-,0;"},
    };
    for (const auto& [focused, act, events] : cases)
    {
        m_host.Choose(focused);
        m_host.Events().Clear();
        act();
        EXPECT_EQ(m_host.TakeEvents(kFocusChanged), events) << hv::qar::NarrowString(focused).c_str();
    }
    EXPECT_EQ(m_host.Rows(), L"");
}

TEST_P(StoreControls, LetTheHostChangeTheMenu)
{
    const auto menuOf = [](const DispatchArguments& given) { return DispatchDriver(given.ToObject(1)); };
    m_host.Events().On(kShowingContextMenu, [&](const DispatchArguments& given) {
        m_host.Dispatch().Call(L"Refresh");
        menuOf(given).Call(L"Add", L"Open", 70000);
    });
    m_host.UseMenu(L"B", L"Open");
    EXPECT_EQ(m_host.Events().Of(kShowingContextMenu).size(), 1u);
    EXPECT_EQ(m_host.TakeEvents(kMenuPointSelected), L"B,Open;");

    m_host.Events().On(kShowingContextMenu, [&](const DispatchArguments& given) { menuOf(given).Call(L"RemoveAll"); });
    ExpectedMenu none;
    none.MayStayAway();
    RightClick(m_host.LabelOf(L"a").Center());
    EXPECT_EQ(m_host.TakeEvents(kShowingContextMenu), L"a,;");
    EXPECT_FALSE(none.Appeared());
}

TEST_P(StoreControls, OpenTheMenuFromTheKeyboardOnlyForARow)
{
    m_host.Choose(L"B");
    {
        const ExpectedMenu menu;
        PressKey(VK_APPS);
    }
    EXPECT_EQ(m_host.TakeEvents(kShowingContextMenu), L"B,;");

    // Not Shift+F10: when no menu opens, Wine takes the release of F10 as a call for the window's own menu.
    ListView_SetItemState(m_host.List(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    PressKey(VK_APPS);
    EXPECT_EQ(m_host.TakeEvents(kShowingContextMenu), L"");
    EXPECT_EQ(m_host.UseMenu({}), L"New...");
}

TEST_P(StoreControls, RemoveOnlyWhatTheUserConfirms)
{
    m_host.Choose(L"B");
    {
        const ExpectedMessageBox question(IDCANCEL);
        PressKey(VK_DELETE);
        EXPECT_EQ(question.Caption(), GetParam().warning);
        EXPECT_EQ(question.Text(), GetParam().question);
        EXPECT_EQ(Stored(), L"d,B,a,it's");
    }
    {
        const ExpectedMessageBox question(IDOK);
        m_host.UseMenu(L"it's", L"Remove");
        EXPECT_EQ(m_host.Selected(), L"d");
    }

    // The first row has none before it to select, and a host may refill the list when it hears of that.
    m_host.Choose(L"a");
    m_host.Events().On(kFocusChanged, [&](const DispatchArguments&) { m_host.Dispatch().Call(L"Refresh"); });
    const ExpectedMessageBox question(IDOK);
    EXPECT_EQ(Delete(), S_OK);
    EXPECT_EQ(m_host.Rows(), L"B,d");
    EXPECT_EQ(m_host.Selected(), GetParam().afterFirst);
    EXPECT_EQ(Stored(), L"d,B");
    EXPECT_EQ(m_host.Elements().Get(L"Count").ToLong(), 2);
}

TEST_P(StoreControls, KeepAProtectedElement)
{
    m_host.Choose(L"d");
    PressKey(VK_DELETE);
    EXPECT_EQ(Delete(), E_NOTIMPL);
    EXPECT_TRUE(Raised(m_host.Dispatch().Call(L"Delete"), 237, L"Cannot delete the protected data storage d."));
    EXPECT_EQ(m_host.UseMenu(L"d").find(L"Remove"), std::wstring::npos);

    m_host.Events().On(kShowingContextMenu, [](const DispatchArguments& given) {
        DispatchDriver(DispatchDriver(given.ToObject(1)).Call(L"Item", 2).ToObject()).Put(L"Enable", true);
    });
    const ExpectedMessageBox refusal;
    m_host.UseMenu(L"d", L"Remove");
    EXPECT_EQ(refusal.Text(), GetParam().refusal);
    EXPECT_EQ(Stored(), L"d,B,a,it's");
}

TEST_P(StoreControls, ReportARemovalThatWasNotStored)
{
    m_host.Choose(L"B");
    {
        const UniqueKernelHandle held = HoldFile(m_configuration.File());
        const ExpectedMessageBox question(IDOK);
        EXPECT_EQ(Delete(), E_FAIL);
    }
    EXPECT_EQ(Stored(), L"d,B,a,it's");

    // The entry that now answers to the name is another one.
    RenameStored(L"B", L"b");
    const ExpectedMessageBox question(IDOK);
    EXPECT_EQ(Delete(), E_FAIL);
    EXPECT_EQ(Stored(), L"d,b,a,it's");
    EXPECT_EQ(m_host.Rows(), L"a,B,d,it's");
}

TEST_P(StoreControls, RefreshKeepsTheElementsAndTheSelection)
{
    const DispatchDriver kept = m_host.Element(L"d"), gone = m_host.Element(L"a");
    m_host.Choose(L"B");
    RenameStored(L"a", L"z");
    m_host.Dispatch().Call(L"Refresh");
    EXPECT_EQ(m_host.Rows(), L"B,d,it's,z");
    EXPECT_EQ(m_host.Selected(), L"B");

    kept.Put(L"Visible", false);
    EXPECT_EQ(m_host.Rows(), L"B,it's,z");

    m_host.CloseControl();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(m_host.List()); }));
    EXPECT_TRUE(Succeeded(kept.Put(L"Visible", true)));
    EXPECT_TRUE(Succeeded(gone.Put(L"Visible", true)));
    EXPECT_EQ(TextOf(gone, L"Name"), L"a");
}

TEST_P(StoreControls, OfTwoEntriesWithOneNameListTheFirstAndGoOn)
{
    RenameStored(L"B", L"D");
    m_host.Dispatch().Call(L"Refresh");
    EXPECT_EQ(m_host.Rows(), L"a,d,it's");
    EXPECT_EQ(TextOf(m_host.Element(L"D"), L"Name"), L"d");
}

TEST_P(StoreControls, HoldTheListStillWhileUpdatesAreLocked)
{
    m_host.Dispatch().Put(L"LockUpdate", true);
    EXPECT_EQ(m_host.Dispatch().Get(L"LockUpdate").value.vt, VT_BOOL);
    m_host.Element(L"d").Put(L"Visible", false);
    const ExpectedMessageBox question(IDOK);
    EXPECT_EQ(Delete(), S_OK);
    EXPECT_EQ(m_host.Rows(), L"a,B,d,it's");

    m_host.Element(L"d").Put(L"Visible", true);
    m_host.Dispatch().Put(L"LockUpdate", false);
    EXPECT_EQ(m_host.Rows(), L"B,d,it's");
}

TEST_P(StoreControls, EditOnlyTheirOwnKindOfElement)
{
    const std::wstring message =
        L"The argument Element of the method EditProperties must be a " + Exact(GetParam().elementKind) + L".";
    EXPECT_TRUE(Raised(m_host.Dispatch().Call(L"EditProperties", nullptr), 222, message));
    EXPECT_TRUE(Raised(m_host.Dispatch().Call(L"EditProperties", m_host.Elements().get()), 222, message));

    long confirmed = 0;
    const auto manager = m_host.As<IORVImportletManager>();
    EXPECT_EQ(manager ? manager->EditProperties(nullptr, &confirmed)
                      : m_host.As<IORVDataStoreBrowser>()->EditProperties(nullptr, &confirmed),
              E_INVALIDARG);
}

TEST_P(StoreControls, OpenTheirPropertyPage)
{
    const ExpectedDialog frame(L"", [](HWND dialog) {
        EXPECT_TRUE(FindWindowExW(PropSheet_GetCurrentPageHwnd(dialog), nullptr, WC_DIALOG, nullptr));
        ClickItem(dialog, IDOK);
    });
    EXPECT_EQ(m_host.As<IOleObject>()->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, m_host.Handle(), nullptr),
              S_OK);
}

TEST_P(StoreControls, SurviveAHostThatClosesThemInAnEvent)
{
    const std::pair<DISPID, std::function<void(CPoint)>> cases[] = {
        {kFocusChanged, [](CPoint row) { Click(row); }},
        {kShowingContextMenu, [](CPoint row) { RightClick(row); }},
        {GetParam().keyPressed, [](CPoint row) { Click(row), PressKey(VK_UP); }},
    };
    for (const auto& [event, act] : cases)
    {
        ListHost host(GetParam().progId);
        host.Events().On(event, [&](const DispatchArguments&) { host.CloseControl(); });
        act(host.LabelOf(L"B").Center());
        EXPECT_TRUE(PumpUntil([&] { return !IsWindow(host.List()); })) << event;
    }
}

TEST_P(StoreControls, TakeTheHostsFontAndShowTheirAboutBox)
{
    m_host.Dispatch().Put(L"Font", CreateOleFont({.lfHeight = -24, .lfFaceName = L"Liberation Mono"}));
    for (const HWND window : {m_host.List(), ListView_GetHeader(m_host.List())})
        EXPECT_EQ(GetLogFont(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0))).lfHeight, -24);

    const ExpectedDialog about(GetParam().aboutTitle, [](HWND dialog) {
        Photograph(GetParam().elementKind);
        ClickItem(dialog, IDOK);
    });
    EXPECT_TRUE(Succeeded(m_host.Dispatch().Call(L"AboutBox")));
}

} // namespace
