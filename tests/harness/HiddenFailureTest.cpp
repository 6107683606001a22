#include "base/Win32.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

void CALLBACK ReadThroughANullPointer(HWND, UINT, UINT_PTR, DWORD)
{
    const volatile int* volatile nowhere = nullptr;
    static_cast<void>(*nowhere);
}

// Wine's dispatch of a timer's callback swallows a bad read; the program must see it first.
TEST(CrashInATimer, Passes)
{
    SUCCEED();
}

TEST(CrashInATimer, ReadsThroughANullPointer)
{
    SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &ReadThroughANullPointer);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
}

TEST(CrashInATimer, ComesAfterTheCrash)
{
    ADD_FAILURE() << "The program went on after a crash.";
}

TEST(ExitInATest, Exits)
{
    std::exit(EXIT_SUCCESS);
}

} // namespace
