/*
 * Drives a tree control in a real window with simulated clicks, keys, wheel turns and drags, and
 * checks its selection, its rows and the pixels it paints. NameTree supplies the texts and records
 * the callbacks, and the TreeCtrl fixture sets it up with one column, multiple selection and the
 * focus. Rows are numbered as they are shown, so expanding a branch shifts those below it.
 */
#include "support/Input.h"
#include "support/Pump.h"
#include "support/Screen.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>
#include <widgets/TreeCtrl.h>

#include <deque>

using widgets::TreeHit;
using widgets::TreeItem;

namespace
{

class NameTree : public widgets::TreeCtrl
{
public:
    TreeItem Add(TreeItem parent, std::wstring name, TreeItem before = {})
    {
        // The tree is given only the address of the text, which TextOf later turns back into a
        // string. With no item to go before, the new one comes last.
        return InsertItem(parent, before, &m_names.emplace_back(std::move(name)));
    }

    std::wstring NameOf(TreeItem item) const { return std::wstring(GetItemText(item, 0)); }
    CPoint PointOf(int row) { return ClientToScreen(GetTextRect(Items().ItemAt(row), 0).Center()); }
    std::wstring TopName() { return NameOf(HitTest({100, 25}).item); }

    // The names are joined in the order the items are given, so "ab" can stand for a selection
    // made from b up to a.
    std::wstring Selection() const
    {
        std::wstring names;
        for (const TreeItem item : Items().SelectedItems())
            names += NameOf(item);
        return names;
    }

    std::function<bool()> onChanging = [] { return true; };
    std::vector<std::wstring> dragged;
    int clicks = 0;
    // Counts requests for text, which shows how many rows were painted or measured. It is mutable
    // because TextOf is const.
    mutable int textsRead = 0;

private:
    std::wstring_view TextOf(const void* data, int) const override
    {
        ++textsRead;
        return *static_cast<const std::wstring*>(data);
    }
    widgets::TreeItemLook LookOf(const void*) const override { return {}; }
    // Calls a copy of the hook, because the hook may delete this tree and with it onChanging while
    // it is running. Nothing after the call may touch a member. An empty item refuses the change.
    TreeItem OnSelectionChanging(TreeItem item) override { return std::function(onChanging)() ? item : TreeItem(); }
    void OnItemClicked(const TreeHit&) override { ++clicks; }
    void OnBeginDrag(TreeItem item) override { dragged.push_back(NameOf(item)); }

    // A deque, because adding at its end does not move the strings already there, and the items
    // point at them.
    std::deque<std::wstring> m_names;
};

class TreeCtrl : public testing::Test
{
protected:
    TreeCtrl()
    {
        tree->Create(window.Filling(1, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT));
        widgets::TreeColumns columns;
        columns.SetWidth(0, 200);
        tree->SetColumns(columns);
        tree->SetMultipleSelection(true);
        tree->SetFocus();
    }

    void AddLetters(std::wstring_view letters, TreeItem parent = {})
    {
        for (const wchar_t letter : letters)
            tree->Add(parent, {letter});
    }

    // Declared before the tree, so the window is destroyed after it.
    TestWindow window{{300, 300}};
    // Held by pointer so that a hook can delete the tree in the middle of a click.
    std::unique_ptr<NameTree> tree = std::make_unique<NameTree>();
};

} // namespace

TEST_F(TreeCtrl, ClicksSelectAsInAFileList)
{
    AddLetters(L"abcdefg");
    // Each step builds on the selection before it. Shift selects from the last row clicked without
    // it, so after b a Shift click on a gives "ab" and drops c and d. Control with Shift adds its
    // range to the rest. A plain click on a selected row keeps the whole selection, while one on
    // an unselected row replaces it.
    const struct
    {
        int row;
        HeldKeys held;
        const wchar_t* selection;
    } steps[] = {
        {1, {}, L"b"},
        {3, {VK_SHIFT}, L"bcd"},
        {0, {VK_SHIFT}, L"ab"},
        {4, {VK_CONTROL}, L"abe"},
        {6, {VK_CONTROL, VK_SHIFT}, L"abefg"},
        {1, {}, L"abefg"},
        {5, {VK_CONTROL}, L"abeg"},
        {2, {}, L"c"},
    };
    for (const auto& step : steps)
    {
        Click(tree->PointOf(step.row), step.held);
        EXPECT_EQ(tree->Selection(), step.selection);
        EXPECT_EQ(tree->CurrentItem(), tree->Items().ItemAt(step.row));
    }

    tree->SetMultipleSelection(false);
    // With single selection Control no longer adds, so f replaces c.
    Click(tree->PointOf(5), {VK_CONTROL});
    EXPECT_EQ(tree->Selection(), L"f");

    tree->onChanging = [] { return false; };
    Click(tree->PointOf(0));
    EXPECT_EQ(tree->Selection(), L"f");
}

