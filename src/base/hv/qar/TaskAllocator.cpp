#include "base/hv/qar/TaskAllocator.h"

#include "base/Win32.h"

namespace hv::qar
{

namespace
{

constexpr std::uint64_t kLargestBlock = PTRDIFF_MAX;

} // namespace

void* TaskAllocator::Alloc(std::uint64_t bytes)
{
    void* block = bytes <= kLargestBlock ? CoTaskMemAlloc(static_cast<SIZE_T>(bytes)) : nullptr;
    if (!block)
        throw AllocationFailure();
    return block;
}

void* TaskAllocator::Realloc(void* block, std::uint64_t bytes)
{
    void* resized = TryRealloc(block, bytes);
    if (!resized && bytes != 0)
        throw AllocationFailure();
    return resized;
}

void* TaskAllocator::TryRealloc(void* block, std::uint64_t bytes) noexcept
{
    return bytes <= kLargestBlock ? CoTaskMemRealloc(block, static_cast<SIZE_T>(bytes)) : nullptr;
}

void TaskAllocator::Free(void* block) noexcept
{
    CoTaskMemFree(block);
}

} // namespace hv::qar
