#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace hv::qar
{

class AllocationFailure : public std::bad_alloc
{
public:
    const char* what() const noexcept override { return "bad allocation"; }
};

/// The COM task allocator, which all libraries of the process share. Sizes are 64 bits wide so that a caller's
/// arithmetic cannot wrap on the 32-bit target; a size that the address space cannot hold just fails.
class TaskAllocator
{
public:
    [[nodiscard]] static void* Alloc(std::uint64_t bytes);
    [[nodiscard]] static void* Realloc(void* block, std::uint64_t bytes);
    /// Null on failure, and `block` stays valid.
    [[nodiscard]] static void* TryRealloc(void* block, std::uint64_t bytes) noexcept;
    static void Free(void* block) noexcept;
};

} // namespace hv::qar