TEST_F(TreeCtrl, KeysMoveExpandAndSearch)
{
    AddLetters(L"abc");
    AddLetters(L"xy", tree->Items().ItemAt(1));
    tree->Add({}, L"cd");
    // The right arrow first expands b and then enters it, and the left arrow goes back the same
    // way. Control with the down arrow moves the current item to c but selects nothing, which
    // shows when the next up arrow lands on y.
    const struct
    {
        WORD key;
        HeldKeys held;
        const wchar_t* selection;
        int rows;
    } steps[] = {
        {VK_DOWN, {}, L"a", 4},
        {VK_UP, {}, L"a", 4},
        {VK_DOWN, {}, L"b", 4},
        {VK_RIGHT, {}, L"b", 6},
        {VK_RIGHT, {}, L"x", 6},
        {VK_DOWN, {VK_SHIFT}, L"xy", 6},
        {VK_DOWN, {VK_CONTROL}, L"xy", 6},
        {VK_UP, {}, L"y", 6},
        {VK_LEFT, {}, L"b", 6},
        {VK_LEFT, {}, L"b", 4},
        {VK_END, {}, L"cd", 4},
        {VK_HOME, {}, L"a", 4},
    };
    for (const auto& step : steps)
    {
        PressKey(step.key, step.held);
        EXPECT_EQ(tree->Selection(), step.selection);
        EXPECT_EQ(tree->Items().RowCount(), step.rows);
    }

    TypeText(L"C");
    EXPECT_EQ(tree->Selection(), L"c");
    // The same letter again goes on to the next match instead of searching for "cc". Case is
    // ignored.
    TypeText(L"C");
    EXPECT_EQ(tree->Selection(), L"cd");
}

TEST_F(TreeCtrl, ButtonAndDoubleClickToggleABranch)
{
    const TreeItem parent = tree->Add({}, L"parent");
    AddLetters(L"xy", parent);
    // The button of a top-level row lies near the left edge, well before the text, so this point
    // hits it.
    const CPoint button = tree->ClientToScreen(CPoint(9, tree->GetCellRect(parent, 0).Center().y));

    Click(button);
    EXPECT_EQ(tree->Items().RowCount(), 3);
    // The button expands the branch without selecting anything.
    EXPECT_EQ(tree->Selection(), L"");

    Click(tree->PointOf(2));
    // Collapsing hides y, the current item, so its parent has to become current.
    Click(button);
    EXPECT_EQ(tree->Items().RowCount(), 1);
    EXPECT_EQ(tree->CurrentItem(), parent);

    DoubleClick(tree->PointOf(0));
    EXPECT_EQ(tree->Items().RowCount(), 3);
}

