/*
 * Checks how two trees under one controller share nodes, selection and marks while each keeps its
 * own expansion and caret. Tests insert nodes, act on the trees with simulated input, then compare
 * the visible rows and the owner's log. TakeCalls empties that log even when it returns only some
 * calls, so a silent step is checked against an empty list.
 */
#include "TreePaneTest.h"

#include "support/Input.h"
#include "support/Screen.h"

namespace
{

class TreeController : public TreePaneTest
{
protected:
    // The page goes in below the root whatever the parent is; the parent reaches the trees as
    // parentNode and so decides the group. Only the upper tree is expanded.
    void InsertPage(TestNode& parent, const Texts& names)
    {
        std::vector<CTreeItemInfo> page;
        for (const std::wstring& name : names)
            page.push_back(AddNode(name, &parent).info);
        trees->InsertChildren(root.record.get(), page);
        trees->ExpandNode(root.record.get(), Pane::UpperTree);
    }

    static std::vector<int> Widths(const CInstTree& tree)
    {
        std::vector<int> widths;
        for (int column = 0; column < tree.Columns().Count(); ++column)
            widths.push_back(tree.Columns().Width(column));
        return widths;
    }
};

} // namespace

TEST_F(TreeController, PagesMergeByNameWithinTheirGroup)
{
    TestNode& tests = AddNode(L"hidden entity");
    TestNode& users = AddNode(L"other hidden entity");
    InsertPage(tests, {L"Continue...", L"m", L"B"});
    InsertPage(users, {L"Zoe", L"al"});
    // Names sort without regard to case inside a group, and "Continue..." ends the group of its
    // own parent, not the whole list.
    EXPECT_EQ(Rows(upper), (Texts{L"root", L"B", L"m", L"Continue...", L"al", L"Zoe"}));

    InsertPage(tests, {L"x", L"a", L"Continue...", L"C"});
    // This is the "Continue..." of the first page; the second page has brought its own.
    EXPECT_EQ(trees->DeleteNode(tests.children[0]->record.get()), 0);
    EXPECT_FALSE(tests.children[0]->record);
    const Texts merged = {L"root", L"a", L"B", L"C", L"m", L"x", L"Continue...", L"al", L"Zoe"};
    EXPECT_EQ(Rows(upper), merged);

    EXPECT_EQ(Rows(lower), Texts{L"root"});
    trees->ExpandNode(root.record.get(), Pane::LowerTree);
    EXPECT_EQ(Rows(lower), merged);

    EXPECT_EQ(trees->DeleteNode(root.record.get()), 1061);
    EXPECT_EQ(trees->EnsureVisible(users.children[0]->record.get(), Pane::UpperTree), 1200);
}

TEST_F(TreeController, WithoutSortingPagesAreAppended)
{
    config->SetSorted(false);
    Open({L"m", L"b"});
    InsertPage(root, {L"x", L"a"});
    EXPECT_EQ(Rows(lower), (Texts{L"root", L"m", L"b", L"x", L"a"}));
}

TEST_F(TreeController, ChildrenAreLoadedOnceForBothTrees)
{
    TestNode& full = AddNode(L"full", &root);
    TestNode& inner = AddNode(L"inner", &full);
    AddNode(L"hollow", &root).info.hasChildren = true;
    Open({});

    DoubleClick(LabelOf(upper, 2));
    // Loading hollow brought nothing but counts as done, so the same row in the lower tree does
    // not ask again.
    DoubleClick(LabelOf(lower, 2));
    DoubleClick(LabelOf(upper, 1));
    EXPECT_EQ(TakeCalls(L"load"), (Texts{L"load hollow", L"load full"}));

    // Opens full in the lower tree without another load, and inner joins the selected full instead
    // of replacing it.
    trees->ShowNode(inner.record.get(), Pane::LowerTree);
    EXPECT_EQ(Rows(lower), (Texts{L"root", L"full", L"inner", L"hollow"}));
    EXPECT_EQ(trees->GetCaretNode(Pane::LowerTree), inner.Node());
    EXPECT_EQ(TakeCalls(), (Texts{L"focus inner in 2", L"select full inner"}));
}

