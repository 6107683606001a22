#include "base/UniqueHandle.h"
#include "main/Crashes.h"
#include "main/Exceptions.h"
#include "main/MessageBoxes.h"
#include "main/Progress.h"
#include "main/RunningTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace
{

std::atomic<bool> g_hasProgressed = false;
/// Once the tests have run, the end of the program may no longer ask GoogleTest, whose objects are going away.
std::atomic<bool> g_haveRun = false;

/// Ends the program when one test takes too long, as it does when it meets a message box that it did not expect.
class Watchdog : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        g_hasProgressed = false;
        m_thread = std::thread([this] {
            while (WaitForSingleObject(m_testEnded.get(), kTimeoutMs) == WAIT_TIMEOUT)
            {
                if (!g_hasProgressed.exchange(false))
                    GiveUp();
            }
        });
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        SetEvent(m_testEnded.get());
        m_thread.join();
    }

private:
    static constexpr DWORD kTimeoutMs = 180'000;

    static void GiveUp()
    {
        char title[128] = "";
        GetWindowTextA(GetForegroundWindow(), title, sizeof title);
        std::printf("%s timed out; the window in front is \"%s\".\n", RunningTestName().c_str(), title);
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }

    UniqueKernelHandle m_testEnded{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    std::thread m_thread;
};

/// For a test that ends the program with exit() or ExitProcess(), which would leave nothing but its "RUN" line and an
/// exit code of its choice.
void ReportAnEndInTheMiddle()
{
    if (g_haveRun || !testing::UnitTest::GetInstance()->current_test_info())
        return;
    std::printf("\n%s ended the program in the middle of the run.\n", RunningTestName().c_str());
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

/// ExitProcess() runs no handler of atexit(), but it does let go of the fiber-local data of the thread that calls it.
void WINAPI OnExitProcess(void*) noexcept
{
    ReportAnEndInTheMiddle();
}

} // namespace

void ReportProgress() noexcept
{
    g_hasProgressed = true;
}

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    ReportCrashes();
    std::atexit(&ReportAnEndInTheMiddle);
    FlsSetValue(FlsAlloc(&OnExitProcess), &g_haveRun);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    tests.listeners().Append(new Watchdog);
    tests.listeners().Append(NewUnexpectedMessageBoxGuard());
    tests.listeners().Append(NewExceptionDescriber());

    OleInitialize(nullptr);
    const int result = RUN_ALL_TESTS();
    g_haveRun = true;
    OleUninitialize();

    const bool ranNothing = tests.test_to_run_count() == 0 && !GTEST_FLAG_GET(list_tests);
    if (ranNothing || result != 0)
        return EXIT_FAILURE;
    // CTest passes a suite only on this line: a program that died on the way may well have ended with 0.
    std::printf("All %d tests of the run passed.\n", tests.test_to_run_count());
    return EXIT_SUCCESS;
}
