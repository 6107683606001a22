/*
 * Puts three edit controls into a tab window and checks which of them is visible after tabs are
 * added, clicked, removed and activated. The lambda shown writes x for a visible page and - for a
 * hidden one, so "-x-" means only the second is visible.
 */
#include "support/Input.h"
#include "support/Screen.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>
#include <widgets/TabWnd.h>
#include <winkit/Controls.h>

TEST(TabWnd, ShowsThePageOfTheActiveTabOnly)
{
    TestWindow window({300, 200});
    widgets::TabWnd tabs;
    ASSERT_TRUE(tabs.Create(window.Filling()));
    CEdit pages[3];
    for (CEdit& page : pages)
    {
        page.Create({.parent = tabs.Handle()});
        tabs.AddTab(page.Handle(), L"A page");
    }
    const auto shown = [&] {
        std::string marks;
        for (const CEdit& page : pages)
            marks += page.IsWindowVisible() ? 'x' : '-';
        return marks;
    };
    EXPECT_EQ(shown(), "x--");

    const HWND strip = FindChildOfClass(tabs.Handle(), WC_TABCONTROLW);
    CRect second;
    SendMessageW(strip, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    // The label must have been painted. The inset keeps the tab's border from counting as content.
    EXPECT_FALSE(Picture(strip).IsPlain(second.Inflated(-4, -4)));
    Click(ScreenPoint(strip, second.Center()));
    EXPECT_EQ(shown(), "-x-");

    const CRect page = tabs.ScreenToClient(pages[1].GetWindowRect());
    EXPECT_GE(page.top, second.bottom);
    EXPECT_EQ(page.BottomRight(), CPoint(300, 200));

    // When the page with the focus is removed, its successor must take over the focus too.
    pages[1].SetFocus();
    tabs.RemoveTab(pages[1].Handle());
    EXPECT_EQ(shown(), "--x");
    EXPECT_TRUE(pages[2].HasFocus());

    tabs.RemoveTab(pages[0].Handle());
    tabs.RemoveTab(pages[2].Handle());
    // Activating a page that was removed must do nothing.
    tabs.ActivateTab(pages[0].Handle());
    EXPECT_EQ(shown(), "---");

    tabs.AddTab(pages[1].Handle(), L"Back again");
    EXPECT_EQ(shown(), "-x-");
}
