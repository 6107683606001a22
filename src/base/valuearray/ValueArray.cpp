/*
 * Keeps an array of values whose element type is known only at run time, as one block with a type,
 * a count and flags. A block is owned and freed with `DaDelete` unless `Borrowed` is set.
 * `Allocate` hands out a block to be filled in place, and `Pending` then blocks most other changes
 * until `Commit` or `Abort`. `Set` and a growing `WriteAt` build the new content in a local array
 * and swap it in, so the old block is released last. Typed access goes through `GetElement`, which
 * wants the exact type, or `GetNumber`, which converts.
 */
#include "base/valuearray/ValueArray.h"

#include "base/datacache/FloatClass.h"

#include <datacache/Allocator.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

using namespace DataCache;

namespace
{

// Strings are assigned one by one, so the destination must already hold constructed ones. Other
// types are copied as bytes, which for instances means bare pointers without a new reference.
void CopyElements(cValTypDa type, void* destination, const void* source, int count)
{
    if (count <= 0)
        return;
    if (type == eStringDa)
        std::copy_n(static_cast<const String*>(source), count, static_cast<String*>(destination));
    else if (const std::size_t size = ElementSize(type))
        std::memmove(destination, source, size * count);
    else
        throw eBadValueDa;
}

template <class To, class From>
To ConvertNumber(From value) noexcept
{
    // Converting a floating-point value that does not fit the integer type is undefined, so it
    // goes through 64 bits and keeps the low ones: 300.7 becomes 44 as an `std::int8_t`. NaN and
    // values beyond 64 bits give 0.
    if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>)
        return value >= -0x1p63 && value < 0x1p63 ? static_cast<To>(static_cast<std::int64_t>(value)) : To();
    else
        return static_cast<To>(value);
}

template <class T>
bool AreEqual(const T& left, const T& right)
{
    return left == right;
}

template <std::floating_point T>
bool AreEqual(const T& left, const T& right)
{
    // Non-finite values are equal when their class is the same, which a plain comparison would
    // deny for NaN. Finite ones may differ by a rounding error in proportion to `left`.
    if (Classify(left) != Classify(right))
        return false;
    return !std::isfinite(left) || std::abs(left - right) <= std::abs(left) * std::numeric_limits<T>::epsilon();
}

bool AreEqual(const String& left, const String& right)
{
    return left.compare(right) == 0;
}

// Two different objects are equal when kind and key text agree. Two null pointers are equal, and
// one alone equals nothing.
bool AreEqual(IInstanceValue* left, IInstanceValue* right)
{
    if (left == right)
        return true;
    return left && right && left->GetKindNumber() == right->GetKindNumber() &&
           AreEqual(left->GetKeyText(), right->GetKeyText());
}

} // namespace

ValueArray::ValueArray(Type type, int count, const void* values)
{
    Set(type, values, count);
}

ValueArray::ValueArray(Type type, int count, void* data, bool adopt)
{
    // An adopted block is later freed with `DaDelete` under this type, so it has to come from
    // `DaNew` with the same type.
    if (adopt)
        Replace(type, count, count > 0 ? data : nullptr);
    else
        Set(type, data, count);
}

ValueArray::ValueArray(const ValueArray& other)
{
    if (other.GetCount() > 0)
        Set(other.m_type, other.m_data, other.m_count);
    else
        m_type = other.GetType();
}

// A borrowed block is left to its owner.
ValueArray::~ValueArray()
{
    ReleaseStorage();
}

ValueArray& ValueArray::operator=(const ValueArray& other)
{
    // While a block is pending, the assignment is silently ignored.
    if (this != &other && !IsPending())
        Set(other.GetType(), other.GetData(), other.GetCount());
    return *this;
}

// Returns null and leaves the array as it was when a block is already pending, `count` is below 1
// or memory runs out. On success the old content is gone at once, and `Abort` does not bring it
// back.
void* ValueArray::Allocate(Type type, int count) noexcept
{
    void* const data = IsPending() || count < 1 ? nullptr : DaNew(type, count);
    if (data)
    {
        Replace(type, count, data);
        m_flags |= Pending;
    }
    return data;
}