TEST_F(TreeController, BothTreesShowTheSelectionOfTheOneThatWasClicked)
{
    Open({L"a", L"b", L"c"});
    Click(LabelOf(upper, 1));
    EXPECT_EQ(TakeCalls(), (Texts{L"focus a in 1", L"select a"}));

    Click(LabelOf(lower, 2));
    Click(LabelOf(upper, 3), {VK_CONTROL});
    EXPECT_EQ(TakeCalls(L"select"), (Texts{L"select b", L"select b c"}));
    EXPECT_EQ(Rows(lower, true), (Texts{L"b", L"c"}));

    // The upper tree still has the keyboard, with c as its caret, so Ctrl (17) is reported there
    // before the click reaches the lower tree.
    Click(LabelOf(lower, 2), {VK_CONTROL});
    EXPECT_EQ(TakeCalls(), (Texts{L"key c 17 in 1", L"focus b in 2", L"untwin b", L"select c"}));

    // The root cannot be listed, so it does not stay selected.
    Click(LabelOf(upper, 0));
    EXPECT_EQ(TakeCalls(), (Texts{L"focus root in 1", L"select"}));
    EXPECT_EQ(trees->CountSelected(Pane::UpperTree) + trees->CountSelected(Pane::LowerTree), 0);
}

TEST_F(TreeController, ACheckBoxMarksItsItemOrTheWholeSelection)
{
    Open({L"a", L"b", L"c"});
    Click(LabelOf(upper, 1));
    Click(LabelOf(upper, 2), {VK_SHIFT});
    const Picture before(lower.Handle());
    TakeCalls();

    // Row 3 lies outside the selection of a and b, so it is marked alone; the lower tree must show
    // the mark too.
    Click(CheckBoxOf(upper, 3));
    EXPECT_EQ(TakeCalls(), Texts{L"mark on c"});
    EXPECT_NE(Picture(lower.Handle()), before);

    trees->SetMarkState(root.children[1]->record.get(), MarkState::PartlyMarked);
    // The clicked box decides for the whole selection: b is partly marked, so both go on; then a
    // is marked, so both go off.
    Click(CheckBoxOf(upper, 2));
    Click(CheckBoxOf(upper, 1));
    EXPECT_EQ(TakeCalls(), (Texts{L"mark on a", L"mark on b", L"mark off a", L"mark off b"}));
}

TEST_F(TreeController, ExpansionAndSelectionComeBackAfterARefill)
{
    TestNode& branch = AddNode(L"branch", &root);
    TestNode& leaf = AddNode(L"leaf", &branch);
    Open({});
    trees->ExpandNode(branch.record.get(), Pane::LowerTree);
    trees->SelectNode(leaf.record.get());

    trees->SaveExpansion();
    // Removes the items but keeps the records, so the nodes find their saved state again by
    // address and not by name.
    trees->DeleteAllItems();
    EXPECT_FALSE(leaf.record->HasItems());

    // The leaf has a new name, and a meta node has appeared above it.
    leaf.info.name = L"renamed";
    TestNode& meta = AddNode(L"meta");
    trees->InsertChildren(nullptr, {root.info});
    trees->InsertChildren(root.record.get(), {branch.info});
    trees->InsertChildren(branch.record.get(), {meta.info});
    trees->InsertChildren(meta.record.get(), {leaf.info});
    TakeCalls();
    // The lower tree opens down to the leaf, even through meta, for which nothing was saved. In
    // the upper tree branch was closed and stays so.
    trees->RestoreExpansion();

    EXPECT_EQ(Rows(upper), (Texts{L"root", L"branch"}));
    EXPECT_EQ(Rows(lower), (Texts{L"root", L"branch", L"meta", L"renamed"}));
    EXPECT_EQ(Rows(lower, true), Texts{L"renamed"});
    EXPECT_EQ(trees->GetCaretNode(Pane::LowerTree), leaf.Node());
    EXPECT_EQ(TakeCalls(), Texts{});
}

