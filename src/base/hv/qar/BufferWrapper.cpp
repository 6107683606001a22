#include "base/hv/qar/BufferWrapper.h"

#include "base/hv/qar/LittleEndian.h"

#include <algorithm>

namespace hv::qar
{

bool BufferWrapper::operator==(const BufferWrapper& other) const noexcept
{
    return std::ranges::equal(GetBytes(), other.GetBytes());
}

bool BufferWrapper::operator<(const BufferWrapper& other) const noexcept
{
    return std::ranges::lexicographical_compare(GetBytes(), other.GetBytes());
}

void BufferWrapper::Serialize(std::uint8_t*& cursor, const std::uint8_t* end) const
{
    little_endian::RequireWritable(std::uint64_t{m_size} + sizeof m_size, cursor, end);
    little_endian::Write(m_size, cursor, end);
    cursor = std::copy_n(m_data, m_size, cursor);
}

void BufferWrapper::Deserialize(const std::uint8_t*& cursor, const std::uint8_t* end)
{
    const std::uint8_t* data = cursor;
    std::uint32_t size = 0;
    little_endian::Read(size, data, end);
    little_endian::RequireReadable(size, data, end);

    *this = {data, size};
    cursor = data + size;
}

} // namespace hv::qar
