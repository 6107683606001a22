#include "base/hv/qar/AutoBuffer.h"

#include "base/hv/qar/AtomicCounter.h"
#include "base/hv/qar/LittleEndian.h"
#include "base/hv/qar/TaskAllocator.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

namespace hv::qar
{

namespace
{

constexpr std::uint64_t kLeastGrowth = 128;
constexpr std::uint32_t kSizeField = sizeof(std::uint32_t);

/// The two pieces that the next `count` bytes of a ring lie in; the second is empty unless they wrap around.
template <class Byte>
std::array<std::span<Byte>, 2> TakeFromRing(Byte* begin, const std::uint8_t* end, Byte*& cursor, std::size_t count)
{
    const std::span<Byte> head(cursor, std::min<std::size_t>(count, end - cursor));
    const std::span<Byte> tail(begin, count - head.size());
    cursor += head.size();
    if (cursor == end)
        cursor = begin + tail.size();
    return {head, tail};
}

void WriteToRing(std::uint8_t* begin, const std::uint8_t* end, std::uint8_t*& cursor, BufferWrapper bytes)
{
    const auto [head, tail] = TakeFromRing(begin, end, cursor, bytes.GetSize());
    std::ranges::copy(bytes.GetBytes().first(head.size()), head.begin());
    std::ranges::copy(bytes.GetBytes().last(tail.size()), tail.begin());
}

BufferWrapper Wrap(std::span<const std::uint8_t> bytes) noexcept
{
    return {bytes.data(), static_cast<std::uint32_t>(bytes.size())};
}

} // namespace

struct AutoBuffer::Body
{
    static void* operator new(std::size_t size) { return TaskAllocator::Alloc(size); }
    static void operator delete(void* body) noexcept { TaskAllocator::Free(body); }

    ~Body() { TaskAllocator::Free(data); }

    void Reserve(std::uint64_t wanted)
    {
        if (wanted <= capacity)
            return;
        if (wanted > UINT32_MAX)
            throw AllocationFailure();
        data = static_cast<std::uint8_t*>(TaskAllocator::Realloc(data, wanted));
        capacity = static_cast<std::uint32_t>(wanted);
    }

    void Append(const std::uint8_t* source, std::uint32_t count)
    {
        // Growing may move the block, and the source with it.
        const bool isOwn = std::less_equal<>()(data, source) && std::less<>()(source, data + capacity);
        const std::ptrdiff_t offset = isOwn ? source - data : 0;
        const std::uint64_t needed = std::uint64_t{size} + count;
        if (needed > capacity)
            Reserve(needed + std::max(kLeastGrowth, needed / 10));
        std::memmove(data + size, isOwn ? data + offset : source, count);
        size += count;
    }

