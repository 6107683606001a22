#include "base/Win32.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>

namespace
{

void CALLBACK ReadThroughANullPointer(HWND, UINT, UINT_PTR, DWORD)
{
    const volatile int* volatile nowhere = nullptr;
    static_cast<void>(*nowhere);
}

// Wine's dispatch of a timer's callback swallows a bad read; the program must see it first.
void CALLBACK MeasureNoText(HWND, UINT, UINT_PTR, DWORD)
{
    const wchar_t* volatile nothing = nullptr;
    static_cast<void>(std::wcslen(nothing));
}

void CALLBACK CallNothing(HWND, UINT, UINT_PTR, DWORD)
{
    void (*volatile nothing)() = nullptr;
    nothing();
}

void RunTimer(TIMERPROC callback)
{
    SetTimer(nullptr, 0, USER_TIMER_MINIMUM, callback);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
}

TEST(CrashInATimer, Passes)
{
    SUCCEED();
}

TEST(CrashInATimer, ReadsThroughANullPointer)
{
    RunTimer(&ReadThroughANullPointer);
}

TEST(CrashInATimer, ComesAfterTheCrash)
{
    ADD_FAILURE() << "The program went on after a crash.";
}

// The bad read is the runtime's, on a pointer of ours.
TEST(CrashInTheRuntimeInATimer, MeasuresNoText)
{
    RunTimer(&MeasureNoText);
}

TEST(CallThroughNothingInATimer, Calls)
{
    RunTimer(&CallNothing);
}

TEST(ExitInATest, Exits)
{
    std::exit(EXIT_SUCCESS);
}

// Runs no handler of `atexit`.
TEST(ExitProcessInATest, Exits)
{
    ExitProcess(EXIT_SUCCESS);
}

TEST(AbortInATest, Aborts)
{
    std::abort();
}

} // namespace
