#pragma once

#include "base/hv/qar/StringBase.h"

#include <cstdint>
#include <span>

namespace hv::qar
{

/// A view of bytes that someone else owns. Its stored form is a little-endian 32-bit size and the bytes.
class BufferWrapper
{
public:
    BufferWrapper() noexcept = default;
    BufferWrapper(const void* data, std::uint32_t size) noexcept
        : m_data(static_cast<const std::uint8_t*>(data)), m_size(size)
    {
    }
    BufferWrapper(const NarrowString& text) noexcept : BufferWrapper(text.c_str(), text.length()) {}

    const std::uint8_t* GetData() const noexcept { return m_data; }
    std::uint32_t GetSize() const noexcept { return m_size; }
    std::span<const std::uint8_t> GetBytes() const noexcept { return {m_data, m_size}; }

    bool operator==(const BufferWrapper& other) const noexcept;
    bool operator<(const BufferWrapper& other) const noexcept;

    std::size_t SerializedSize() const noexcept { return sizeof m_size + m_size; }
    void Serialize(std::uint8_t*& cursor, const std::uint8_t* end) const;
    /// The view then points into the range that was read.
    void Deserialize(const std::uint8_t*& cursor, const std::uint8_t* end);

private:
    const std::uint8_t* m_data = nullptr;
    std::uint32_t m_size = 0;
};

} // namespace hv::qar
