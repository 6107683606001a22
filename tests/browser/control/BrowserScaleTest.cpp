#include "browser/control/LargeBrowser.h"

/// On the 32-bit target this must fit into the address space, with the store beside it.
TEST(BrowserScale, ExpandsMarksAndClosesAHundredThousandInstances)
{
    constexpr int kCount = 100'000;
    const LargeStore large(kCount);
    LargeBrowser browser;

    browser.OpenRoot(large);
    browser.ExpandRuns();
    for (const Pane tree : kTrees)
        ASSERT_EQ(browser.CountTreeRows(tree), LargeBrowser::kRowsAboveRuns + kCount);

    browser.ToggleAllMarks();
    EXPECT_EQ(Read(browser.Marked(), &IORVElements::get_Count), kCount);
    EXPECT_EQ(browser.events.markingChanged, kCount);
    EXPECT_TRUE(std::ranges::equal(browser.ListColumn(0), large.Names()));

    ASSERT_EQ(browser.Open(), S_OK);
    EXPECT_EQ(Read(browser.Marked(), &IORVElements::get_Count), 0);
    EXPECT_EQ(browser.CountListRows(), 0);
}
