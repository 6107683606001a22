#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace hv::qar
{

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
    using OtherUnit = std::conditional_t<std::is_same_v<Unit, char>, wchar_t, char>;

    static constexpr size_type npos = 0xFFFFFFFF;

    StringBase();
    StringBase(const Unit* text);
    StringBase(const Unit* text, size_type count);
    StringBase(const Unit* first, const Unit* last);
    StringBase(size_type count, Unit unit);
    explicit StringBase(View text);
    StringBase(const StringBase& other);
    /// Allocates the empty block that `other` is left with.
    StringBase(StringBase&& other);
    ~StringBase();

    // From the other form, through the ANSI code page.
    explicit StringBase(const OtherUnit* text);
    explicit StringBase(const StringBase<OtherUnit>& text);
    StringBase(const OtherUnit* text, size_type count);
    StringBase(const OtherUnit* first, const OtherUnit* last);
    /// From the other form, through "US-ASCII".
    static StringBase FromAscii(std::basic_string_view<OtherUnit> text);

    StringBase& operator=(const StringBase& other);
    StringBase& operator=(StringBase&& other) noexcept;
    StringBase& operator=(const Unit* text);
    StringBase& operator=(const OtherUnit* text);
    StringBase& assign(const Unit* text, size_type count);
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
    StringBase& append(const Unit* text, size_type count = npos);
    void push_back(Unit unit) { append(1, unit); }
    StringBase& operator+=(const StringBase& other) { return append(other); }
    StringBase& operator+=(const Unit* text) { return append(text); }
    StringBase& operator+=(Unit unit) { return append(1, unit); }

    StringBase substr(size_type position, size_type count = npos) const;
    /// `substr` for callers that know that `position` lies within the text.
    StringBase Mid(size_type position, size_type count = npos) const;
    size_type copy(Unit* destination, size_type count, size_type position = 0) const;

    StringBase& erase(size_type position = 0, size_type count = npos);
    iterator erase(const_iterator first, const_iterator last);
    StringBase& replace(size_type position, size_type count, const StringBase& source, size_type sourcePosition = 0,
                        size_type sourceCount = npos);
    void resize(size_type count, Unit unit = Unit());

    size_type find(Unit unit, size_type position = 0) const noexcept;
    size_type find(View text, size_type position = 0) const noexcept;
    size_type rfind(Unit unit, size_type position = npos) const noexcept;
    size_type rfind(View text, size_type position = npos) const noexcept;
    size_type find_first_of(View set, size_type position = 0) const noexcept;
    size_type find_first_not_of(View set, size_type position = 0) const noexcept;
    size_type find_last_of(View set, size_type position = npos) const noexcept;
    size_type find_last_of(Unit unit, size_type position = npos) const noexcept;
    size_type find_last_not_of(View set, size_type position = npos) const noexcept;
    size_type find_last_not_of(Unit unit, size_type position = npos) const noexcept;

    /// Ordinal and case-sensitive.
    int compare(View other) const noexcept;
    /// -1, 0 or 1 in the user's default locale.
    int CompareNoCase(View other) const noexcept;
    int CompareNoCase(size_type position, size_type count, const Unit* text, size_type textCount = npos) const;

    bool operator==(const StringBase& other) const noexcept { return CompareNoCase(other) == 0; }
    bool operator==(const Unit* text) const noexcept { return CompareNoCase(ViewOf(text)) == 0; }
    bool operator<(const StringBase& other) const noexcept { return CompareNoCase(other) < 0; }
    bool operator>(const StringBase& other) const noexcept { return CompareNoCase(other) > 0; }

    friend StringBase operator+(const StringBase& left, const StringBase& right) { return Join(left, right); }
    friend StringBase operator+(const StringBase& left, const Unit* right) { return Join(left, ViewOf(right)); }
    friend StringBase operator+(const Unit* left, const StringBase& right) { return Join(ViewOf(left), right); }

private:
    static View ViewOf(const Unit* text) noexcept { return text ? View(text) : View(); }
    static StringBase Join(View left, View right);

    Unit* m_start;
    Unit* m_finish;
    Unit* m_endOfStorage;
};

extern template class StringBase<char>;
extern template class StringBase<wchar_t>;

using String = StringBase<wchar_t>;
using NarrowString = StringBase<char>;

/// Hashes so that strings that are `==` (ignoring case) collide: the hash of unordered containers keyed on names.
struct NoCaseHash
{
    std::size_t operator()(const String& text) const;
};

/// The text that `printf` would write; "%ls" takes a wide C text.
String FormatString(const wchar_t* format, ...);

} // namespace hv::qar

using hv::qar::FormatString;
using hv::qar::String;
