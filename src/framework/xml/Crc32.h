#pragma once

#include <cstddef>
#include <cstdint>

/// The CRC-32 of zlib and PNG.
class CCrc32
{
public:
    /// 0 for a null or empty buffer.
    static std::uint32_t Compute(const void* buffer, std::size_t length) noexcept;
};
