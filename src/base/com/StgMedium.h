#pragma once

#include "base/Win32.h"

#include <cstddef>
#include <span>
#include <utility>

/// Owns a `STGMEDIUM`, and is one.
class StgMedium : public STGMEDIUM
{
public:
    StgMedium() noexcept : STGMEDIUM{} {}
    /// Takes `medium` over.
    explicit StgMedium(const STGMEDIUM& medium) noexcept : STGMEDIUM(medium) {}
    StgMedium(StgMedium&& other) noexcept : STGMEDIUM(other.detach()) {}
    ~StgMedium() { ReleaseStgMedium(this); }

    StgMedium& operator=(StgMedium other) noexcept
    {
        std::swap<STGMEDIUM>(*this, other);
        return *this;
    }

    [[nodiscard]] STGMEDIUM detach() noexcept { return std::exchange<STGMEDIUM>(*this, STGMEDIUM{}); }

    /// Releases the medium and gives its address, for an out parameter.
    STGMEDIUM* put() noexcept
    {
        *this = StgMedium();
        return this;
    }
};

/// The bytes of a block of global memory, locked for the length of a scope; none when it cannot be locked.
class [[nodiscard]] LockedGlobal
{
public:
    explicit LockedGlobal(HGLOBAL block) noexcept : m_block(block), m_data(static_cast<std::byte*>(GlobalLock(block)))
    {
    }
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;

    ~LockedGlobal()
    {
        if (m_data)
            GlobalUnlock(m_block);
    }

    std::span<std::byte> bytes() const noexcept { return {m_data, m_data ? GlobalSize(m_block) : 0}; }

private:
    HGLOBAL m_block;
    std::byte* m_data;
};
