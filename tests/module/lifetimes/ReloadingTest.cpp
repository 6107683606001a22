/*
 * Runs a separate host program on the sample store and browse file, and passes when it prints
 * nothing and exits with zero.
 */
#include "main/Paths.h"
#include "support/Program.h"

#include <gtest/gtest.h>

namespace
{

TEST(Reloading, AHostUnloadsEveryLibraryAndLoadsItAgain)
{
    const ProgramResult run = RunProgram(FormatString(
        L"\"%ls\" \"%ls\" \"%ls\"", BinPath(L"test_reloading_host.exe").c_str(),
        SourcePath(L"examples\\data\\sample.store").c_str(), SourcePath(L"examples\\data\\sample.browse").c_str()));
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.exitCode, 0u);
}

} // namespace
