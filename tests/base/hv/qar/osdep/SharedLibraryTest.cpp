/*
 * Tests that copies of a SharedLibrary share one loaded module, and that a failed load stays quiet
 * until a symbol is asked for. The checks with GetModuleHandleA need a library that nothing else
 * holds.
 */
#include "base/hv/qar/osdep/SharedLibrary.h"

#include "base/hv/qar/osdep/OSException.h"
#include "main/Text.h"

#include <gtest/gtest.h>

namespace hv::qar::osdep
{
namespace
{

// A small system library that nothing else in the tests loads.
constexpr char kLibrary[] = "cabinet.dll";
constexpr char kSymbol[] = "FDICreate";

TEST(SharedLibrary, AddsAnExtensionToAFileNameWithoutOne)
{
    // The dot in the directory does not count as an extension.
    EXPECT_EQ(SharedLibrary(LR"(C:\x.y\z)").GetName(), LR"(C:\x.y\z.dll)");
    EXPECT_EQ(SharedLibrary(L"z.drv").GetName(), L"z.drv");
    EXPECT_EQ(SharedLibrary(L"").GetName(), L"");
}

TEST(SharedLibrary, StaysLoadedUntilItsLastCopyIsGone)
{
    SharedLibrary copy;
    {
        const SharedLibrary library(kLibrary);
        copy = library;
    }
    EXPECT_NE(copy.GetSymbol(kSymbol), nullptr);
    EXPECT_THROW(copy.GetSymbol(L"Missing"), WinError);
    EXPECT_EQ(copy.GetSymbol(L"Missing", true), nullptr);
    // The first object is gone already, so this lets go of the last hold on the module.
    copy.Unload();
    EXPECT_EQ(GetModuleHandleA(kLibrary), nullptr);

    SharedLibrary(String(kLibrary), /*freeOnDestroy*/ false).Unload();
    // With freeOnDestroy off, even Unload leaves the module loaded. Freeing it here proves that
    // and drops the remaining reference.
    EXPECT_TRUE(FreeLibrary(GetModuleHandleA(kLibrary)));
}

TEST(SharedLibrary, AMissingLibraryShowsWhenASymbolIsAskedFor)
{
    const SharedLibrary library(L"no such library");
    EXPECT_EQ(library.GetSymbol(kSymbol, true), nullptr);
    try
    {
        library.GetSymbol(kSymbol);
        FAIL();
    }
    catch (const WinError& error)
    {
        EXPECT_STREQ(error.what(), "library not loaded");
        EXPECT_EQ(error.GetErrorNumber(), 9999u);
    }
}

} // namespace
} // namespace hv::qar::osdep
