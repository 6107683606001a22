/*
 * Exercises the members of the browser control as a host sees them: through the COM interfaces,
 * late bound by name, from a script, and by mouse and menu. The BrowserWithoutWindow tests start
 * with a control that has no container; the BrowserMembers tests run in a hosted browser, where
 * they usually open the archive, change a member or a file, and compare the rows that WalkRows
 * reads. Unfiltered and with "Brake" open, these rows are "Brake Cold Hot Engine", so a missing or
 * moved name shows what a filter, an order or a refresh did. Two tests create the control's class
 * directly to reach its windows as C++ objects.
 */
#include "browser/control/HostedBrowser.h"
#include "browser/control/TreeNodeBrowserCtrl.h"
#include "browser/panes/InstTree.h"
#include "browser/query/DialogUser.h"
#include "browser/view/ViewConnect.h"
#include "main/Paths.h"
#include "support/LateBound.h"
#include "support/Script.h"

#include <winkit/Font.h>
#include <winkit/OleFont.h>

namespace
{

using Browser = IORVTreeNodeBrowser;

// Both filters restrict Measurement alone, so "Brake" and "Engine", which are of the type Test,
// stay in view. The rows "Brake Hot Engine" or "Brake Cold Engine" then tell which of the two
// files is in force.
constexpr char kOnlyHotFilter[] = "filters\nfilter Measurement { name = string Hot }\nend\n";
constexpr char kOnlyColdFilter[] = "filters\nfilter Measurement { name = string Cold }\nend\n";

// Inherits the hosted browser, so each test gets a fresh one and can use its helpers and row
// constants without naming an object.
class BrowserMembers : public testing::Test, protected HostedBrowser
{
};

/// Calls `visit` with the name and identifier of each member that the type library gives the object.
void ForEachDeclaredMember(const DispatchDriver& object, const std::function<void(const String&, DISPID)>& visit)
{
    ComPtr<ITypeInfo> type;
    ASSERT_EQ(object.get()->GetTypeInfo(0, LOCALE_INVARIANT, type.put()), S_OK);
    FUNCDESC* function = nullptr;
    // GetFuncDesc fails for the index after the last function, which ends the loop. The getter and
    // the setter of a property have descriptions of their own with the same identifier, so such a
    // property is visited twice.
    for (UINT index = 0; SUCCEEDED(type->GetFuncDesc(index, &function)); ++index)
    {
        Bstr name;
        type->GetDocumentation(function->memid, name.put(), nullptr, nullptr, nullptr);
        // Restricted functions, such as those of IUnknown and IDispatch in a dual interface, are
        // hidden from late binding. The description is released for them too, as each successful
        // GetFuncDesc requires.
        if (!(function->wFuncFlags & FUNCFLAG_FRESTRICTED))
            visit(BstrToString(name.get()), function->memid);
        type->ReleaseFuncDesc(function);
    }
}

TEST(BrowserWithoutWindow, LateBindingAgreesWithTheTypeLibrary)
{
    const DispatchDriver control(NewControl(kBrowserProgId));
    int members = 0;
    for (const DispatchDriver& object : {control, DispatchDriver(control.Get(L"BrowseTree").ToObject()),
                                         DispatchDriver(control.Get(L"SearchList").ToObject())})
    {
        ForEachDeclaredMember(object, [&](const String& name, DISPID declared) {
            // GetIDsOfNames takes its names as pointers to mutable text, although it only reads
            // them.
            auto* text = const_cast<wchar_t*>(name.c_str());
            // Starts as unknown, so that a lookup that fails cannot agree with the declared
            // identifier by chance.
            DISPID id = DISPID_UNKNOWN;
            object.get()->GetIDsOfNames(IID_NULL, &text, 1, LOCALE_INVARIANT, &id);
            EXPECT_EQ(id, declared) << Exact(name);
            ++members;
        });
    }
    // Without the count the test would also pass if the type information listed nothing. It counts
    // functions over the three objects, not distinct names.
    EXPECT_EQ(members, 58);
}

TEST(BrowserWithoutWindow, AnswersWithoutAStore)
{
    const auto control = Query<Browser>(NewControl(kBrowserProgId));
    EXPECT_EQ(control->RefreshAll(), eBrowserNotConnected);
    EXPECT_EQ(control->FilterDialog(), E_FAIL);
    EXPECT_FALSE(Read(control, &Browser::get_Store));
    EXPECT_FALSE(Read(control, &Browser::get_SelectType));
    EXPECT_FALSE(Read(control, &Browser::get_MarkType));
    EXPECT_EQ(control->put_SelectType(nullptr), S_OK);
    EXPECT_EQ(control->put_MarkType(nullptr), S_OK);
    EXPECT_EQ(Read(control, &Browser::get_ConfigFileName), L"");

    // The call succeeds, but without a store there is nothing to filter, and the switch stays off.
    EXPECT_EQ(control->put_FilterActive(1), S_OK);
    EXPECT_EQ(Read(control, &Browser::get_FilterActive), 0);
    // Settings are likewise accepted without effect; a null pointer is the one input here that is
    // refused.
    EXPECT_EQ(control->put_UserSettings(Bstr(L"<TNBUserSettings/>").get()), S_OK);
    EXPECT_EQ(control->put_UserSettings(nullptr), E_POINTER);
    EXPECT_EQ(Read(control, &Browser::get_UserSettings), L"");

    // The collections and the tree object exist before any store does, so a host can fetch them
    // early and set the view up.
    EXPECT_EQ(NamesIn(Read(control, &Browser::get_SelectedElements)), L"");
    EXPECT_EQ(Read(control, &Browser::get_MarkedElements)->Remove(1), E_FAIL);
    EXPECT_EQ(Read(control, &Browser::get_BrowseTree)->put_SplitState(300), S_OK);
    EXPECT_EQ(control->get_BrowseTree(nullptr), E_POINTER);
}

TEST(BrowserWithoutWindow, EachSwitchIsItsOwnAndOutlastsTheOpening)
{
    const TemporaryFile browseFile(kArchiveBrowseFile);
    const auto store = MakeStore(MakeCache(kArchiveBody));
    const struct Switch
    {
        bool ofTree;
        const wchar_t* name;
    } switches[] = {{false, L"EnableDragDrop"},    {false, L"EnableContextMenu"}, {false, L"EnableMultipleSelection"},
                    {false, L"ShowAttributeList"}, {false, L"ShowSearchList"},    {false, L"ShowPropertyList"},
                    {true, L"CanSplit"},           {true, L"ShowTypeInfo"},       {true, L"ShowValueInfo"},
                    {true, L"ShowMetaInfo"},       {true, L"SortBehavior"},       {true, L"MaxDataActive"}};

    // Each round takes a new control and turns one switch off before the opening. If two switches
    // shared a flag, or the opening reset one, another switch would read 0 or this one would read
    // 1.
    for (const Switch& off : switches)
    {
        SCOPED_TRACE(testing::PrintToString(off.name));
        const DispatchDriver control(NewControl(kBrowserProgId));
        const DispatchDriver tree(control.Get(L"BrowseTree").ToObject());
        const auto ownerOf = [&](const Switch& option) { return option.ofTree ? tree : control; };

        ownerOf(off).Put(off.name, false);
        EXPECT_EQ(control.Call(L"OpenStore", store, browseFile.Path()).ToLong(), 0);
        // The addresses can be compared because both loops go through the same array by reference;
        // with a copy in either loop no option would ever count as the one switched off.
        for (const Switch& option : switches)
            EXPECT_EQ(ownerOf(option).Get(option.name).ToLong(), &option == &off ? 0 : 1) << Exact(option.name);
    }
}

TEST(BrowserWithoutWindow, ShowsTheStoreThatWasOpenedBeforeIt)
{
    const TemporaryFile browseFile(kArchiveBrowseFile);
    const ComPtr<IUnknown> control = NewControl(kBrowserProgId);
    ASSERT_EQ(
        Query<Browser>(control)->OpenStore(MakeStore(MakeCache(kArchiveBody)).get(), Bstr(browseFile.Path()).get()),
        S_OK);

    // The control enters its container with the store already open, so the window that is created
    // now has to fill its trees from that store.
    HostedBrowser browser(control);
    Click(browser.ButtonOf(0, 0));
    Click(browser.ButtonOf(1, 1));
    // ShowMetaInfo keeps its initial 1 here, and the rows begin with "-", as they do in the test
    // that puts it to 1.
    EXPECT_EQ(browser.WalkRows(), L"- Brake Engine");
}

TEST(BrowserWithoutWindow, SaysWhenItsStoreCannotBeReadAgain)
{
    const TemporaryFile browseFile(kArchiveBrowseFile);
    const TemporaryFile storeFile("schema Archive  entity Test { name: string }  end");
    const auto browser = Query<Browser>(NewControl(kBrowserProgId));
    ASSERT_EQ(browser->OpenStore(OpenStoreFile(storeFile.Path()).get(), Bstr(browseFile.Path()).get()), S_OK);
    EXPECT_EQ(browser->RefreshAll(), S_OK);

    // The refresh reads the file again, and the schema now breaks off after its opening brace. The
    // refresh before it shows that an intact file passes.
    storeFile.Write("schema Archive  entity Test {");
    EXPECT_EQ(browser->RefreshAll(), 1011);
}

TEST(BrowserInAHost, RefreshFromTheMenuSaysWhyTheStoreCannotBeReadAndKeepsTheTree)
{
    constexpr char kStart[] = "schema Archive\nproperty name \"Bench archive\"\nentity Test { name: string }\n"
                              "Test@1 { name = Brake }\n";
    const TemporaryFile storeFile(std::string(kStart) + "end\n");
    HostedBrowser browser;
    ASSERT_EQ(
        browser.Control()->OpenStore(OpenStoreFile(storeFile.Path()).get(), Bstr(browser.browseFile.Path()).get()),
        S_OK);
    Click(browser.ButtonOf(HostedBrowser::kRoot, 0));
    ASSERT_EQ(browser.WalkRows(), L"Brake");

    storeFile.Write(std::string(kStart) + "Test@2 { name = Engine }\n");
    browser.host.Events().Clear();
    for (const wchar_t* point : {L"Refresh", L"Update branch"})
    {
        SCOPED_TRACE(testing::PrintToString(point));
        // The menu and the message box must be expected before the click that brings them up, as
        // each has to be answered before the tree can be used again.
        const ExpectedMenu menu(point);
        const ExpectedMessageBox complaint;
        RightClick(browser.LabelOf(HostedBrowser::kRoot));
        EXPECT_TRUE(complaint.Appeared());
        EXPECT_EQ(complaint.Text(),
                  L"Cannot read the data store Bench archive again, and the trees show it as it was.\n"
                  L"line 6: expected a name or a value but found the end of the file");
    }
    // "Engine" was complete in the file, but nothing is taken over from a file that fails as a
    // whole.
    EXPECT_EQ(browser.WalkRows(), L"Brake");
}

TEST(BrowserWithoutWindow, ShowsItsDialogs)
{
    const TemporaryFile browseFile(kArchiveBrowseFile);
    const DispatchDriver control(NewControl(kBrowserProgId));
    control.Call(L"OpenStore", MakeStore(MakeCache(kArchiveBody)), browseFile.Path());

    // Set up before the call, because FilterDialog returns only when its dialog is closed.
    // Cancelling is no error and answers S_OK.
    const ExpectedDialog filter(L"Set filter parameters", [](HWND dialog) { ClickItem(dialog, IDCANCEL); });
    EXPECT_EQ(control.Call(L"FilterDialog").ToLong(), S_OK);

    const ExpectedDialog about(L"About HV ORV Tree Node Browser Control", [](HWND dialog) {
        EXPECT_TRUE(FindChildWithText(dialog, L"HV ORV Tree Node Browser Control, Version 1.0.1"));
        Photograph(L"browser-about");
        ClickItem(dialog, IDOK);
    });
    EXPECT_TRUE(Succeeded(control.Call(DISPID_ABOUTBOX)));
}

TEST_F(BrowserMembers, OpenStoreAnswersWhatWentWrong)
{
    OpenMeasurements();
    // COM guarantees one pointer per object only for IUnknown, so the store is queried for it
    // before the two are compared.
    EXPECT_EQ(Read(Control(), &Browser::get_Store), Query<IUnknown>(store));
    EXPECT_EQ(Read(Control(), &Browser::get_ConfigFileName), Exact(browseFile.Path()));

    // A null pointer and an object that is no store are turned down before anything changes, and
    // the open tree stays as it was.
    EXPECT_EQ(Control()->OpenStore(nullptr, Bstr(browseFile.Path()).get()), E_POINTER);
    EXPECT_EQ(Control()->OpenStore(BrowseTree().get(), Bstr(browseFile.Path()).get()), 160);
    EXPECT_EQ(WalkRows(), L"Brake Cold Hot Engine");

    // A valid store without a configuration file is different: the earlier connection is given up,
    // as the next refresh shows.
    EXPECT_EQ(Control()->OpenStore(store.get(), nullptr), eBrowserBadConfigurationFile);
    EXPECT_EQ(Control()->RefreshAll(), eBrowserNotConnected);
    EXPECT_EQ(NamesIn(Selected()), L"");

    // The put answers S_OK even for a file that cannot be read, and only the name read back tells.
    // Naming a good file then brings the tree back without another OpenStore.
    EXPECT_EQ(Control()->put_ConfigFileName(Bstr(L"C:\\nowhere.browse").get()), S_OK);
    EXPECT_EQ(Read(Control(), &Browser::get_ConfigFileName), L"");
    EXPECT_EQ(Control()->put_ConfigFileName(Bstr(browseFile.Path()).get()), S_OK);
    Click(ButtonOf(kRoot, 0));
    EXPECT_EQ(WalkRows(), L"Brake Engine");
}

TEST_F(BrowserMembers, TheTreesFollowTheStoreTheOrderAndThePageSize)
{
    OpenMeasurements();
    // Written to the cache behind the control's back, so the row appears only with a refresh.
    // "Axle" comes first by name, and last when nothing is sorted, as it was created last.
    ASSERT_EQ(cache->GetEntityByName(L"Test")->CreateInstance()->SetVal(L"name", String(L"Axle")), DataCache::eOkDa);
    EXPECT_EQ(Control()->RefreshAll(), S_OK);
    EXPECT_EQ(WalkRows(), L"Axle Brake Cold Hot Engine");

    EXPECT_EQ(BrowseTree()->put_SortBehavior(eNoSort), S_OK);
    EXPECT_EQ(WalkRows(), L"Brake Cold Hot Engine Axle");
    // A value outside the known orders is accepted without an error and leaves the order as it
    // was.
    EXPECT_TRUE(Succeeded(DispatchDriver(BrowseTree()).Put(L"SortBehavior", 2)));
    EXPECT_EQ(Read(BrowseTree(), &ITNBBrowseTree::get_SortBehavior), eNoSort);

    // With two rows a page, the three tests show as "Brake", "Engine" and a row "-" that stands
    // for the rest. It is row 3, counted from the root as 0, and a click on it fetches "Axle".
    BrowseTree()->put_MaxData(2);
    ASSERT_EQ(Open(), S_OK);
    Click(ButtonOf(kRoot, 0));
    EXPECT_EQ(WalkRows(), L"Brake Engine -");
    Click(LabelOf(3));
    EXPECT_EQ(WalkRows(), L"Brake Engine Axle");

    // Both -1 and 1 mean on. The second put must neither toggle the row away nor be taken as
    // something else.
    BrowseTree()->put_ShowMetaInfo(-1);
    BrowseTree()->put_ShowMetaInfo(1);
    EXPECT_TRUE(WalkRows().starts_with(L"-"));
}

TEST_F(BrowserMembers, TextsAreShownAndReadBack)
{
    OpenMeasurements();
    const DispatchDriver tree(BrowseTree());
    const DispatchDriver attributes(Read(Control(), &Browser::get_AttributeList));
    const DispatchDriver search(Read(Control(), &Browser::get_SearchList));
    EXPECT_EQ(tree.Get(L"RootName").ToText(), L"Archive");
    EXPECT_EQ(attributes.Get(L"Caption").ToText(), L"Runs");

    // The tuples hold references, not copies, so that the loop below can recognise the search list
    // by its address.
    const std::tuple<const DispatchDriver&, const wchar_t*, const wchar_t*> texts[] = {
        {tree, L"RootName", L"Rig 4"},
        {tree, L"Title", L"Hall B"},
        {attributes, L"Caption", L"Picked"},
        {search, L"Caption", L"Found"}};
    for (const auto& [object, property, text] : texts)
    {
        // The lists share one place in the control, so the attribute list has to give way before a
        // new caption of the search list can be seen.
        Control()->put_ShowAttributeList(&object != &search);
        const Picture before(host.Handle());
        object.Put(property, text);
        EXPECT_FALSE(Picture(host.Handle()) == before) << Exact(text);
    }
    // Read back only after all four were put, so that a text which overwrote another one would be
    // noticed.
    for (const auto& [object, property, text] : texts)
        EXPECT_EQ(Exact(object.Get(property).ToText()), text);
}

TEST_F(BrowserMembers, ThePanesFillTheControl)
{
    OpenMeasurements();
    const auto sizeOf = [&](Pane pane) {
        CRect rect;
        GetWindowRect(WindowOf(pane), &rect);
        return rect.Size();
    };

    // The state is the lower tree's share in thousandths: 250 of a height of 400 gives it 100 and
    // leaves about 300 to the upper tree. The lower row is halved between two panes, hence 600 / 2
    // = 300 across.
    BrowseTree()->put_SplitState(250);
    EXPECT_EQ(Read(BrowseTree(), &ITNBBrowseTree::get_SplitState), 250);
    // At a size of nothing no share can be worked out from the panes, so the split must be
    // remembered apart from them.
    host.ResizeClient({0, 0});
    host.ResizeClient({600, 400});
    EXPECT_NEAR(sizeOf(Pane::UpperTree).cy, 300, 15);
    EXPECT_NEAR(sizeOf(Pane::LowerTree).cx, 300, 15);

    BrowseTree()->put_CanSplit(0);
    EXPECT_FALSE(WindowOf(Pane::LowerTree));
    // Whichever list is still switched on takes the place. With the last one off as well, the
    // upper tree gets the whole client area, give or take its borders.
    Control()->put_ShowAttributeList(0);
    Control()->put_ShowSearchList(0);
    EXPECT_TRUE(WindowOf(Pane::PropertyList));
    Control()->put_ShowPropertyList(0);
    EXPECT_NEAR(sizeOf(Pane::UpperTree).cx, 600, 6);
    EXPECT_NEAR(sizeOf(Pane::UpperTree).cy, 400, 6);

    SetFocus(host.ControlWindow());
    EXPECT_EQ(GetFocus(), WindowOf(Pane::UpperTree));
}

TEST(BrowserInAHost, TheTreeColumnsComeBackWithTheSize)
{
    // Linked into the test, so that the widths of the trees' columns can be read.
    HostedBrowser browser(CreateInstance<CTreeNodeBrowserCtrl>());
    browser.BrowseTree()->put_ShowMetaInfo(0);
    browser.BrowseTree()->put_ShowTypeInfo(-1);
    browser.OpenMeasurements();
    const TemporaryFile onlyHot(kOnlyHotFilter);
    browser.Control()->put_FilterFileName(Bstr(onlyHot.Path()).get());
    const auto widths = [&](Pane tree) {
        // FromHandle yields the real tree object only because the control's class is part of this
        // module. For a window that another module's MFC created it would give a plain temporary
        // CWnd, and the cast would throw.
        const auto& columns = dynamic_cast<CInstTree&>(*CWnd::FromHandle(browser.WindowOf(tree))).Columns();
        std::vector<int> found;
        for (int column = 0; column < columns.Count(); ++column)
            found.push_back(columns.Width(column));
        return found;
    };
    const auto resize = [&](CSize size) {
        browser.host.ResizeClient(size);
        return std::pair(widths(Pane::UpperTree), widths(Pane::LowerTree));
    };
    using Both = std::pair<std::vector<int>, std::vector<int>>;

    // 800 pixels less the bar leave each side 397, and 397 / 3 = 132 a share: the name takes two. The pixel left over
    // goes to the name at the first resize.
    EXPECT_EQ(resize({800, 520}), Both({264, 132}, {264, 132}));
    resize({120, 90});
    EXPECT_EQ(resize({800, 520}), Both({265, 132}, {265, 132}));
    // The trees are 247 wide: of the 149 pixels that they lose, the type gives 74 and the name 75.
    EXPECT_EQ(resize({500, 520}), Both({189, 58}, {189, 58}));
    Photograph(L"browser-tree-columns-narrower");
    // Sizes too small for the columns, in either direction and one after another, must leave no
    // trace in the widths once the room is back.
    for (const CSize size : {CSize(120, 90), CSize(650, 200), CSize(60, 520), CSize(300, 40)})
        resize(size);
    EXPECT_EQ(resize({800, 520}), Both({265, 132}, {265, 132}));
    Photograph(L"browser-tree-columns");

    // The user narrows the name to 231 and gives the lower tree the same. The 34 pixels left over are shared out, 17
    // to each column, however the size came back.
    const CPoint divider = ScreenPoint(browser.WindowOf(Pane::UpperTree), {265, 4});
    Drag(divider, divider - CSize(34, 0));
    Click(divider - CSize(34, 0), {VK_CONTROL});
    // Putting the size that the control already has shares nothing out: 231 + 132 = 363 of the 397
    // pixels stay in use until the size really changes.
    EXPECT_EQ(resize({800, 520}), Both({231, 132}, {231, 132}));
    resize({120, 90});
    EXPECT_EQ(resize({800, 520}), Both({248, 149}, {248, 149}));
    resize({300, 40});
    EXPECT_EQ(resize({800, 520}), Both({248, 149}, {248, 149}));
}

// The dialog manager of Windows walks from the focus through all controls until it is back where it began. It never
// comes back into a group of controls whose parents are not such groups too, and a container's windows seldom are.
TEST_F(BrowserMembers, NoPaneClaimsToBeAGroupOfTheHostsDialog)
{
    for (const Pane pane : {Pane::UpperTree, Pane::LowerTree, Pane::AttributeList})
    {
        ASSERT_TRUE(WindowOf(pane));
        // Walks from the pane up to the control's own window, which is not checked itself, because
        // one window with this style anywhere between them is enough to matter.
        for (HWND window = WindowOf(pane); window != host.ControlWindow(); window = GetParent(window))
            EXPECT_FALSE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    }
}

TEST_F(BrowserMembers, TheFontReachesThePanes)
{
    const LOGFONTW large{.lfHeight = -20, .lfFaceName = L"Courier New"};
    // Put without a store open, so the font has to reach panes that have nothing to show yet.
    ASSERT_EQ(Control()->put_Font(CreateOleFont(large).get()), S_OK);
    for (const Pane pane : {Pane::UpperTree, Pane::LowerTree, Pane::AttributeList})
    {
        const auto font = reinterpret_cast<HFONT>(SendMessageW(WindowOf(pane), WM_GETFONT, 0, 0));
        EXPECT_STREQ(GetLogFont(font).lfFaceName, large.lfFaceName);
    }
}

TEST_F(BrowserMembers, TypesDecideWhatCanBeSelectedAndMarked)
{
    OpenMeasurements();
    const auto nameOf = [&](auto getter) { return Query<IRuntimeEntity>(Read(Control(), getter))->GetName(); };
    const ComPtr<IRuntimeEntity> test = store->GetModel()->FindEntity(L"Test");

    // A store is not an entity. The call still answers S_OK, and the type in force stays.
    EXPECT_EQ(Control()->put_SelectType(store.get()), S_OK);
    EXPECT_EQ(nameOf(&Browser::get_SelectType), L"Measurement");
    Control()->put_SelectType(test.get());
    EXPECT_EQ(nameOf(&Browser::get_SelectType), L"Test");
    EXPECT_EQ(nameOf(&Browser::get_MarkType), L"Measurement");
    // "Cold" is a measurement, so adding it with Ctrl has no effect while tests are what can be
    // selected.
    Click(LabelOf(kBrake));
    Click(LabelOf(kCold), {VK_CONTROL});
    EXPECT_EQ(NamesIn(Selected()), L"Brake");

    Control()->put_MarkType(test.get());
    Click(CheckBoxOf(kEngine, 1));
    EXPECT_EQ(NamesIn(Marked()), L"Engine");

    // Null means that no type can be chosen, so what was selected and marked before has to go as
    // well.
    Control()->put_SelectType(nullptr);
    Control()->put_MarkType(nullptr);
    EXPECT_FALSE(Read(Control(), &Browser::get_SelectType));
    EXPECT_FALSE(Read(Control(), &Browser::get_MarkType));
    EXPECT_EQ(NamesIn(Selected()) + NamesIn(Marked()), L"");
}

TEST_F(BrowserMembers, AFilterFileActsWhileTheFilterIsOn)
{
    const TemporaryFile onlyHot(kOnlyHotFilter), onlyCold(kOnlyColdFilter);
    OpenMeasurements();
    Control()->put_FilterFileName(Bstr(onlyHot.Path()).get());
    EXPECT_EQ(Read(Control(), &Browser::get_FilterFileName), Exact(onlyHot.Path()));
    EXPECT_EQ(Read(Control(), &Browser::get_FilterActive), 1) << "a first file switches the filter on";
    EXPECT_EQ(WalkRows(), L"Brake Hot Engine");
    Control()->put_FilterFileName(Bstr(onlyCold.Path()).get());
    EXPECT_EQ(WalkRows(), L"Brake Cold Engine");

    // While the filter is off, another file may be named without switching it on; that file acts
    // as soon as the filter is switched on again.
    Control()->put_FilterActive(0);
    Control()->put_FilterFileName(Bstr(onlyHot.Path()).get());
    EXPECT_EQ(Read(Control(), &Browser::get_FilterActive), 0);
    EXPECT_EQ(WalkRows(), L"Brake Cold Hot Engine");

    Control()->put_FilterActive(-1);
    EXPECT_EQ(WalkRows(), L"Brake Hot Engine");
    // Taking the file away also switches the filter off.
    Control()->put_FilterFileName(nullptr);
    EXPECT_EQ(Read(Control(), &Browser::get_FilterActive), 0);
    EXPECT_EQ(WalkRows(), L"Brake Cold Hot Engine");
}

TEST_F(BrowserMembers, AFilterFileNamedBeforeTheStoreIsOnlyKept)
{
    const TemporaryFile onlyHot(kOnlyHotFilter);
    // With no store open the name is stored, but the filter does not switch on as it does for a
    // first file named afterwards.
    Control()->put_FilterFileName(Bstr(onlyHot.Path()).get());
    EXPECT_EQ(Read(Control(), &Browser::get_FilterFileName), Exact(onlyHot.Path()));
    EXPECT_EQ(Read(Control(), &Browser::get_FilterActive), 0);

    OpenMeasurements();
    // The name is already known, so putting it again is not a first file and leaves the filter
    // off. It has to be switched on explicitly.
    Control()->put_FilterFileName(Bstr(onlyHot.Path()).get());
    EXPECT_EQ(Read(Control(), &Browser::get_FilterActive), 0);
    EXPECT_EQ(WalkRows(), L"Brake Cold Hot Engine");
    Control()->put_FilterActive(1);
    EXPECT_EQ(WalkRows(), L"Brake Hot Engine");
}

/// An emoji is one character, which sorts after U+FFFD, and no time lies before a missing one.
TEST_F(BrowserMembers, AFilterFileCountsCharactersAndSetsNothingInOrderWithAMissingValue)
{
    ASSERT_EQ(InstanceOf(*cache, L"Measurement", 2).SetValues(L"name", String(L"😀")), DataCache::eOkDa);
    // The emoji U+1F600 takes two UTF-16 units, D83D DE00. Counted in units it would not match the
    // single "?", and compared by units it would sort before U+FFFD, since D83D is less than FFFD.
    const TemporaryFile oneCharacter("filters\nfilter Measurement { name like string ? }\nend\n"),
        afterReplacement("filters\nfilter Measurement { name > string \"\\ufffd\" }\nend\n"),
        beforeMissing("filters\nfilter Measurement { started < time NoValue }\nend\n");
    OpenMeasurements();

    Control()->put_FilterFileName(Bstr(oneCharacter.Path()).get());
    EXPECT_EQ(WalkRows(), L"Brake 😀 Engine");
    Photograph(L"filter-one-character");
    Control()->put_FilterFileName(Bstr(afterReplacement.Path()).get());
    EXPECT_EQ(WalkRows(), L"Brake 😀 Engine");
    // No measurement passes, so both runs go and the tests stay.
    Control()->put_FilterFileName(Bstr(beforeMissing.Path()).get());
    EXPECT_EQ(WalkRows(), L"Brake Engine");
}

TEST_F(BrowserMembers, ABranchThatAFilterEmptiedWhileOpenShowsWhatComesBackOpen)
{
    const TemporaryFile noRun("filters\nfilter Measurement { name = string None }\nend\n"),
        noTest("filters\nfilter Test { name = string Axle }\nend\n");
    OpenMeasurements();
    // The expectation lives until the click has returned, so that the chosen point has been
    // carried out when the rows are read.
    const auto choose = [&](const wchar_t* point) {
        const ExpectedMenu menu(point);
        RightClick(LabelOf(kRoot));
    };
    const auto filter = [&](const wchar_t* name) {
        const auto dialog = ExpectUser(L"Set filter parameters", [&](const DialogUser& user) {
            user.Choose(L"Test");
            user.Enter(L"name", L"=", name);
        });
        choose(L"Filter...");
    };

    Control()->put_FilterFileName(Bstr(noRun.Path()).get());
    EXPECT_EQ(WalkRows(), L"Brake Engine");
    // The menu point toggles: here it switches the filter off. "Cold" and "Hot" are back without a
    // click on "Brake", which stayed open while it had no rows.
    choose(L"Activate filter");
    EXPECT_EQ(WalkRows(), L"Brake Cold Hot Engine");

    Control()->put_FilterFileName(Bstr(noTest.Path()).get());
    choose(L"Activate filter");
    EXPECT_EQ(WalkRows(), L"");
    Photograph(L"filter-emptied-root");
    // The root itself was emptied while open, and the row that passes the new filter must appear
    // in it at once.
    filter(L"Engine");
    EXPECT_EQ(WalkRows(), L"Engine");
    Photograph(L"filter-refilled-root");

    filter(L"Axle");
    EXPECT_EQ(WalkRows(), L"");
    choose(L"Activate filter");
    // This time "Brake" itself had been filtered away, so it returns closed, without its two runs.
    EXPECT_EQ(WalkRows(), L"Brake Engine");
    choose(L"Activate filter");
    EXPECT_EQ(WalkRows(), L"");

    // The filter for "Axle" is on again, so the new instance is the one row that the refresh
    // brings into the open root.
    ASSERT_EQ(cache->GetEntityByName(L"Test")->CreateInstance()->SetVal(L"name", String(L"Axle")), DataCache::eOkDa);
    choose(L"Refresh");
    EXPECT_EQ(WalkRows(), L"Axle");
}

/// A filter on the measurements' names, behind `nots` times "not".
std::string NegatedFilter(int nots, std::string_view name)
{
    std::string filter = "filters\nfilter Measurement { ";
    // An even number of nots cancels out, so 200 of them before "Hot" must let exactly "Hot"
    // through.
    for (int i = 0; i < nots; ++i)
        filter += "not ";
    return filter + "name = string " + std::string(name) + " }\nend\n";
}

TEST_F(BrowserMembers, AFilterFileThatCannotBeReadIsNotTaken)
{
    const TemporaryFile onlyCold(kOnlyColdFilter), deepestHot(NegatedFilter(200, "Hot")),
        tooDeep(NegatedFilter(201, "Hot"));
    const String missing = L"Z:\\nowhere\\missing.tsf";
    OpenMeasurements();

    // With no file in force yet, a file that cannot be read leaves the name empty and the filter
    // off.
    Control()->put_FilterFileName(Bstr(missing).get());
    EXPECT_EQ(Read(Control(), &Browser::get_FilterFileName), Exact(L""));
    EXPECT_EQ(Read(Control(), &Browser::get_FilterActive), 0);
    EXPECT_EQ(WalkRows(), L"Brake Cold Hot Engine");

    Control()->put_FilterFileName(Bstr(onlyCold.Path()).get());
    // With a file in force, a refused one changes nothing: the name, the switch and the rows stay.
    // One file does not exist, the other is one "not" deeper than the limit.
    for (const String& refused : {missing, tooDeep.Path()})
    {
        Control()->put_FilterFileName(Bstr(refused).get());
        EXPECT_EQ(Read(Control(), &Browser::get_FilterFileName), Exact(onlyCold.Path())) << refused.c_str();
        EXPECT_EQ(Read(Control(), &Browser::get_FilterActive), 1);
        EXPECT_EQ(WalkRows(), L"Brake Cold Engine");
        // The settings are what a host stores, so a refused name there would come back with the
        // next view.
        const std::wstring settings = Read(Control(), &Browser::get_UserSettings);
        EXPECT_EQ(settings.find(refused.c_str()), settings.npos);
        EXPECT_NE(settings.find(onlyCold.Path().c_str()), settings.npos);
    }

    Control()->put_FilterFileName(Bstr(deepestHot.Path()).get());
    EXPECT_EQ(Read(Control(), &Browser::get_FilterFileName), Exact(deepestHot.Path()));
    EXPECT_EQ(WalkRows(), L"Brake Hot Engine") << "200 nots are as deep as a file may go";
}

TEST_F(BrowserMembers, SwitchingOnAFilterWhoseFileCannotBeReadLeavesItOff)
{
    const TemporaryFile onlyCold(kOnlyColdFilter), broken("filters\nfilter Measurement { name = string\n");
    const String missing = L"Z:\\nowhere\\missing.tsf";
    OpenMeasurements();
    Control()->put_FilterFileName(Bstr(onlyCold.Path()).get());
    ASSERT_EQ(WalkRows(), L"Brake Cold Engine");

    for (const String& refused : {missing, broken.Path()})
    {
        // The order matters: a file named while the filter is off is not read, so even a bad name
        // is taken. Switching on reads it, and the failure shows in the switch, not in the result.
        Control()->put_FilterActive(0);
        Control()->put_FilterFileName(Bstr(refused).get());
        EXPECT_EQ(Read(Control(), &Browser::get_FilterFileName), Exact(refused)) << "named, not yet read";
        EXPECT_EQ(Control()->put_FilterActive(1), S_OK);
        EXPECT_EQ(Read(Control(), &Browser::get_FilterActive), 0) << refused.c_str();
        EXPECT_EQ(WalkRows(), L"Brake Cold Hot Engine") << "nor does the file read before act";
    }

    {
        const ExpectedMenu menu(L"Activate filter");
        ExpectedMessageBox complaint(IDOK, L"activate-filter-unreadable");
        RightClick(LabelOf(kRoot));
        EXPECT_EQ(complaint.Caption(), L"Load filter");
        EXPECT_EQ(complaint.Text(), L"Error while loading filter file.\n" + std::wstring(broken.Path().view()) +
                                        L"\nline 3: expected a name or a value but found the end of the file");
    }
    EXPECT_EQ(Read(Control(), &Browser::get_FilterActive), 0);
    EXPECT_EQ(WalkRows(), L"Brake Cold Hot Engine");

    // The name stays the same and only the content changes, so activating must read the file again
    // instead of remembering that it failed.
    broken.Write(kOnlyHotFilter);
    {
        const ExpectedMenu menu(L"Activate filter");
        RightClick(LabelOf(kRoot));
    }
    EXPECT_EQ(Read(Control(), &Browser::get_FilterActive), 1);
    EXPECT_EQ(WalkRows(), L"Brake Hot Engine");
}

TEST_F(BrowserMembers, SettingsThatNameAFilterFileThatCannotBeReadKeepTheFileInForce)
{
    const TemporaryFile onlyCold(kOnlyColdFilter);
    const String missing = L"Z:\\nowhere\\missing.tsf";
    OpenMeasurements();
    Control()->put_FilterFileName(Bstr(onlyCold.Path()).get());
    std::wstring settings = Read(Control(), &Browser::get_UserSettings);
    const std::wstring named = L"<FilterFileName>" + std::wstring(onlyCold.Path().c_str()) + L"</FilterFileName>";
    // The replacement below needs the element to be there, as replace throws for a position that
    // was not found.
    ASSERT_NE(settings.find(named), settings.npos);
    settings.replace(settings.find(named), named.size(),
                     L"<FilterFileName>" + std::wstring(missing.c_str()) + L"</FilterFileName>");

    // Settings are applied as far as they can be: the call succeeds, and the file that cannot be
    // read is passed over in favour of the one in force.
    EXPECT_EQ(Control()->put_UserSettings(Bstr(settings).get()), S_OK);
    EXPECT_EQ(Read(Control(), &Browser::get_FilterFileName), Exact(onlyCold.Path()));
    EXPECT_EQ(Read(Control(), &Browser::get_FilterActive), 1);
    EXPECT_EQ(WalkRows(), L"Brake Cold Engine");
    const std::wstring saved = Read(Control(), &Browser::get_UserSettings);
    EXPECT_EQ(saved.find(missing.c_str()), saved.npos);
}

TEST(BrowserFilterFile, TheDialogOnlyNamesTheFile)
{
    // Linked into the test, so that the view can be made to ask as the filter dialog does.
    HostedBrowser browser(CreateInstance<CTreeNodeBrowserCtrl>());
    ASSERT_EQ(browser.Open(), S_OK);
    // The first child of the control's window is the view. The cast by reference throws if it is
    // not, so the test cannot go on with a wrong window.
    auto& view = dynamic_cast<IBrowseFilterView&>(*CWnd::FromHandle(GetWindow(browser.host.ControlWindow(), GW_CHILD)));
    const TemporaryFile filter(kOnlyHotFilter);
    const String newFile = filter.Path() + L"-new";

    const ExpectedDialog save(L"Select new filter filename", [&](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDOK), L"&OK");
        ChooseFile(dialog, newFile);
    });
    // False asks for a new file and true for an existing one, which changes the dialog's caption
    // and button. The name was entered without an extension and gets ".tsf".
    EXPECT_TRUE(view.AskFilterFile(false));
    EXPECT_EQ(Read(browser.Control(), &Browser::get_FilterFileName), Exact(newFile + L".tsf"));

    const ExpectedDialog cancelled(L"Load filter", [&](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDOK), L"&Load");
        Photograph(L"browser-filter-file");
        ClickItem(dialog, IDCANCEL);
    });
    EXPECT_FALSE(view.AskFilterFile(true));
    EXPECT_EQ(Read(browser.Control(), &Browser::get_FilterFileName), Exact(newFile + L".tsf"));

    // The last argument makes the copy fail if the target exists, so its success also proves that
    // naming a new file did not create it.
    ASSERT_TRUE(CopyFileW(filter.Path().c_str(), (newFile + L".tsf").c_str(), TRUE));
    // OK is clicked without choosing a file, so the dialog has to open with the current name
    // filled in.
    const ExpectedDialog load(L"Load filter", [](HWND dialog) { ClickItem(dialog, IDOK); });
    EXPECT_TRUE(view.AskFilterFile(true));
    // Though the file now holds a valid filter, choosing it does not read it: the entity is still
    // unfiltered.
    EXPECT_FALSE(browser.cache->GetEntityByName(L"Measurement")->GetFilter());
}

