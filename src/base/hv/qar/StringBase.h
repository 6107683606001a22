#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace hv::qar
{

/// A text argument: a string, a view, or a C text, which may be null.
template <class Unit>
class TextArgument : public std::basic_string_view<Unit>
{
    using View = std::basic_string_view<Unit>;

public:
    TextArgument(const Unit* text) noexcept : View(text ? text : kEmpty) {}
    TextArgument(const Unit* text, std::size_t count) noexcept : View(text ? View(text, count) : View(kEmpty)) {}

    template <class Source, class = std::enable_if_t<std::is_class_v<Source> && std::is_convertible_v<Source, View>>>
    TextArgument(const Source& text) noexcept : TextArgument(View(text).data(), View(text).size())
    {
    }

private:
    static constexpr Unit kEmpty[1] = {};
};

/// The system's string: one NUL-terminated block from the COM task allocator. The layout and the allocator are
/// binding, because strings are made in one library and resized or freed in another.
///
/// The relational operators ignore case; `compare` does not. A null C text reads as the empty text. An operation that
/// throws leaves the string unchanged.
template <class Unit>
class StringBase
{
public:
    using value_type = Unit;
    using size_type = std::uint32_t;
    using iterator = Unit*;
    using const_iterator = const Unit*;
    using View = std::basic_string_view<Unit>;
    using Text = TextArgument<Unit>;
    using OtherUnit = std::conditional_t<std::is_same_v<Unit, char>, wchar_t, char>;

    static constexpr size_type npos = 0xFFFFFFFF;

    StringBase() : StringBase(Uninitialized{0}) {}
    StringBase(const Unit* text) : StringBase(View(Text(text))) {}
    StringBase(const Unit* text, size_type count) : StringBase(View(Text(text, count))) {}
    StringBase(const Unit* first, const Unit* last) : StringBase(View(first, last)) {}
    StringBase(size_type count, Unit unit);
    explicit StringBase(View text);
    StringBase(const StringBase& other) : StringBase(other.view()) {}
    /// Allocates the empty block that `other` is left with.
    StringBase(StringBase&& other) : StringBase() { swap(other); }
    ~StringBase();

    // From the other form, through the ANSI code page.
    explicit StringBase(const OtherUnit* text);
    explicit StringBase(const StringBase<OtherUnit>& text) : StringBase(text.c_str(), text.length()) {}
    StringBase(const OtherUnit* text, size_type count);
    StringBase(const OtherUnit* first, const OtherUnit* last) : StringBase(first, static_cast<size_type>(last - first))
    {
    }
    /// From the other form, through "US-ASCII".
    static StringBase FromAscii(std::basic_string_view<OtherUnit> text);

    StringBase& operator=(const StringBase& other);
    StringBase& operator=(StringBase&& other) noexcept
    {
        swap(other);
        return *this;
    }
    StringBase& operator=(const Unit* text);
    StringBase& operator=(const OtherUnit* text) { return *this = StringBase(text); }
    StringBase& assign(const Unit* text, size_type count) { return *this = StringBase(text, count); }
    void swap(StringBase& other) noexcept;

    const Unit* c_str() const noexcept { return m_start; }
    View view() const noexcept { return {m_start, length()}; }
    operator View() const noexcept { return view(); }
    iterator begin() noexcept { return m_start; }
    iterator end() noexcept { return m_finish; }
    const_iterator begin() const noexcept { return m_start; }
    const_iterator end() const noexcept { return m_finish; }
    Unit& operator[](size_type index) noexcept { return m_start[index]; }
    const Unit& operator[](size_type index) const noexcept { return m_start[index]; }
    size_type length() const noexcept { return static_cast<size_type>(m_finish - m_start); }
    size_type size() const noexcept { return length(); }
    size_type capacity() const noexcept { return static_cast<size_type>(m_endOfStorage - m_start); }
    bool empty() const noexcept { return m_start == m_finish; }

    StringBase& append(size_type count, Unit unit);
    StringBase& append(const StringBase& other, size_type position = 0, size_type count = npos);
    /// At most `count` units of a C text.
    StringBase& append(const Unit* text, size_type count = npos);
    StringBase& append(View text);
    void push_back(Unit unit) { append(1, unit); }
    StringBase& operator+=(const StringBase& other) { return append(other); }
    StringBase& operator+=(const Unit* text) { return append(text); }
    StringBase& operator+=(View text) { return append(text); }
    StringBase& operator+=(Unit unit) { return append(1, unit); }

    StringBase substr(size_type position, size_type count = npos) const;
    /// `substr` that does not throw for a position past the end: the result is then empty.
    StringBase Mid(size_type position, size_type count = npos) const
    {
        return position < length() ? substr(position, count) : StringBase();
    }
    size_type copy(Unit* destination, size_type count, size_type position = 0) const;

    StringBase& erase(size_type position = 0, size_type count = npos);
    iterator erase(const_iterator first, const_iterator last);
    StringBase& replace(size_type position, size_type count, const StringBase& source, size_type sourcePosition = 0,
                        size_type sourceCount = npos);
    void resize(size_type count, Unit unit = Unit());

    size_type find(Unit unit, size_type from = 0) const noexcept { return Index(view().find(unit, from)); }
    /// Nothing is found at the end of the string, not even the empty text.
    size_type find(Text text, size_type from = 0) const noexcept
    {
        return from < length() ? Index(view().find(text, from)) : npos;
    }
    size_type rfind(Unit unit, size_type from = npos) const noexcept { return Index(view().rfind(unit, from)); }
    size_type rfind(Text text, size_type from = npos) const noexcept { return Index(view().rfind(text, from)); }
    size_type find_first_of(Text set, size_type from = 0) const noexcept
    {
        return Index(view().find_first_of(set, from));
    }
    size_type find_first_not_of(Text set, size_type from = 0) const noexcept
    {
        return Index(view().find_first_not_of(set, from));
    }
    size_type find_last_of(Text set, size_type from = npos) const noexcept
    {
        return Index(view().find_last_of(set, from));
    }
    size_type find_last_of(Unit unit, size_type from = npos) const noexcept { return rfind(unit, from); }
    size_type find_last_not_of(Text set, size_type from = npos) const noexcept
    {
        return Index(view().find_last_not_of(set, from));
    }
    size_type find_last_not_of(Unit unit, size_type from = npos) const noexcept
    {
        return Index(view().find_last_not_of(unit, from));
    }

    /// Ordinal and case-sensitive.
    int compare(Text other) const noexcept;
    /// -1, 0 or 1 in the user's default locale.
    int CompareNoCase(Text other) const noexcept;
    int CompareNoCase(size_type position, size_type count, const Unit* text, size_type textCount = npos) const;

    bool operator==(const StringBase& other) const noexcept { return CompareNoCase(other) == 0; }
    bool operator==(const Unit* text) const noexcept { return CompareNoCase(text) == 0; }
    bool operator<(const StringBase& other) const noexcept { return CompareNoCase(other) < 0; }
    bool operator>(const StringBase& other) const noexcept { return CompareNoCase(other) > 0; }

    friend StringBase operator+(const StringBase& left, const StringBase& right) { return Join(left, right); }
    friend StringBase operator+(const StringBase& left, const Unit* right) { return Join(left, right); }
    friend StringBase operator+(const Unit* left, const StringBase& right) { return Join(left, right); }

    /// The stored form is a little-endian 32-bit byte count and the bytes: a narrow text with its terminator, a wide
    /// text as UTF-8 without one. A call that throws does not move the cursor.
    std::size_t SerializedSize() const noexcept;
    void Serialize(std::uint8_t*& cursor, const std::uint8_t* end) const;
    void Deserialize(const std::uint8_t*& cursor, const std::uint8_t* end);

private:
    struct Uninitialized
    {
        std::uint64_t length;
    };

    explicit StringBase(Uninitialized block);
    static StringBase Join(Text left, Text right);
    /// Turns the standard library's `npos` into ours.
    static size_type Index(std::size_t found) noexcept { return static_cast<size_type>(found); }

    void Overwrite(View text);
    void Splice(size_type position, size_type count, View text);
    bool Holds(const Unit* unit) const noexcept;
    void SetLength(std::size_t length) noexcept;
    bool TrySetCapacity(std::uint64_t capacity) noexcept;
    void GrowToFit(std::uint64_t length);
    void GrowForAppend(std::uint64_t length);
    void ShrinkIfSparse() noexcept;

    Unit* m_start;
    Unit* m_finish;
    Unit* m_endOfStorage;
};

template <>
std::size_t StringBase<char>::SerializedSize() const noexcept;
template <>
void StringBase<char>::Serialize(std::uint8_t*& cursor, const std::uint8_t* end) const;
template <>
void StringBase<char>::Deserialize(const std::uint8_t*& cursor, const std::uint8_t* end);
template <>
std::size_t StringBase<wchar_t>::SerializedSize() const noexcept;
template <>
void StringBase<wchar_t>::Serialize(std::uint8_t*& cursor, const std::uint8_t* end) const;
template <>
void StringBase<wchar_t>::Deserialize(const std::uint8_t*& cursor, const std::uint8_t* end);

extern template class StringBase<char>;
extern template class StringBase<wchar_t>;

using String = StringBase<wchar_t>;
using NarrowString = StringBase<char>;

/// Hashes so that strings that are `==` (ignoring case) collide: the hash of unordered containers keyed on names.
struct NoCaseHash
{
    std::size_t operator()(const String& text) const;
};

/// The text that the Windows C runtime's `wprintf` would write: "%s" and "%ls" take a wide C text, "%hs" a narrow one.
String FormatString(const wchar_t* format, ...);

} // namespace hv::qar

using hv::qar::FormatString;
using hv::qar::String;