    AtomicCounter references{1};
    std::uint8_t* data = nullptr;
    std::uint32_t capacity = 0;
    std::uint32_t size = 0;
};

AutoBuffer::AutoBuffer(std::uint32_t capacity) : AutoBuffer()
{
    Detach().Reserve(capacity);
}

AutoBuffer::AutoBuffer(const void* data, std::uint32_t size) : AutoBuffer()
{
    Append(data, size);
}

AutoBuffer::AutoBuffer(const AutoBuffer& other) noexcept : m_body(other.m_body)
{
    if (m_body)
        m_body->references.Increment();
}

AutoBuffer::~AutoBuffer()
{
    if (m_body && m_body->references.Decrement() == 0)
        delete m_body;
}

AutoBuffer& AutoBuffer::operator=(AutoBuffer other) noexcept
{
    swap(other);
    return *this;
}

AutoBuffer& AutoBuffer::operator=(const BufferWrapper& bytes)
{
    return *this = AutoBuffer(bytes.GetData(), bytes.GetSize());
}

const std::uint8_t* AutoBuffer::GetData() const noexcept
{
    return m_body ? m_body->data : nullptr;
}

std::uint32_t AutoBuffer::GetSize() const noexcept
{
    return m_body ? m_body->size : 0;
}

std::uint32_t AutoBuffer::GetCapacity() const noexcept
{
    return m_body ? m_body->capacity : 0;
}

void AutoBuffer::Reserve(std::uint32_t capacity)
{
    if (capacity > GetCapacity())
        Detach().Reserve(capacity);
}

void AutoBuffer::Append(const void* data, std::uint32_t count)
{
    if (count == 0)
        return;
    // `data` may lie in the shared block, whose other holder may let go of it at any time.
    const AutoBuffer shared = IsShared() ? *this : AutoBuffer();
    Detach().Append(static_cast<const std::uint8_t*>(data), count);
}

std::uint8_t* AutoBuffer::Grow(std::uint32_t count)
{
    Body& body = Detach();
    body.Reserve(std::uint64_t{body.size} + count);
    body.size += count;
    return body.data + body.size;
}

std::uint32_t AutoBuffer::Trim(std::uint32_t count)
{
    if (!m_body)
        return count;
    if (count > GetSize())
        Throw(exception::BoundExceeded());
    Detach().size -= count;
    return count;
}

void AutoBuffer::Clear() noexcept
{
    if (IsShared())
        *this = AutoBuffer();
    else if (m_body)
        m_body->size = 0;
}

void AutoBuffer::Serialize(std::uint8_t*& cursor, const std::uint8_t* end) const
{
    BufferWrapper(*this).Serialize(cursor, end);
}

void AutoBuffer::Deserialize(const std::uint8_t*& cursor, const std::uint8_t* end)
{
    const std::uint8_t* next = cursor;
    BufferWrapper bytes;
    bytes.Deserialize(next, end);
    Assign(bytes, {});
    cursor = next;
}

void AutoBuffer::Serialize(std::uint8_t* begin, const std::uint8_t* end, std::uint8_t*& cursor) const
{
    const std::uint32_t size = GetSize();
    little_endian::RequireWritable(std::uint64_t{size} + kSizeField, begin, end);
    WriteToRing(begin, end, cursor, {&size, kSizeField});
    WriteToRing(begin, end, cursor, *this);
}

void AutoBuffer::Deserialize(const std::uint8_t* begin, const std::uint8_t* end, const std::uint8_t*& cursor)
{
    little_endian::RequireReadable(kSizeField, begin, end);
    const std::uint8_t* next = cursor;
    std::uint32_t size = 0;
    auto* sizeBytes = reinterpret_cast<std::uint8_t*>(&size);
    for (const auto piece : TakeFromRing(begin, end, next, kSizeField))
        sizeBytes = std::ranges::copy(piece, sizeBytes).out;

    little_endian::RequireReadable(std::uint64_t{size} + kSizeField, begin, end);
    const auto [head, tail] = TakeFromRing(begin, end, next, size);
    Assign(Wrap(head), Wrap(tail));
    cursor = next;
}

bool AutoBuffer::IsShared() const noexcept
{
    return m_body && m_body->references > 1;
}

/// The body, which no other handle has from now on.
AutoBuffer::Body& AutoBuffer::Detach()
{
    if (!m_body)
        m_body = new Body;
    else if (IsShared())
    {
        AutoBuffer copy(GetSize());
        copy.Append(GetData(), GetSize());
        swap(copy);
    }
    return *m_body;
}

void AutoBuffer::Assign(BufferWrapper head, BufferWrapper tail)
{
    // Only an unshared block can be refilled with no failure after the first change.
    AutoBuffer fresh;
    AutoBuffer& target = IsShared() ? fresh : *this;
    target.Reserve(head.GetSize() + tail.GetSize());
    target.Clear();
    target.Append(head.GetData(), head.GetSize());
    target.Append(tail.GetData(), tail.GetSize());
    swap(target);
}

} // namespace hv::qar