TEST_F(TreeController, ColumnsShareAndFollowTheWidth)
{
    AddNode(L"a", &root).info.valueText = L"its value";
    Open({});
    EXPECT_EQ(upper.Columns().Heading(0), L"No data store or configuration");
    EXPECT_EQ(Widths(upper), std::vector{400});

    config->SetShowValueInfo(true);
    config->SetShowTypeInfo(true);
    // The toggles go by the config, so it is set first. The 400 pixels are then split 2 : 1 : 1.
    trees->ToggleValueColumn();
    trees->ToggleTypeColumn();
    EXPECT_EQ(Widths(lower), (std::vector{200, 100, 100}));
    EXPECT_EQ(lower.Columns().Heading(1), L"Type");
    EXPECT_EQ(lower.GetItemText(lower.Items().ItemAt(1), 2), L"its value");

    // The 32 pixels gained are shared equally, 10 for each column, and the remaining 2 go to the
    // first.
    lists->SetColumnInfo(0, 432);
    lists->RecalcLayout();
    EXPECT_EQ(Widths(lower), (std::vector{212, 110, 110}));

    const CPoint divider = upper.ClientToScreen(CPoint(212, 8));
    Drag(divider, divider - CSize(12, 0));
    EXPECT_EQ(lower.Columns().Width(0), 212);
    // The drag changed the upper tree only; a Ctrl click on the divider gives the lower one the
    // same widths.
    Click(divider - CSize(12, 0), {VK_CONTROL});
    EXPECT_EQ(Widths(lower), (std::vector{200, 110, 110}));

    config->SetShowTypeInfo(false);
    trees->ToggleTypeColumn();
    // Without the type column the 432 pixels are split 2 : 1 afresh, and the value moves to index
    // 1.
    EXPECT_EQ(Widths(upper), (std::vector{288, 144}));
    EXPECT_EQ(upper.GetItemText(upper.Items().ItemAt(1), 1), L"its value");
}

TEST_F(TreeController, TheViewHearsOfMovedBars)
{
    // The tree column is 400 wide, so x 402 lies on the bar beside it. The second drag grips the
    // bar 2 pixels below the upper tree.
    const CPoint between = lists->ClientToScreen(CPoint(402, 100));
    Drag(between, between + CSize(30, 0));
    const CPoint below = upper.GetWindowRect().BottomRight() + CSize(-50, 2);
    Drag(below, below + CSize(0, 30));
    EXPECT_EQ(TakeCalls(), (Texts{L"columns", L"rows"}));
}

TEST_F(TreeController, TheCaptionTellsOfAnActiveFilter)
{
    trees->SetTitle(L"100% store");
    EXPECT_EQ(lower.Columns().Heading(0), L"100% store");
    filterActive = true;
    trees->UpdateCaption();
    EXPECT_EQ(upper.Columns().Heading(0), L"(Filter enabled) 100% store");
}

TEST_F(TreeController, InOneTreeModeTheLowerTreeIsGone)
{
    Open({L"a"});
    Click(LabelOf(lower, 1));
    trees->SetOneTree(true);
    TakeCalls();

    EXPECT_FALSE(lower.IsWindowVisible());
    EXPECT_EQ(upper.GetWindowRect(), trees->GetWindowRect());
    EXPECT_EQ(trees->GetCaretNode(Pane::LowerTree), nullptr);
    // The hidden tree still receives messages, but neither the key nor a context menu from the
    // keyboard (position -1) may reach the owner.
    lower.SendMessage(WM_KEYDOWN, VK_F2);
    lower.SendMessage(WM_CONTEXTMENU, 0, -1);
    EXPECT_EQ(TakeCalls(), Texts{});
    trees->SaveExpansion();
    EXPECT_TRUE(root.record->In(Pane::UpperTree).expanded);
    // The root was open in both trees before; saving in this mode records it as closed in the
    // lower one.
    EXPECT_FALSE(root.record->In(Pane::LowerTree).expanded);

    trees->SetOneTree(false);
    EXPECT_TRUE(lower.IsWindowVisible());
}
