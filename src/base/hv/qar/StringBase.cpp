#include "base/hv/qar/StringBase.h"

#include "base/Win32.h"
#include "base/hv/qar/Exception.h"
#include "base/hv/qar/TaskAllocator.h"
#include "base/hv/qar/osdep/CodePage.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace hv::qar
{

namespace
{

template <class Unit>
using Units = std::char_traits<Unit>;

/// The size of a block with room for `capacity` units and the terminator; a size that no allocator grants when the
/// capacity is more than a string can count.
template <class Unit>
std::uint64_t BlockSize(std::uint64_t capacity) noexcept
{
    return capacity < StringBase<Unit>::npos ? (capacity + 1) * sizeof(Unit) : UINT64_MAX;
}

/// How many of `count` units there are from `position` on.
std::uint32_t CheckedCount(std::uint32_t length, std::uint32_t position, std::uint32_t count)
{
    if (position > length)
        Throw(exception::OutOfRange2("String offset out of range"));
    return std::min(count, length - position);
}

/// A C text, cut after `count` units; nothing past them is read.
template <class Unit>
std::basic_string_view<Unit> Prefix(const Unit* text, std::uint32_t count) noexcept
{
    if (count == StringBase<Unit>::npos)
        return TextArgument<Unit>(text);
    std::size_t length = 0;
    while (text && length < count && text[length])
        ++length;
    return {text, length};
}

std::wstring Convert(std::string_view text, std::string_view codePage = osdep::kAnsiCodePage)
{
    return osdep::AnsiToWide(text, codePage);
}

std::string Convert(std::wstring_view text, std::string_view codePage = osdep::kAnsiCodePage)
{
    return osdep::WideToAnsi(text, codePage);
}

int CollateNoCase(std::wstring_view left, std::wstring_view right) noexcept
{
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, left.data(), static_cast<int>(left.size()),
                          right.data(), static_cast<int>(right.size()));
}

int CollateNoCase(std::string_view left, std::string_view right) noexcept
{
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, left.data(), static_cast<int>(left.size()),
                          right.data(), static_cast<int>(right.size()));
}

} // namespace

template <class Unit>
StringBase<Unit>::StringBase(Uninitialized block)
    : m_start(static_cast<Unit*>(TaskAllocator::Alloc(BlockSize<Unit>(block.length)))),
      m_finish(m_start + block.length),
      m_endOfStorage(m_finish)
{
    *m_finish = Unit();
}

template <class Unit>
StringBase<Unit>::StringBase(View text) : StringBase(Uninitialized{text.size()})
{
    Units<Unit>::copy(m_start, text.data(), text.size());
}

template <class Unit>
StringBase<Unit>::StringBase(size_type count, Unit unit) : StringBase(Uninitialized{count})
{
    Units<Unit>::assign(m_start, count, unit);
}

template <class Unit>
StringBase<Unit>::StringBase(const OtherUnit* text, size_type count)
    : StringBase(View(Convert(TextArgument<OtherUnit>(text, count))))
{
}

template <class Unit>
StringBase<Unit>::StringBase(const OtherUnit* text) : StringBase(View(Convert(TextArgument<OtherUnit>(text))))
{
}

template <class Unit>
StringBase<Unit>::~StringBase()
{
    TaskAllocator::Free(std::exchange(m_start, nullptr));
}

template <class Unit>
StringBase<Unit> StringBase<Unit>::FromAscii(std::basic_string_view<OtherUnit> text)
{
    return StringBase(View(Convert(text, osdep::kAsciiCodePage)));
}

template <class Unit>
StringBase<Unit> StringBase<Unit>::Join(Text left, Text right)
{
    StringBase joined(Uninitialized{std::uint64_t{left.size()} + right.size()});
    Units<Unit>::copy(joined.m_start, left.data(), left.size());
    Units<Unit>::copy(joined.m_start + left.size(), right.data(), right.size());
    return joined;
}

template <class Unit>
StringBase<Unit>& StringBase<Unit>::operator=(const StringBase& other)
{
    if (other.m_start != m_start)
        Overwrite(other);
    return *this;
}

template <class Unit>
StringBase<Unit>& StringBase<Unit>::operator=(const Unit* text)
{
    if (text != m_start)
        Overwrite(Text(text));
    return *this;
}

template <class Unit>
void StringBase<Unit>::swap(StringBase& other) noexcept
{
    std::swap(m_start, other.m_start);
    std::swap(m_finish, other.m_finish);
    std::swap(m_endOfStorage, other.m_endOfStorage);
}

template <class Unit>
StringBase<Unit>& StringBase<Unit>::append(size_type count, Unit unit)
{
    GrowForAppend(std::uint64_t{length()} + count);
    Units<Unit>::assign(m_finish, count, unit);
    SetLength(length() + count);
    return *this;
}

template <class Unit>
StringBase<Unit>& StringBase<Unit>::append(const StringBase& other, size_type position, size_type count)
{
    count = CheckedCount(other.length(), position, count);
    return append(View(other.m_start + position, count));
}

template <class Unit>
StringBase<Unit>& StringBase<Unit>::append(const Unit* text, size_type count)
{
    return append(Prefix(text, count));
}