TEST_F(BrowserMembers, UserSettingsBringTheViewBack)
{
    OpenMeasurements();
    BrowseTree()->put_SplitState(300);
    const std::wstring settings = Read(Control(), &Browser::get_UserSettings);

    BrowseTree()->put_SplitState(500);
    // Opening the store again closes the tree, and the split is changed too, so both must come
    // from the settings.
    ASSERT_EQ(Open(), S_OK);
    EXPECT_EQ(WalkRows(), L"");
    EXPECT_EQ(Control()->put_UserSettings(Bstr(settings).get()), S_OK);
    EXPECT_EQ(WalkRows(), L"Brake Cold Hot Engine");
    EXPECT_EQ(Read(BrowseTree(), &ITNBBrowseTree::get_SplitState), 300);
}

TEST_F(BrowserMembers, TheSplitStateStaysAsItWasPutThroughEveryRoundTrip)
{
    OpenMeasurements();
    const auto heightOf = [&](Pane pane) {
        CRect rect;
        GetWindowRect(WindowOf(pane), &rect);
        return rect.Height();
    };
    const auto splitState = [&] { return Read(BrowseTree(), &ITNBBrowseTree::get_SplitState); };

    // If the state were worked out from whole pixels, it would drift: at 333 the lower tree's
    // share of 515 is 171.495, and 171 / 515 reads as 332. Twelve rounds, by the property and then
    // by the settings, would add such losses up.
    for (const long put : {300L, 333L, 701L})
    {
        SCOPED_TRACE(put);
        BrowseTree()->put_SplitState(put);
        const int lowerHeight = heightOf(Pane::LowerTree);
        for (int round = 0; round < 12; ++round)
        {
            BrowseTree()->put_SplitState(splitState());
            ASSERT_EQ(splitState(), put) << "after round " << round + 1;
        }
        for (int round = 0; round < 12; ++round)
        {
            const std::wstring settings = Read(Control(), &Browser::get_UserSettings);
            EXPECT_EQ(Control()->put_UserSettings(Bstr(settings).get()), S_OK);
            ASSERT_EQ(splitState(), put) << "after round " << round + 1;
        }
        EXPECT_EQ(heightOf(Pane::LowerTree), lowerHeight);
    }

    // The bar lies between the two trees; the user's place for it is what counts from then on. The trees share the
    // 515 pixels that the bar leaves of 520: at 701 per mille the lower one has 361 (515 x 0.701 = 361.015) and the
    // upper one 154. The bar moved up by 69 leaves them 85 and 430, and 430 / 515 = 0.83495, which is not rounded up.
    CRect upper;
    GetWindowRect(WindowOf(Pane::UpperTree), &upper);
    ASSERT_EQ(upper.Height(), 154);
    // The drag begins 2 pixels below the upper tree, on the bar, and ends 67 above that edge, so
    // the bar moves by 69.
    Drag({upper.Center().x, upper.bottom + 2}, {upper.Center().x, upper.bottom - 67});
    ASSERT_EQ(heightOf(Pane::UpperTree), 85);
    EXPECT_EQ(heightOf(Pane::LowerTree), 430);
    EXPECT_EQ(splitState(), 834);
    // 834 is slightly less than the real share, as 515 x 0.834 = 429.51, yet putting it back must
    // not cost the lower tree a pixel.
    BrowseTree()->put_SplitState(splitState());
    EXPECT_EQ(heightOf(Pane::LowerTree), 430);
}

