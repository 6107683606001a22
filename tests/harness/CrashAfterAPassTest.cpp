#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// Passes, so that the crash comes after the watchdog has started and joined a thread.
TEST(CrashAfterAPass, Passes)
{
    EXPECT_EQ(2 + 2, 4);
}

TEST(CrashAfterAPass, ReadsThroughANullPointer)
{
    // Through a volatile, so that the compiler cannot see the null and put a trap of its own in place of the read.
    const int* volatile nowhere = nullptr;
    EXPECT_EQ(*nowhere, 0);
}

// Must never run: a crash ends the program.
TEST(CrashAfterAPass, ComesAfterTheCrash)
{
    ADD_FAILURE() << "The program went on after a crash.";
}

// The crash comes after the program's last line, in its exit.
TEST(CrashAtExit, Passes)
{
    std::atexit([] {
        const volatile int* volatile nowhere = nullptr;
        static_cast<void>(*nowhere);
    });
}

} // namespace