TEST_F(TreeCtrl, ScrollsThroughManyRowsAndPaintsOnlyThoseInView)
{
    for (int number = 0; number < 100'000; ++number)
        tree->Add({}, std::to_wstring(number));
    PressKey(VK_END);
    EXPECT_TRUE(tree->GetClientRect().Contains(tree->ScreenToClient(tree->PointOf(99'999))));
    EXPECT_GT(Picture(tree->Handle()).Count(GetSysColor(COLOR_HIGHLIGHT)), 0);
    // Counted since the tree was made: adding 100,000 rows and jumping to the last must not ask
    // for the text of each.
    EXPECT_LT(tree->textsRead, 500);

    PressKey(VK_HOME);
    TurnWheel(CenterOf(tree->Handle()), -2);
    // Two notches of the wheel move the view by six rows.
    EXPECT_EQ(tree->TopName(), L"6");

    // Rows that arrive above the view do not move it.
    tree->Add({}, L"first", tree->Items().ItemAt(0));
    EXPECT_EQ(tree->TopName(), L"6");

    tree->SendMessage(WM_VSCROLL, SB_TOP);
    PressKey(VK_NEXT);
    // The first page down only moves the selection to the bottom of the view. The second scrolls,
    // and the former bottom row comes to the top.
    EXPECT_EQ(tree->TopName(), L"first");
    const std::wstring bottom = tree->Selection();
    PressKey(VK_NEXT);
    EXPECT_EQ(tree->TopName(), bottom);
}

// A heading, like the text of a cell, stands 3 pixels from either edge of its column, and is whole while that leaves
// room for it.
TEST_F(TreeCtrl, AHeadingIsWholeWhileItsColumnHasRoomForIt)
{
    const std::wstring heading = L"Internal Database";
    const HDC dc = GetDC(tree->Handle());
    // The text has to be measured in the tree's own font. The font that was there before is put
    // back before the context is released.
    const HGDIOBJ before = SelectObject(dc, tree->GetFont());
    SIZE text{};
    GetTextExtentPoint32W(dc, heading.c_str(), static_cast<int>(heading.size()), &text);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, before);
    ReleaseDC(tree->Handle(), dc);

    const int width = text.cx + 2 * 3;
    const auto headerAt = [&](int columnWidth) {
        widgets::TreeColumns columns;
        columns.SetHeading(0, heading);
        columns.SetWidth(0, columnWidth);
        tree->SetColumns(columns);
        return Picture(tree->Handle());
    };
    const Picture fitting = headerAt(width);
    Photograph(L"tree-heading-fitting");
    // With 60 pixels to spare the heading is surely whole, so this picture is the standard. A
    // heading shortened in the narrower column would differ from it.
    const Picture roomy = headerAt(width + 60);
    // Up to where the text's room ends, and down through the header, which is 6 pixels higher than the text.
    int differing = 0;
    for (int y = 0; y < metrics.tmHeight + 6; ++y)
    {
        for (int x = 0; x < width - 3; ++x)
            differing += fitting.At({x, y}) != roomy.At({x, y});
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(TreeCtrl, DraggingMovesADividerOrBeginsADrag)
{
    AddLetters(L"ab");
    // The divider stands at 200 and is gripped 2 pixels beside it. The width changes by the 50
    // pixels moved, so it becomes 150, not 152.
    Drag(tree->ClientToScreen(CPoint(202, 8)), tree->ClientToScreen(CPoint(152, 8)));
    EXPECT_EQ(tree->Columns().Width(0), 150);

    Drag(tree->PointOf(1), tree->PointOf(1) + CSize(60, 60));
    EXPECT_EQ(tree->dragged, std::vector<std::wstring>{L"b"});
    // A press that turns into a drag must not be reported as a click as well.
    EXPECT_EQ(tree->clicks, 0);
    EXPECT_EQ(tree->CreateDragImage(tree->CurrentItem()).GetImageCount(), 1);

    tree->ModifyStyle(0, TVS_DISABLEDRAGDROP);
    Drag(tree->PointOf(0), tree->PointOf(0) + CSize(60, 60));
    // With the style set the same movement starts no drag, so the list still holds only b.
    EXPECT_EQ(tree->dragged.size(), 1u);
}

TEST_F(TreeCtrl, ADropTargetExpandsAfterAPause)
{
    const TreeItem parent = tree->Add({}, L"parent");
    AddLetters(L"x", parent);
    tree->SetDropHighlight(parent);
    EXPECT_GT(Picture(tree->Handle()).Count(GetSysColor(COLOR_HIGHLIGHT)), 0);
    // The expansion comes after a delay, so messages have to be pumped until it happens.
    EXPECT_TRUE(PumpUntil([&] { return tree->Items().IsExpanded(parent); }));
}

TEST_F(TreeCtrl, AHookMayEmptyOrDeleteTheTree)
{
    AddLetters(L"ab");
    // The hook runs in the middle of the click and removes the very item that was clicked. The new
    // items must not inherit its selection, nor may the click be reported.
    tree->onChanging = [&] {
        tree->DeleteAllItems();
        AddLetters(L"cd");
        return true;
    };
    Click(tree->PointOf(0));
    EXPECT_EQ(tree->Selection(), L"");
    EXPECT_EQ(tree->clicks, 0);

    tree->onChanging = [&] {
        tree.reset();
        return true;
    };
    Click(tree->PointOf(0));
    EXPECT_FALSE(tree);
    // The mouse must not stay captured once the tree has been deleted during its own click.
    EXPECT_FALSE(GetCapture());
}
