/*
 * Checks how the view divides its client area between two trees and the lists beside them, when it
 * is resized, when a splitter bar is dragged and when panes are hidden. Sizes are set through a
 * helper that adds the bars, so the expected pane sizes are plain fractions of round numbers. The
 * split state is the lower tree's share of the height in thousandths, and it has to survive sizes
 * that leave the panes no room.
 */
#include "ViewTest.h"

#include "support/Screen.h"

class ViewLayout : public ViewTest
{
protected:
    static constexpr int kBar = CSplitterAxis::kBarSize;

    /// The size that the panes share, without the bars.
    void Resize(int width, int height) { view->MoveWindow({{}, CSize(width + kBar, height + kBar)}); }
    CSize SizeOf(Pane tree) const { return view->GetTreeController().GetTreePane(tree).GetWindowRect().Size(); }

    void ShowLists(bool show)
    {
        view->SetShowAttributeList(show);
        view->SetShowSearchList(show);
        view->SetShowPropertyList(show);
    }
};

TEST_F(ViewLayout, ThePanesKeepTheProportionsThatWereChosen)
{
    Open();
    Resize(400, 400);
    // With 400 shared, the bar between trees and lists starts at 200, so x = 201 grips it, and
    // moving it 100 to the right makes the trees 300 wide.
    Drag(view->ClientToScreen(CPoint(201, 50)), view->ClientToScreen(CPoint(301, 50)));
    view->SetSplitState(250);
    EXPECT_EQ(SizeOf(Pane::UpperTree), CSize(300, 300));
    EXPECT_EQ(view->GetSplitState(), 250);

    // Shrinking to nothing and then to 3 pixels must not round the chosen proportions away: 800 by
    // 200 gives three quarters of both again.
    view->MoveWindow({});
    EXPECT_EQ(view->GetSplitState(), 250);
    Resize(3, 3);
    Resize(800, 200);
    EXPECT_EQ(SizeOf(Pane::UpperTree), CSize(600, 150));

    Drag(view->ClientToScreen(CPoint(50, 151)), view->ClientToScreen(CPoint(50, 51)));
    Resize(400, 400);
    EXPECT_EQ(view->GetSplitState(), 750);

    view->MoveWindow({});
    view->SetSplitState(100);
    Resize(400, 400);
    EXPECT_EQ(SizeOf(Pane::LowerTree), CSize(300, 40));
}

TEST_F(ViewLayout, TheTreesFillWhatTheOtherPanesLeave)
{
    Open();
    Expand(L"Brake");
    Resize(600, 400);
    ShowLists(false);
    EXPECT_EQ(SizeOf(Pane::UpperTree), CSize(600 + kBar, 200));
    EXPECT_FALSE(view->GetListController().IsWindowVisible());

    view->SetCanSplit(false);
    view->SetSplitState(900);
    Resize(500, 300);
    EXPECT_EQ(SizeOf(Pane::UpperTree), view->GetClientRect().Size());
    EXPECT_EQ(view->GetSplitState(), 0);
    ClickItem(L"Brake/Hot");
    Photograph(L"view-one-tree");

    view->SetShowAttributeList(true);
    EXPECT_EQ(SizeOf(Pane::UpperTree), CSize(250, 300 + kBar));
    EXPECT_TRUE(List(Pane::AttributeList).IsWindowVisible());
    EXPECT_EQ(Rows(), L"Hot");
    view->SetCanSplit(true);
    // Half of 300: the 900 asked for while splitting was off has left no trace.
    EXPECT_EQ(SizeOf(Pane::LowerTree), CSize(250, 150));
    EXPECT_TRUE(Tree(Pane::LowerTree).IsWindowVisible());

    ShowLists(false);
    const HWND list = List(Pane::AttributeList).Handle();
    view.reset();
    EXPECT_FALSE(IsWindow(list));
}

TEST_F(ViewLayout, TheConfigurationMayAskForOneTree)
{
    Open(kChain, {.tree = L"insttreeoptions = ONE_TREE"});
    EXPECT_FALSE(view->GetCanSplit());
    EXPECT_FALSE(Tree(Pane::LowerTree).IsWindowVisible());
    Open();
    EXPECT_TRUE(Tree(Pane::LowerTree).IsWindowVisible());
}

TEST_F(ViewLayout, TheFontReachesAlsoAListThatIsHidden)
{
    const UniqueFont font(CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial"));
    ShowLists(false);
    view->SetFont(font.get());
    EXPECT_EQ(Tree(Pane::LowerTree).GetFont(), font.get());
    EXPECT_EQ(List(Pane::SearchList).GetFont(), font.get());

    // The test owns the font, so a closed view must have let go of it before it is deleted.
    view->Close();
    EXPECT_NE(Tree().GetFont(), font.get());
    EXPECT_NE(List(Pane::SearchList).GetFont(), font.get());
}
