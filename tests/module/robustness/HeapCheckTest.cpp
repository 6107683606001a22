#include "module/robustness/HeapCheck.h"

#include "base/Win32.h"

#include <gtest/gtest.h>

namespace
{

struct Allocator
{
    const char* name;
    void* (*allocate)(std::size_t size);
    void (*free)(void* block);
};

constexpr Allocator kAllocators[] = {
    {"new", [](std::size_t size) { return operator new(size); }, [](void* block) { operator delete(block); }},
    {"task", [](std::size_t size) { return CoTaskMemAlloc(size); }, [](void* block) { CoTaskMemFree(block); }},
};

int g_reports = 0;

TEST(HeapCheck, SeesOneByteWrittenBehindABlockAndASecondFree)
{
    constexpr std::size_t kSize = 21;
    const FreedBlockCheck check([] { ++g_reports; });
    for (const Allocator& allocator : kAllocators)
    {
        SCOPED_TRACE(allocator.name);
        // The compiler would refuse the faults if it could follow the pointer.
        char* volatile block = static_cast<char*>(allocator.allocate(kSize));
        g_reports = 0;

        block[kSize] ^= 1;
        EXPECT_FALSE(AreHeapsIntact()) << "Heap checking is off: run this through tools/test.";
        allocator.free(block);
        ASSERT_EQ(g_reports, 1);

        block[kSize] ^= 1;
        allocator.free(block);
        EXPECT_TRUE(AreHeapsIntact());
        EXPECT_EQ(g_reports, 1);

        allocator.free(block);
        EXPECT_EQ(g_reports, 2);
    }
}

} // namespace
