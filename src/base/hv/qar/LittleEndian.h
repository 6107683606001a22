#pragma once

// Reading and writing at a cursor that moves through a caller's byte range. A call that throws does not move it.

#include "base/hv/qar/Exception.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>

namespace hv::qar::little_endian
{

static_assert(std::endian::native == std::endian::little);

/// Compares lengths, not addresses: `cursor + count` can wrap.
inline bool HasRoom(std::uint64_t count, const std::uint8_t* cursor, const std::uint8_t* end) noexcept
{
    return cursor <= end && count <= static_cast<std::uint64_t>(end - cursor);
}

inline void RequireReadable(std::uint64_t count, const std::uint8_t* cursor, const std::uint8_t* end)
{
    if (!HasRoom(count, cursor, end))
        Throw(exception::DeserializationError());
}

inline void RequireWritable(std::uint64_t count, const std::uint8_t* cursor, const std::uint8_t* end)
{
    if (!HasRoom(count, cursor, end))
        Throw(exception::BufferOverflow());
}

template <std::unsigned_integral Value>
void Read(Value& value, const std::uint8_t*& cursor, const std::uint8_t* end)
{
    RequireReadable(sizeof value, cursor, end);
    std::memcpy(&value, cursor, sizeof value);
    cursor += sizeof value;
}

template <std::unsigned_integral Value>
void Write(Value value, std::uint8_t*& cursor, const std::uint8_t* end)
{
    RequireWritable(sizeof value, cursor, end);
    std::memcpy(cursor, &value, sizeof value);
    cursor += sizeof value;
}

} // namespace hv::qar::little_endian
