#include "framework/xml/Crc32.h"

#include <zlib.h>

std::uint32_t CCrc32::Compute(const void* buffer, std::size_t length) noexcept
{
    return crc32_z(0, static_cast<const Bytef*>(buffer), length);
}