TEST_F(BrowserMembers, CollectionsCountFromOneAndRemoveFromTheView)
{
    OpenMeasurements();
    Click(LabelOf(kBrake));
    // The range covers "Brake" as well, but only measurements can be selected here, so two
    // elements remain.
    Click(LabelOf(kHot), {VK_SHIFT});
    const ComPtr<IORVElements> selected = Selected();
    EXPECT_EQ(NamesIn(selected), L"Cold Hot");

    ComPtr<IORVElement> element;
    // One index is just below the first, one just above the last, and LONG_MIN is the value from
    // which 1 cannot be subtracted without overflow.
    for (const long index : {LONG_MIN, 0L, 3L})
    {
        EXPECT_EQ(selected->Item(index, element.put()), E_FAIL);
        EXPECT_EQ(selected->Remove(index), E_FAIL);
    }
    EXPECT_EQ(selected->Item(1, nullptr), E_POINTER);
    EXPECT_EQ(selected->RemoveAll(), E_NOTIMPL);

    const DispatchDriver lateBound(selected);
    EXPECT_FALSE(lateBound.Call(L"Item", 3).ToObject());
    // RemoveAll is in the interface but not offered by name, so late binding does not find it at
    // all.
    EXPECT_EQ(lateBound.Call(L"RemoveAll").status, DISP_E_UNKNOWNNAME);
    // Member 1 of the element is the instance behind it. Both sides are compared as IUnknown, the
    // pointer that identifies an object.
    EXPECT_EQ(DispatchDriver(lateBound.Call(L"Item", 2).ToObject()).Get(1).value.punkVal,
              Query<IUnknown>(InstanceObject(store, L"Measurement", 2)).get());

    // The collection is a window on the view, not a copy: removing an element deselects it, and
    // its row leaves the list.
    EXPECT_EQ(selected->Remove(1), S_OK);
    EXPECT_EQ(NamesIn(selected), L"Hot");
    EXPECT_EQ(CountListRows(), 1);

    // Marked in the reverse of the tree's order, which shows that the collection keeps the order
    // of marking.
    Click(CheckBoxOf(kHot, 2));
    Click(CheckBoxOf(kCold, 2));
    EXPECT_EQ(NamesIn(Marked()), L"Hot Cold");
    EXPECT_TRUE(Succeeded(DispatchDriver(Marked()).Call(L"Remove", 2)));
    EXPECT_EQ(NamesIn(Marked()), L"Hot");
}

