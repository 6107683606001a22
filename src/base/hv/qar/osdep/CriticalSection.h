#pragma once

#include "base/Win32.h"

namespace hv::qar::osdep
{

/// A lock that its owner may take again.
class CriticalSection
{
public:
    CriticalSection() noexcept { InitializeCriticalSection(&m_section); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
    ~CriticalSection() { DeleteCriticalSection(&m_section); }

    void Enter() noexcept { EnterCriticalSection(&m_section); }
    void Leave() noexcept { LeaveCriticalSection(&m_section); }

    /// `OwningThread` is declared as a handle but holds the thread's number.
    bool IsOwnedByCurrentThread() const noexcept
    {
        return HandleToULong(m_section.OwningThread) == GetCurrentThreadId();
    }

private:
    CRITICAL_SECTION m_section;
};

/// Holds a `CriticalSection` for the length of a scope.
class [[nodiscard]] Lock
{
public:
    explicit Lock(CriticalSection& section) noexcept : m_section(section) { m_section.Enter(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { m_section.Leave(); }

private:
    CriticalSection& m_section;
};

} // namespace hv::qar::osdep
