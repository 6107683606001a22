#include "base/Win32.h"

#include <gtest/gtest.h>

namespace
{

// Nothing answers this box; the program's guard must fail the test and cancel the box, or the test waits for good.
TEST(UnexpectedMessageBox, FailsTheTestAtOnce)
{
    EXPECT_EQ(MessageBoxW(nullptr, L"Replace the filter file?", L"Save filter", MB_YESNO | MB_ICONQUESTION), IDCANCEL);
}

TEST(UnexpectedMessageBox, LeavesTheNextTestToRun)
{
    SUCCEED();
}

} // namespace
