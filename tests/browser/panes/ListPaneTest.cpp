/*
 * Drives the list side of the browser with simulated mouse and key input and checks cells,
 * headings, tabs, menus and what the owner is told. The fixture gives both lists the same
 * attribute selection; tests then add rows backed by TestNode objects, whose values come through
 * GetValueTexts and FollowReference. Calls to the owner land in a log that TakeCalls returns and
 * empties, so a check covers what happened since the previous one.
 */
#include "PaneTest.h"

#include "browser/model/AttributeSelection.h"
#include "browser/model/Properties.h"
#include "resources/browser/Images.h"
#include "support/Input.h"
#include "support/Popups.h"
#include "support/Screen.h"
#include "support/TestWindow.h"

namespace
{

class ListPanes : public PaneTest
{
protected:
    ListPanes()
    {
        for (CIBrowseXList* each : std::initializer_list<CIBrowseXList*>{&list, &results})
        {
            auto root = std::make_unique<CAttributeSelectionNode>(
                L"Measurement", eImageGauge,
                std::vector<CAttributeSelectionItem>{
                    {L"size", L"size", 3, eImageInt32}, {L"note", L"note", 8, eImageString}, {L"a,b;c", L"", 8, 0}});
            root->AddChild(L"test", L"Test", eImageFlask, {{L"name", L"name", 8, eImageString}});
            // Marks three of the four attributes: column 1 is size, 2 is note and 3 is test.name,
            // between the row name in column 0 and an untitled column at the end.
            root->MarkPaths(std::vector<String>{L"size", L"note", L"test.name"});
            each->SetAttributeSelection(std::move(root), false);
        }
    }

    TestNode& AddRow(const std::wstring& name, const std::wstring& size = {}, const std::wstring& note = {})
    {
        TestNode& node = AddNode(name);
        node.values = {{L"size", size}, {L"note", note}};
        list.AddItem({.node = node.Node(), .name = name, .image = eImageInstance, .hasCheckBox = true});
        return node;
    }

    Texts Column(int column) const
    {
        Texts texts;
        for (int row = 0; row < list.GetItemCount(); ++row)
            texts.push_back(list.GetItemText(row, column).c_str());
        return texts;
    }

    Texts SelectedNames() const
    {
        Texts names;
        for (const int row : list.GetSelectedRows())
            names.push_back(list.GetItemText(row).c_str());
        return names;
    }

    Texts Headings() const
    {
        Texts texts;
        for (const int column : list.GetColumnOrder())
            texts.push_back(list.GetColumnHeading(column).c_str());
        return texts;
    }

    CPoint LabelOf(int row) const { return list.ClientToScreen(list.GetItemRect(row, LVIR_LABEL).Center()); }
    CPoint CheckBoxOf(int row) const
    {
        return list.ClientToScreen(list.GetItemRect(row, LVIR_ICON).Center()) - CSize(16, 0);
    }
    void ClickHeading(int column) const
    {
        // The x comes from the cell in the first row, so a test adds a row before; y 8 falls in
        // the header.
        Click(list.ClientToScreen(CPoint(list.GetCellRect(0, column).Center().x, 8)));
    }
    const widgets::TabWnd& Tabs() const { return lists->GetListView().GetTabs(); }

    /// Clicks the tabs from left to right.
    std::vector<HWND> PagesInTabOrder() const
    {
        std::vector<HWND> pages;
        const HWND strip = FindChildOfClass(Tabs().Handle(), WC_TABCONTROLW);
        // Ends when the strip has no tab at the index reached. The clicks change the active page,
        // so the last tab is active afterwards.
        for (CRect tab; TabCtrl_GetItemRect(strip, pages.size(), &tab);)
        {
            CPoint center = tab.Center();
            ClientToScreen(strip, &center);
            Click(center);
            pages.push_back(Tabs().ActivePage());
        }
        return pages;
    }
    HWND Grid() const { return lists->GetListView().GetPropertyList().GetWnd()->Handle(); }

    // Bound once PaneTest has made the panes and before the constructor body uses them. Neither
    // may be touched after DestroyPanes.
    CAttrList& list = lists->GetListView().GetAttributeList();
    CSearchList& results = lists->GetListView().GetSearchList();
};

} // namespace

