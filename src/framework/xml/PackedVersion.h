#pragma once

// A version in 32 bits, from the top: 4 unused, 6 major, 4 minor, 4 revision, 14 build. 1.4.0.2932 is 0x00500B74.

#include <cstdint>

constexpr unsigned GetVersionMajor(std::uint32_t version) noexcept
{
    return version >> 22 & 0x3F;
}

constexpr unsigned GetVersionMinor(std::uint32_t version) noexcept
{
    return version >> 18 & 0xF;
}

constexpr unsigned GetVersionRevision(std::uint32_t version) noexcept
{
    return version >> 14 & 0xF;
}

constexpr bool IsSameVersionMajorMinorRevision(std::uint32_t left, std::uint32_t right) noexcept
{
    return GetVersionMajor(left) == GetVersionMajor(right) && GetVersionMinor(left) == GetVersionMinor(right) &&
           GetVersionRevision(left) == GetVersionRevision(right);
}
