#include "module/robustness/HeapCheck.h"

#include "base/UniqueHandle.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

constexpr std::size_t kBlockSize = 21;

bool SeesOverrunOf(void* block)
{
    volatile char& behind = static_cast<char*>(block)[kBlockSize];
    const char before = behind;
    behind = ~before;
    const bool seen = !AreHeapsIntact();
    behind = before;
    return seen;
}

TEST(HeapCheck, SeesOneByteWrittenBehindABlock)
{
    // The compiler must not know the size, or it refuses the overrun.
    const volatile std::size_t size = kBlockSize;
    const auto fromNew = std::make_unique<char[]>(size);
    const UniqueHandle<void*, &CoTaskMemFree> fromTaskAllocator(CoTaskMemAlloc(size));

    EXPECT_TRUE(SeesOverrunOf(fromNew.get())) << "Heap checking is off: run this through tools/test.";
    EXPECT_TRUE(SeesOverrunOf(fromTaskAllocator.get()));
    EXPECT_TRUE(AreHeapsIntact());
}

} // namespace