TEST_F(ListPanes, RowsShowTheirValuesAlsoOverRelations)
{
    TestNode& test = AddNode(L"test");
    test.values[L"name"] = L"Endurance";
    TestNode& first = AddRow(L"a", L"10");
    // Set after the row was added and still shown in column 3, so the list fetches its values
    // later than AddItem.
    first.references[L"test"] = &test;
    TestNode& second = AddRow(L"b", L"9");
    list.AddItem({.node = first.Node(), .name = L"a again"});

    EXPECT_EQ(Headings(), (Texts{L"Measurements", L"size", L"note", L"name", L""}));
    EXPECT_EQ(Column(1), (Texts{L"10", L"9"}));
    // The path takes the reference test and then reads name. Node b has no such reference, which
    // FollowReference turns into null and GetValueTexts into an empty text.
    EXPECT_EQ(Column(3), (Texts{L"Endurance", L""}));
    EXPECT_EQ(list.GetToolTipText(0, 3), L"test.name = Endurance");
    EXPECT_EQ(list.GetToolTipText(0, 0), L"");

    first.exists = false;
    second.values[L"size"] = L"11";
    lists->Refresh();
    EXPECT_FALSE(list.Contains(first.Node()));
    EXPECT_EQ(Column(1), Texts{L"11"});
}

TEST_F(ListPanes, HeaderClicksSortInTurnsAndTheSelectionFollowsItsRows)
{
    TestNode& a = AddRow(L"a", L"10", L"z");
    AddRow(L"b", L"9", L"y");
    AddRow(L"c", L"10", L"x");
    AddRow(L"d", L"NOVALUE");
    Click(LabelOf(1));
    Click(LabelOf(2), {VK_CONTROL});
    EXPECT_EQ(TakeCalls(L"focus"), (Texts{L"focus b in 4", L"focus c in 4"}));

    // As numbers 9 comes before 10, and NOVALUE before both. Rows a and c tie at 10, so the note
    // column to the right decides: x before z.
    ClickHeading(1);
    EXPECT_EQ(Column(0), (Texts{L"d", L"b", L"c", L"a"}));
    ClickHeading(1);
    EXPECT_EQ(Column(0), (Texts{L"a", L"c", L"b", L"d"}));

    // Ties go by what now stands to the right.
    list.SetColumnOrder({2, 1, 0, 3, 4});
    // Size now has the name to its right, so the tie at 10 puts a before c. The third click sorts
    // ascending again.
    ClickHeading(1);
    EXPECT_EQ(Column(0), (Texts{L"d", L"b", L"a", L"c"}));
    EXPECT_EQ(SelectedNames(), (Texts{L"b", L"c"}));

    lists->RemoveNode(a.Node());
    EXPECT_EQ(Column(0), (Texts{L"d", L"b", L"c"}));
    EXPECT_EQ(SelectedNames(), (Texts{L"b", L"c"}));
    EXPECT_EQ(TakeCalls(), Texts{});

    list.Clear();
    for (const wchar_t* name : {L"x", L"y", L"z"})
        AddRow(name);
    EXPECT_EQ(SelectedNames(), Texts{});
}

TEST_F(ListPanes, MarksGoToTheRowOrToTheWholeSelection)
{
    for (const wchar_t* name : {L"a", L"b", L"c"})
        AddRow(name);
    Click(CheckBoxOf(2));
    EXPECT_EQ(TakeCalls(L"mark"), Texts{L"mark on c"});
    EXPECT_EQ(StateImageOf(list, 2), 3);
    EXPECT_EQ(StateImageOf(list, 1), 2);

    Click(LabelOf(1));
    Click(LabelOf(2), {VK_SHIFT});
    TakeCalls();
    // The key does not toggle row by row: c is already marked and b is not, yet both are switched
    // on.
    PressKey(VK_SPACE);
    EXPECT_EQ(TakeCalls(L"mark"), (Texts{L"mark on b", L"mark on c"}));

    Click(LabelOf(0));
    // The key is reported with the row that has the focus before it moves: a with 40 (VK_DOWN),
    // then b as the new focus.
    PressKey(VK_DOWN);
    EXPECT_EQ(TakeCalls(), (Texts{L"focus a in 4", L"key a 40 in 4", L"focus b in 4"}));

    config->SetEnableMultipleSelection(false);
    lists->ClearSelection();
    Click(LabelOf(0));
    Click(LabelOf(2), {VK_CONTROL});
    EXPECT_EQ(SelectedNames(), Texts{L"c"});
}