void ValueArray::Commit(int count) noexcept
{
    if (!IsPending())
        return;
    // The count can only shrink: after allocating 100 elements, committing 40 leaves 40 in the
    // same block.
    m_count = std::min(count, m_count);
    m_flags &= ~Pending;
}

void ValueArray::Abort() noexcept
{
    if (!IsPending())
        return;
    ReleaseStorage();
    // `ReleaseStorage` does not touch this flag.
    m_flags &= ~Pending;
}

void ValueArray::Truncate(int count)
{
    if (IsPending())
        throw eBusyDa;
    // The block keeps its size; only the count goes down.
    m_count = std::min(count, m_count);
}

void ValueArray::Clear() noexcept
{
    if (!IsPending())
        ReleaseStorage();
}

// Gives up the reference of each instance first, which `Clear` does not do.
void ValueArray::ReleaseAndClear() noexcept
{
    if (GetType() == eInstDa && m_data && m_count > 0)
    {
        for (IInstanceValue* instance : std::span(static_cast<IInstanceValue**>(m_data), m_count))
        {
            if (instance)
                instance->Release();
        }
    }
    Clear();
}

// Ownership passes to the caller, who has to free the block. The array can still read it, but no
// longer deletes it. Fails when there is no ownership to give away or a block is pending.
bool ValueArray::Detach() noexcept
{
    if ((m_flags & (Pending | Borrowed)) != 0)
        return false;
    m_flags |= Borrowed;
    return true;
}

bool ValueArray::Attach(Type type, int count, void* data) noexcept
{
    if (IsPending())
        return false;
    Replace(type, count, data);
    // Has to follow `Replace`, which clears the flag and needs its old state to decide whether to
    // free the old block. The attached memory must live as long as the array uses it.
    m_flags |= Borrowed;
    return true;
}

// The flags travel with the block, so ownership does too.
void ValueArray::Swap(ValueArray& other) noexcept
{
    std::swap(m_data, other.m_data);
    std::swap(m_flags, other.m_flags);
    std::swap(m_type, other.m_type);
    std::swap(m_count, other.m_count);
}

void ValueArray::Set(Type type, const void* values, int count)
{
    if (type == eNoTypeDa)
        return ReleaseStorage();
    if (IsPending() || ElementSize(type) == 0)
        return;
    // An empty array still remembers its type and the count given.
    if (count < 1)
        return Replace(type, count, nullptr);

    // The old storage goes last, because `values` may point into it.
    ValueArray copy;
    // Without values or memory, `copy` stays empty, and the swap then empties this array as well.
    if (void* const data = values ? copy.Allocate(type, count) : nullptr)
    {
        CopyElements(type, data, values, count);
        copy.Commit(count);
    }
    Swap(copy);
}

// Does not check the index; callers do that where it matters.
void* ValueArray::GetElementAddress(int index) const
{
    const auto size = static_cast<std::ptrdiff_t>(ElementSize(GetType()));
    if (size == 0)
        throw eBadValueDa;
    return static_cast<std::byte*>(m_data) + index * size;
}

template <class T>
const T& ValueArray::GetElement(int index) const
{
    // No conversion takes place here: a type other than the stored one throws, even between number
    // types.
    if (GetType() != kValueTypeOf<T>)
        throw eTypeMismatchDa;
    CheckIndex(index);
    if (!m_data)
        throw eNoValueDa;
    return static_cast<const T*>(m_data)[index];
}

String ValueArray::GetString(int index) const
{
    return GetElement<String>(index);
}

TimeStamp ValueArray::GetTime(int index) const
{
    return GetElement<TimeStamp>(index);
}

// The pointer comes without a reference of its own.
IInstanceValue* ValueArray::GetInstance(int index) const
{
    return GetElement<IInstanceValue*>(index);
}

