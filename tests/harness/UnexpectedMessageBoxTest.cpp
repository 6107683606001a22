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

// As a test waits for work of another thread, with its own messages running.
TEST(UnexpectedMessageBoxOfAThread, FailsTheTestAtOnce)
{
    const auto warn = [](void*) WINAPI -> DWORD {
        return MessageBoxW(nullptr, L"The file is open elsewhere.", L"Import", MB_OK | MB_ICONWARNING);
    };
    const HANDLE worker = CreateThread(nullptr, 0, warn, nullptr, 0, nullptr);
    while (MsgWaitForMultipleObjects(1, &worker, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0)
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    CloseHandle(worker);
}

} // namespace