TEST_F(ListPanes, ColumnsAreKeptAsSharesOfTheWidth)
{
    // The first number is the share of column 0 in thousandths of the list's width; the others
    // belong to the names by position. "unknown" matches no attribute and is dropped with its
    // share of 1.
    const ListColumns wanted{250, {L"test.name", L"unknown", L"a,b;c", L"size"}, {300, 1, 5, 200}};
    lists->MoveWindow({0, 0, 400 + CSplitterAxis::kBarSize + 400, 420});
    lists->SetListColumns(Pane::AttributeList, wanted);
    EXPECT_EQ(Headings(), (Texts{L"Measurements", L"name", L"a,b;c", L"size", L""}));

    CProperties settings;
    EXPECT_EQ(lists->LoadColumnSettings(settings), 1500);
    lists->SaveColumnSettings(settings);
    // Comma and semicolon are escaped in the name because they separate names and entries. Its
    // share of 5 has become 75.
    EXPECT_TRUE(settings.GetText().view().starts_with(L"attributes=test.name,a%2cb%3bc,size;colwidth=250,300,75,200;"));

    lists->SetListColumns(Pane::AttributeList, {500, {L"note"}, {100}});
    // The list is 800 wide now, so the loaded share of 250 gives column 0 250 * 800 / 1000 = 200
    // pixels.
    lists->MoveWindow({0, 0, 400 + CSplitterAxis::kBarSize + 800, 420});
    EXPECT_EQ(lists->LoadColumnSettings(settings), 0);
    EXPECT_EQ(lists->GetListColumns(Pane::AttributeList),
              (ListColumns{250, {L"test.name", L"a,b;c", L"size"}, {300, 75, 200}}));
    EXPECT_EQ(list.GetColumnWidth(0), 200);
    EXPECT_EQ(lists->GetListColumns(Pane::PropertyList).zeroWidth, -1);
}

TEST_F(ListPanes, AnotherAttributeSelectionKeepsOnRequestTheColumnsThatItHasToo)
{
    // In the first pass note is kept and the marked unit is added behind it, giving two names. In
    // the second pass only the marked unit remains.
    for (const bool keepColumns : {true, false})
    {
        auto root = std::make_unique<CAttributeSelectionNode>(
            L"Channel", eImageGauge,
            std::vector<CAttributeSelectionItem>{{L"unit", L"unit", 8, 0}, {L"note", L"note", 8, 0}});
        root->FindItem(L"unit")->SetMarked(true);
        list.SetAttributeSelection(std::move(root), keepColumns);
        EXPECT_EQ(list.GetColumns().names.size(), keepColumns ? 2u : 1u);
        EXPECT_EQ(list.GetColumnHeading(1), keepColumns ? L"note" : L"unit");
    }
}

TEST_F(ListPanes, ADataTypeHasTheIconOfItsKind)
{
    // These codes are numbered apart from those of the columns: 8 has the 64-bit integer icon
    // here, while the attribute items of the fixture use 8 for a string.
    const std::pair<int, int> icons[] = {{5, eImageByte},    {8, eImageInt64},     {30, eImageTime},
                                         {24, eImageString}, {40, eImageInstance}, {11, eImageUnknownType}};
    for (const auto& [typeCode, icon] : icons)
        EXPECT_EQ(lists->GetDataTypeIcon(typeCode), icon) << typeCode;
}

