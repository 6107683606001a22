/*
 * Shows a wait dialog over a test window and checks that the parent is disabled until the dialog
 * object ends, and that Cancel sets the caller's flag.
 */
#include "dialogs/browse/WaitDialog.h"
#include "resources/dialogs/Ids.h"
#include "support/Popups.h"
#include "support/Screen.h"
#include "support/TestWindow.h"

namespace
{

TEST(WaitDialog, DisablesItsParentAndOffersCancelOnlyWithAFlag)
{
    const TestWindow parent;
    {
        CWaitDialog plain(parent.Handle(), L"Busy", L"One moment");
        plain.Show();
        EXPECT_FALSE(IsWindowEnabled(parent.Handle()));
        EXPECT_FALSE(IsWindowVisible(plain.GetDlgItem(IDCANCEL)) ||
                     IsWindowVisible(plain.GetDlgItem(IDC_WAIT_PROGRESS)));
    }
    // The plain dialog's destructor has run at the end of the block above.
    EXPECT_TRUE(IsWindowEnabled(parent.Handle()));

    bool canceled = false;
    CWaitDialog full(parent.Handle(), L"Busy", L"One moment", &canceled);
    full.Show();
    // Beyond the end of the bar, so the position stops at 100.
    full.SetProgress(140);
    Photograph(L"wait");
    EXPECT_EQ(SendMessageW(full.GetDlgItem(IDC_WAIT_PROGRESS), PBM_GETPOS, 0, 0), 100);
    ClickItem(full.Handle(), IDCANCEL);
    EXPECT_TRUE(canceled);
}

} // namespace