template <NumericElement T>
T ValueArray::GetNumber(int index) const
{
    CheckIndex(index);
    if (!m_data)
        throw eNoDataDa;

    // Stays empty when the stored type is not a number, which is how a mismatch is noticed.
    std::optional<T> number;
    VisitElementType(m_type, [&]<class Stored>(std::type_identity<Stored>) {
        if constexpr (NumericElement<Stored>)
            number = ConvertNumber<T>(static_cast<const Stored*>(m_data)[index]);
    });
    if (!number)
        throw eTypeMismatchDa;
    return *number;
}

// The template's body is in this file, so each number type that callers use needs its line here to
// link.
template double ValueArray::GetNumber(int) const;
template float ValueArray::GetNumber(int) const;
template std::int8_t ValueArray::GetNumber(int) const;
template std::int16_t ValueArray::GetNumber(int) const;
template std::int32_t ValueArray::GetNumber(int) const;
template std::int64_t ValueArray::GetNumber(int) const;
template std::uint8_t ValueArray::GetNumber(int) const;
template std::uint16_t ValueArray::GetNumber(int) const;
template std::uint32_t ValueArray::GetNumber(int) const;
template std::uint64_t ValueArray::GetNumber(int) const;

void ValueArray::GetRange(int start, int count, ValueArray& range) const
{
    CheckTransfer(start, range);
    // The range is cut at the end of the array: 5 elements from position 8 of 10 give 2.
    const int available = std::min(count, m_count - start);
    if (available > 0)
        range.Set(m_type, GetElementAddress(start), available);
    else
        range.Clear();
}

void ValueArray::WriteAt(int position, const ValueArray& source)
{
    CheckTransfer(position, source);
    const int count = source.GetCount();
    if (count < 1)
        return;
    // An empty array takes on the type of the source instead.
    if (m_count > 0 && source.m_type != m_type)
        throw eTypeMismatchDa;
    if (count <= m_count - position)
        return CopyElements(m_type, GetElementAddress(position), source.m_data, count);

    ValueArray grown;
    // The first test keeps `position + count` from overflowing.
    if (count > INT_MAX - position || !grown.Allocate(source.m_type, position + count))
        throw eNoMemoryDa;
    grown.Commit(position + count);
    // Only the elements before `position` are needed, since the source covers all the others.
    // Writing 4 elements at position 3 of 5 gives 7, of which 3 are old. If copying throws, this
    // array is unchanged.
    CopyElements(grown.m_type, grown.m_data, m_data, position);
    CopyElements(grown.m_type, grown.GetElementAddress(position), source.m_data, count);
    Swap(grown);
}

bool ValueArray::operator==(const ValueArray& other) const
{
    if (this == &other)
        return true;
    if (GetCount() != other.GetCount() || GetType() != other.GetType())
        return false;
    if (GetCount() < 1)
        return true;

    // Stays false when a block is missing or the type has no visitor call.
    bool equal = false;
    VisitElementType(m_type, [&]<class T>(std::type_identity<T>) {
        const T* const left = static_cast<const T*>(m_data);
        const T* const right = static_cast<const T*>(other.m_data);
        equal = left && right &&
                std::equal(left, left + m_count, right, [](const T& a, const T& b) { return AreEqual(a, b); });
    });
    return equal;
}

void ValueArray::ReleaseStorage() noexcept
{
    // The type is needed to delete the block, so it is reset afterwards.
    if (m_data && (m_flags & Borrowed) == 0)
        DaDelete(m_type, m_data);
    m_data = nullptr;
    m_flags &= ~Borrowed;
    m_type = eNoTypeDa;
    m_count = 0;
}

// Takes over `data`, which must not lie in the old block, as that is released first.
void ValueArray::Replace(Type type, int count, void* data) noexcept
{
    ReleaseStorage();
    m_data = data;
    m_type = type;
    m_count = count;
}

void ValueArray::CheckIndex(int index) const
{
    if (index < 0 || index >= GetCount())
        throw eIndexDa;
}

void ValueArray::CheckTransfer(int position, const ValueArray& other) const
{
    if (&other == this || IsPending())
        throw eBusyDa;
    // The position right behind the last element is allowed: `WriteAt` appends there and
    // `GetRange` gives an empty range.
    if (position < 0 || position > m_count)
        throw eIndexDa;
}