TEST_F(ListPanes, TheChooserChangesTheColumnsOnlyWhenConfirmed)
{
    AddRow(L"a", L"1", L"text");
    // A refusing host keeps the menu from opening, so the right click does not wait for a choice.
    agrees = false;
    RightClick(LabelOf(0));
    for (const bool confirmed : {false, true})
    {
        // Unmarks size in both passes. The second pass must find it marked again, so a cancelled
        // choice may not leak into the list's selection.
        onChooseAttributes = [&](CAttributeSelection& selection) {
            EXPECT_TRUE(selection.FindItem(L"size")->GetMarked());
            selection.FindItem(L"size")->SetMarked(false);
            return confirmed;
        };
        list.SendMessage(WM_COMMAND, 32769);
        EXPECT_EQ(Column(1), Texts{confirmed ? L"text" : L"1"});
    }
    EXPECT_EQ(TakeCalls().back(), L"Choose attributes from: Measurements");
}

TEST_F(ListPanes, TheMenuOffersWhatFitsThePane)
{
    AddRow(L"a");
    {
        const ExpectedMenu menu(L"Display in bottom tree");
        RightClick(LabelOf(0));
        EXPECT_EQ(menu.Texts(), (Texts{L"Attributes...", L"-", L"Display in top tree", L"Display in bottom tree",
                                       L"Display selected instances", L"-", L"Properties", L"Host's own"}));
        EXPECT_EQ(TakeCalls(), (Texts{L"focus a in 4", L"menu a in 4", L"show a in 2"}));
    }

    list.SendMessage(WM_COMMAND, 32806);
    list.SendMessage(WM_COMMAND, 77);
    EXPECT_EQ(TakeCalls(), (Texts{L"list unmarked", L"point a 77 in 4"}));

    list.SendMessage(WM_COMMAND, 40002);
    EXPECT_EQ(Tabs().ActivePage(), Grid());
    const ExpectedMenu menu(L"Host's own");
    RightClick(CenterOf(Grid()));
    EXPECT_EQ(menu.Texts(), (Texts{L"Display in top tree", L"Display in bottom tree", L"Host's own"}));
    EXPECT_EQ(TakeCalls(), (Texts{L"menu a in 16", L"point a 77 in 16"}));
}

TEST_F(ListPanes, TabsComeBackLastAndTheLastOneTakesTheWindowAlong)
{
    lists->SetShowAttributeList(false);
    // Hiding takes the tab out and showing appends it, so the attribute list moves to the end.
    lists->SetShowAttributeList(true);
    lists->SetShowSearchList(true);
    EXPECT_EQ(PagesInTabOrder(), (std::vector{results.Handle(), Grid(), list.Handle()}));

    lists->SetShowAttributeList(false);
    lists->SetShowSearchList(false);
    lists->SetShowPropertyList(false);
    EXPECT_FALSE(lists->IsWindowVisible());
    EXPECT_FALSE(config->IsAnyListShown());

    lists->SetShowSearchList(true);
    // A window counts as visible only while its parents are too, so this also shows that the lists
    // window is back.
    EXPECT_TRUE(results.IsWindowVisible());
}

TEST_F(ListPanes, TheSearchListHandsItsNodesBack)
{
    TestNode& first = AddNode(L"a");
    TestNode& second = AddNode(L"b");
    results.AddItems(std::vector<CListItemInfo>{{first.Node(), L"a"}, {second.Node(), L"b"}});
    lists->ShowInProperties(second.Node());

    filterActive = true;
    // Runs inside the first release: b vanishes in the middle of the reset, and a must still be
    // released.
    onCall = [&](const std::wstring&) { second.exists = false; };
    lists->Reset();
    EXPECT_EQ(TakeCalls(), (Texts{L"release b", L"release a"}));
    EXPECT_EQ(results.GetItemCount(), 0);
    EXPECT_EQ(results.GetColumnHeading(0), L"(Filter enabled) Search Results");

    // Another node may come to have the same address.
    second.exists = true;
    // HasNode would accept b again, so null here means that Reset made the controller forget the
    // pointer itself.
    EXPECT_EQ(lists->GetPropertyNode(), nullptr);
}

TEST_F(ListPanes, ThePanesMayBeDestroyedInsideTheFocusEvent)
{
    AddRow(L"a");
    // The focus event comes before the mark. Once it has destroyed the panes, the click must end
    // without reaching SetNodeMark.
    onCall = [&](const std::wstring&) { DestroyPanes(); };
    Click(CheckBoxOf(0));
    EXPECT_EQ(TakeCalls(), Texts{L"focus a in 4"});
}
