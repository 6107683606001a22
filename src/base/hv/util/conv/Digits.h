#pragma once

// The small steps that the formats share. None of them depends on the locale.

#include <cstddef>
#include <string>
#include <string_view>

namespace hv::util::conv
{

constexpr bool IsDigit(wchar_t character) noexcept
{
    return character >= L'0' && character <= L'9';
}

/// Removes the front of `text` for as long as it is made of `characters`, and returns it.
std::wstring_view TakeRun(std::wstring_view& text, std::wstring_view characters) noexcept;

/// Removes the first character of `text` when it is among `characters`, and returns it; else 0.
wchar_t TakeOne(std::wstring_view& text, std::wstring_view characters) noexcept;

inline constexpr std::wstring_view kDigits = L"0123456789";

/// As "%0*d".
std::wstring ZeroPadded(int value, std::size_t width);

/// As "%.*f".
std::wstring FixedText(double value, int decimals);

/// As "%.*e".
std::wstring ScientificText(double value, int decimals);

/// The decimals of the shortest text that reads back as `value`.
std::wstring ShortestDecimals(double value);

struct DecimalNumber
{
    double value = 0;
    /// The characters read; 0 when the text does not begin with a number.
    std::size_t length = 0;
};

/// As `strtod`, but only for decimal notation. `text` has at most 300 characters.
DecimalNumber ReadDecimal(std::string_view text) noexcept;

} // namespace hv::util::conv
