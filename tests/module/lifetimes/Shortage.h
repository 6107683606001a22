#pragma once

#include "fixtures/ImportHook.h"

#include <list>
#include <string>

/// Stands between the product's libraries and their allocators: `new`, the task allocator, and those of `BSTR`s and of
/// global memory. The test's own allocations and the system's always succeed.
///
/// Should the process die while it lives, it first prints what `Describe` gives.
class Shortage
{
public:
    enum class Kind
    {
        /// One allocation is refused.
        Passing,
        /// So are all that follow it.
        Lasting,
    };

    Shortage();
    ~Shortage();

    /// Refuses the allocation with this number, counted from 1 and from now.
    void Begin(long number, Kind kind) noexcept;
    void End() noexcept;

    /// Whether that allocation has been asked for.
    bool HasStruck() const noexcept;
    /// Its number and its callers, as addresses for addr2line.
    static std::string Describe();

private:
    std::list<ImportHook> m_hooks;
};
