#include "base/UniqueHandle.h"

#include <gtest/gtest.h>

#include <stdexcept>

// The runtime throws into the module. With a statically linked GCC runtime that ends the 32-bit process.
TEST(Toolchain, AnExceptionCrossesLibraries)
{
    const UniqueLibrary library(LoadLibraryW(L"test_thrower.dll"));
    ASSERT_TRUE(library);
    const auto entry = reinterpret_cast<void*>(GetProcAddress(library.get(), "Throw"));
    ASSERT_TRUE(entry);

    EXPECT_THROW(reinterpret_cast<void (*)(const char*)>(entry)("from afar"), std::out_of_range);
}