TEST(BrowserScript, OpensTheSampleStore)
{
    const std::string data = hv::qar::NarrowString(SourcePath(L"examples\\data\\")).c_str();
    // The raw string begins with the quotation mark that closes the script's own text around the
    // path.
    const ScriptOutput output = RunScript("data = \"" + data + R"("
        Set store = CreateObject("ORV.Runtime.1").OpenStore(data & "sample.store")
        Set browser = CreateObject("PORV.TreeNodeBrowserCtrl.1")
        WScript.Echo browser.RefreshAll(), browser.OpenStore(browser, ""), browser.OpenStore(store, "")
        WScript.Echo browser.OpenStore(store, data & "sample.browse"), browser.RefreshAll()

        Set tree = browser.BrowseTree
        tree.MaxData = "25"
        browser.ShowSearchList = False
        browser.MarkType = browser.SelectType
        WScript.Echo tree.RootName, tree.MaxData, browser.ShowSearchList, browser.AttributeList.Caption
        On Error Resume Next
        Set first = browser.MarkedElements.Item(1)
        WScript.Echo browser.SelectedElements.Count, Err.Description
        On Error GoTo 0

        Set browser = Nothing
        WScript.Echo tree.MaxData
    )");
    // In the first line, 1 is a refresh without a store and 160 an object that is no store.
    // MaxData was put as text and is read as the number 25. The tree object still answers with it
    // after the script has let go of the browser.
    EXPECT_EQ(output, (ScriptOutput{"1 160 1501", "0 0", "Test bench archive 25 0 Measurements",
                                    "0 The index 1 does not correspond to an element of the collection.", "25"}));
}

} // namespace
