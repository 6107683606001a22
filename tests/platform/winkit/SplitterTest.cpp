#include "WindowIds.h"

#include "support/Input.h"
#include "support/Screen.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>
#include <winkit/Controls.h>
#include <winkit/FrameWnd.h>
#include <winkit/SplitterWnd.h>

namespace
{

constexpr int kBar = CSplitterAxis::kBarSize;

struct EditView : CView
{
    CEdit edit;
    int copies = 0;

    bool OnCreate(const CREATESTRUCTW&) override { return edit.Create({.parent = Handle()}); }
    void OnSize(UINT, CSize) override { edit.MoveWindow(GetClientRect()); }
    void OnSetFocus(HWND) override { edit.SetFocus(); }

    bool OnCmdMsg(UINT id) override
    {
        copies += id == ID_SAMPLE_COPY;
        return true;
    }
};

struct CountingSplitter : CSplitterWnd
{
    int moves = 0;
    void OnBarMoved() override { ++moves; }
};

/// Two panes above each other on the left, one on the right.
struct NestedFrame : CFrameWnd
{
    CountingSplitter columns;
    CountingSplitter rows;
    EditView* upper = nullptr;
    EditView* lower = nullptr;
    EditView* right = nullptr;

    bool OnCreateClient(const CREATESTRUCTW&) override
    {
        columns.CreateStatic(Handle(), 1, 2);
        columns.SetColumnInfo(0, 200, 30);
        right = columns.CreateView<EditView>(0, 1, {10, 10});
        rows.CreateStatic(columns.Handle(), 2, 1, columns.IdFromRowCol(0, 0));
        upper = rows.CreateView<EditView>(0, 0, {10, 100});
        lower = rows.CreateView<EditView>(1, 0, {10, 10});
        return upper && lower && right && LoadAccelTable(IDR_SAMPLE_KEYS);
    }
};

class Splitter : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_frame.Create(m_host.Filling())); }

    CRect PlaceOf(const CWnd* pane) const { return m_frame.ScreenToClient(pane->GetWindowRect()); }
    CPoint OnScreen(int x, int y) const { return m_frame.ClientToScreen(CPoint(x, y)); }

    TestWindow m_host{{600, 400}};
    NestedFrame m_frame;
};

TEST_F(Splitter, TheLastPaneTakesEveryChangeOfSize)
{
    Photograph(L"splitter");
    EXPECT_EQ(PlaceOf(m_frame.upper), CRect(0, 0, 200, 100));
    EXPECT_EQ(PlaceOf(m_frame.lower), CRect(0, 100 + kBar, 200, 400));
    EXPECT_EQ(PlaceOf(m_frame.right), CRect(200 + kBar, 0, 600, 400));

    m_frame.MoveWindow({0, 0, 150, 2});
    EXPECT_EQ(m_frame.columns.GetColumnWidth(0), 150 - kBar);
    EXPECT_EQ(m_frame.columns.GetColumnWidth(1), 0);
    EXPECT_EQ(m_frame.rows.GetRowHeight(0), 0);

    m_frame.MoveWindow({0, 0, 500, 300});
    EXPECT_EQ(PlaceOf(m_frame.lower), CRect(0, 100 + kBar, 200, 300));
}

TEST_F(Splitter, BarsAreDraggedWithinTheMinimumSizes)
{
    Drag(OnScreen(202, 50), OnScreen(352, 60));
    Drag(OnScreen(50, 101), OnScreen(50, 251));
    EXPECT_EQ(PlaceOf(m_frame.upper), CRect(0, 0, 350, 250));
    EXPECT_EQ(m_frame.columns.moves, 1);
    EXPECT_EQ(m_frame.rows.moves, 1);

    Drag(OnScreen(352, 50), OnScreen(-20, 50));
    EXPECT_EQ(m_frame.columns.GetColumnWidth(0), 30);
    Drag(OnScreen(32, 50), OnScreen(700, 50));
    EXPECT_EQ(m_frame.columns.GetColumnWidth(0), 600 - kBar);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Splitter, AHiddenRowReturnsToItsPlace)
{
    m_frame.rows.ShowFirstRows(1);
    m_frame.rows.RecalcLayout();
    EXPECT_EQ(PlaceOf(m_frame.upper), CRect(0, 0, 200, 400));
    EXPECT_FALSE(m_frame.lower->IsWindowVisible());

    m_frame.rows.ShowFirstRows(2);
    m_frame.rows.RecalcLayout();
    EXPECT_EQ(PlaceOf(m_frame.lower), CRect(0, 100 + kBar, 200, 400));
    EXPECT_TRUE(m_frame.lower->IsWindowVisible());
}

TEST_F(Splitter, TheFrameHandsAcceleratorsAndTheFocusToTheActiveView)
{
    Click(CenterOf(m_frame.right->Handle()));
    Click(CenterOf(m_frame.lower->Handle()));
    PressKey('C', {VK_CONTROL});
    EXPECT_EQ(m_frame.lower->copies, 1);
    EXPECT_EQ(m_frame.right->copies, 0);

    m_host.SetFocus();
    PressKey('C', {VK_CONTROL});
    EXPECT_EQ(m_frame.lower->copies, 1);
    m_frame.SetFocus();
    EXPECT_TRUE(m_frame.lower->edit.HasFocus());
}

} // namespace
