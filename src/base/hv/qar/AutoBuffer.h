#pragma once

#include "base/hv/qar/BufferWrapper.h"

#include <cstdint>
#include <utility>

namespace hv::qar
{

/// Bytes that copies share until one of them is changed. Copies may live on different threads; each is used by one.
/// Bytes passed in may be the buffer's own. A call that throws leaves the bytes, and its cursor, as they were.
class AutoBuffer
{
public:
    AutoBuffer() noexcept = default;
    explicit AutoBuffer(std::uint32_t capacity);
    AutoBuffer(const void* data, std::uint32_t size);
    AutoBuffer(const AutoBuffer& other) noexcept;
    AutoBuffer(AutoBuffer&& other) noexcept { swap(other); }
    ~AutoBuffer();

    AutoBuffer& operator=(AutoBuffer other) noexcept;
    AutoBuffer& operator=(const BufferWrapper& bytes);
    void swap(AutoBuffer& other) noexcept { std::swap(m_body, other.m_body); }

    const std::uint8_t* GetData() const noexcept;
    std::uint32_t GetSize() const noexcept;
    std::uint32_t GetCapacity() const noexcept;
    operator BufferWrapper() const noexcept { return {GetData(), GetSize()}; }

    void Reserve(std::uint32_t capacity);
    void Append(const void* data, std::uint32_t count);
    /// Adds `count` undefined bytes for the caller to fill, and returns the new end.
    std::uint8_t* Grow(std::uint32_t count);
    /// Drops the last `count` bytes and returns `count`.
    std::uint32_t Trim(std::uint32_t count);
    /// Keeps the block, unless it is shared.
    void Clear() noexcept;

    bool operator==(const AutoBuffer& other) const noexcept { return BufferWrapper(*this) == BufferWrapper(other); }
    bool operator<(const AutoBuffer& other) const noexcept { return BufferWrapper(*this) < BufferWrapper(other); }

    // In the stored form of `BufferWrapper`.
    std::size_t SerializedSize() const noexcept { return BufferWrapper(*this).SerializedSize(); }
    void Serialize(std::uint8_t*& cursor, const std::uint8_t* end) const;
    void Deserialize(const std::uint8_t*& cursor, const std::uint8_t* end);

    // The same in a ring: a cursor that reaches `end` goes on at `begin`.
    void Serialize(std::uint8_t* begin, const std::uint8_t* end, std::uint8_t*& cursor) const;
    void Deserialize(const std::uint8_t* begin, const std::uint8_t* end, const std::uint8_t*& cursor);

private:
    struct Body;

    bool IsShared() const noexcept;
    Body& Detach();
    void Assign(BufferWrapper head, BufferWrapper tail);

    Body* m_body = nullptr;
};

} // namespace hv::qar
