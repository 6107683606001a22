#include "base/hv/qar/StringBase.h"

#include "base/hv/qar/BufferWrapper.h"
#include "base/hv/qar/Exception.h"
#include "base/hv/qar/Utf8.h"

namespace hv::qar
{

namespace
{

std::string_view ReadPayload(const std::uint8_t*& cursor, const std::uint8_t* end)
{
    BufferWrapper payload;
    payload.Deserialize(cursor, end);
    return {reinterpret_cast<const char*>(payload.GetData()), payload.GetSize()};
}

} // namespace

template <>
std::size_t NarrowString::SerializedSize() const noexcept
{
    return sizeof(size_type) + length() + 1;
}

template <>
void NarrowString::Serialize(std::uint8_t*& cursor, const std::uint8_t* end) const
{
    BufferWrapper(c_str(), length() + 1).Serialize(cursor, end);
}

template <>
void NarrowString::Deserialize(const std::uint8_t*& cursor, const std::uint8_t* end)
{
    const std::uint8_t* next = cursor;
    const std::string_view payload = ReadPayload(next, end);
    if (!payload.ends_with('\0'))
        Throw(exception::DeserializationError());
    Overwrite(payload.substr(0, payload.size() - 1));
    cursor = next;
}

template <>
std::size_t String::SerializedSize() const noexcept
{
    return sizeof(size_type) + Utf8ByteCount(*this);
}

template <>
void String::Serialize(std::uint8_t*& cursor, const std::uint8_t* end) const
{
    const std::string payload = WideToUtf8(*this);
    BufferWrapper(payload.data(), static_cast<size_type>(payload.size())).Serialize(cursor, end);
}

template <>
void String::Deserialize(const std::uint8_t*& cursor, const std::uint8_t* end)
{
    const std::uint8_t* next = cursor;
    Overwrite(Utf8ToWide(ReadPayload(next, end)));
    cursor = next;
}

} // namespace hv::qar