template <class Unit>
StringBase<Unit>& StringBase<Unit>::append(View text)
{
    // Growing may move the block, and the source with it.
    const bool isOwnText = Holds(text.data());
    const std::ptrdiff_t offset = isOwnText ? text.data() - m_start : 0;
    GrowForAppend(std::uint64_t{length()} + text.size());
    Units<Unit>::move(m_finish, isOwnText ? m_start + offset : text.data(), text.size());
    SetLength(length() + text.size());
    return *this;
}

template <class Unit>
StringBase<Unit> StringBase<Unit>::substr(size_type position, size_type count) const
{
    count = CheckedCount(length(), position, count);
    return StringBase(m_start + position, count);
}

template <class Unit>
auto StringBase<Unit>::copy(Unit* destination, size_type count, size_type position) const -> size_type
{
    count = CheckedCount(length(), position, count);
    Units<Unit>::move(destination, m_start + position, count);
    return count;
}

template <class Unit>
StringBase<Unit>& StringBase<Unit>::erase(size_type position, size_type count)
{
    Splice(position, CheckedCount(length(), position, count), {});
    return *this;
}

template <class Unit>
auto StringBase<Unit>::erase(const_iterator first, const_iterator last) -> iterator
{
    const auto position = static_cast<size_type>(first - m_start);
    erase(position, static_cast<size_type>(last - first));
    return m_start + position;
}

template <class Unit>
StringBase<Unit>& StringBase<Unit>::replace(size_type position, size_type count, const StringBase& source,
                                            size_type sourcePosition, size_type sourceCount)
{
    if (&source == this)
        return replace(position, count, substr(sourcePosition, sourceCount));

    count = CheckedCount(length(), position, count);
    sourceCount = CheckedCount(source.length(), sourcePosition, sourceCount);
    if (length() - count >= npos - sourceCount)
        Throw(exception::BoundExceeded2("Resulting string too large"));

    const View text(source.m_start + sourcePosition, sourceCount);
    if (count == sourceCount)
        Units<Unit>::copy(m_start + position, text.data(), count);
    else
        Splice(position, count, text);
    return *this;
}

template <class Unit>
void StringBase<Unit>::resize(size_type count, Unit unit)
{
    if (count < length())
        erase(count);
    else
        append(count - length(), unit);
}

template <class Unit>
int StringBase<Unit>::compare(Text other) const noexcept
{
    using Unsigned = std::make_unsigned_t<Unit>;
    const auto [mine, theirs] = std::mismatch(begin(), end(), other.begin(), other.end());
    if (mine != end() && theirs != other.end())
        return static_cast<Unsigned>(*mine) - static_cast<Unsigned>(*theirs);
    return static_cast<int>(length() - other.size());
}

template <class Unit>
int StringBase<Unit>::CompareNoCase(Text other) const noexcept
{
    // Asking the locale costs far more than finding the texts identical.
    if (view() == View(other))
        return 0;
    const int order = CollateNoCase(view(), other);
    return order == 0 ? 0 : order - CSTR_EQUAL;
}

template <class Unit>
int StringBase<Unit>::CompareNoCase(size_type position, size_type count, const Unit* text, size_type textCount) const
{
    return substr(position, count).CompareNoCase(Prefix(text, textCount));
}

/// `text` may be a part of this string: then the block need not grow, and it shrinks only after the move.
template <class Unit>
void StringBase<Unit>::Overwrite(View text)
{
    GrowToFit(text.size());
    Units<Unit>::move(m_start, text.data(), text.size());
    SetLength(text.size());
    ShrinkIfSparse();
}

/// Puts `text`, which lies elsewhere, in the place of a range of this string.
template <class Unit>
void StringBase<Unit>::Splice(size_type position, size_type count, View text)
{
    const size_type tail = length() - position - count;
    const std::size_t newLength = position + text.size() + tail;
    GrowToFit(newLength);
    Units<Unit>::move(m_start + position + text.size(), m_start + position + count, tail);
    Units<Unit>::copy(m_start + position, text.data(), text.size());
    SetLength(newLength);
    ShrinkIfSparse();
}

template <class Unit>
bool StringBase<Unit>::Holds(const Unit* unit) const noexcept
{
    return std::less_equal<>()(m_start, unit) && std::less_equal<>()(unit, m_finish);
}

template <class Unit>
void StringBase<Unit>::SetLength(std::size_t length) noexcept
{
    m_finish = m_start + length;
    *m_finish = Unit();
}

template <class Unit>
bool StringBase<Unit>::TrySetCapacity(std::uint64_t capacity) noexcept
{
    const size_type oldLength = length();
    void* block = TaskAllocator::TryRealloc(m_start, BlockSize<Unit>(capacity));
    if (!block)
        return false;
    m_start = static_cast<Unit*>(block);
    m_finish = m_start + oldLength;
    m_endOfStorage = m_start + capacity;
    return true;
}

template <class Unit>
void StringBase<Unit>::GrowToFit(std::uint64_t length)
{
    if (length > capacity() && !TrySetCapacity(length))
        throw AllocationFailure();
}

template <class Unit>
void StringBase<Unit>::GrowForAppend(std::uint64_t length)
{
    if (length > capacity() && !TrySetCapacity(2 * length))
        GrowToFit(length);
}

template <class Unit>
void StringBase<Unit>::ShrinkIfSparse() noexcept
{
    if (2 * std::uint64_t{length()} < capacity())
        TrySetCapacity(length());
}

template class StringBase<char>;
template class StringBase<wchar_t>;

} // namespace hv::qar
