/*
 * Writes the whole part of a number as hexadecimal or binary digits, while `WriteWithQuotedText`
 * copies the quoted text around the one digit field that a picture may have.
 */
#include "base/hv/util/conv/RadixPicture.h"

#include "base/hv/util/conv/Digits.h"
#include "base/hv/util/conv/QuotedText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace hv::util::conv
{
namespace
{

/// A negative value becomes its two's complement in the fewest of 1, 2 or 4 bytes.
std::uint32_t BitsOf(std::int64_t value) noexcept
{
    // As examples, -1 becomes FF, -200 becomes FF38 and -40000 keeps all 32 bits as FFFF63C0.
    if (value >= 0 || value < INT16_MIN)
        return static_cast<std::uint32_t>(value);
    return value < INT8_MIN ? static_cast<std::uint16_t>(value) : static_cast<std::uint8_t>(value);
}

std::wstring WriteDigits(std::uint32_t bits, unsigned radix, std::size_t width)
{
    std::wstring digits;
    do
    {
        digits.insert(0, 1, L"0123456789ABCDEF"[bits % radix]);
        bits /= radix;
    } while (bits != 0);
    // Blanks go on the right, and a number longer than its field is not cut: 5 with "BBBB" gives
    // "101 ".
    digits.resize(std::max(digits.size(), width), L' ');
    return digits;
}

} // namespace

std::optional<std::wstring> WriteRadixPicture(double value, std::wstring_view format)
{
    const double whole = std::trunc(value);
    // The negated test also turns away NaN, and it has to come before the cast to an integer.
    if (!(whole >= INT32_MIN && whole <= UINT32_MAX))
        return std::nullopt;
    const std::uint32_t bits = BitsOf(static_cast<std::int64_t>(whole));

    bool hasField = false;
    return WriteWithQuotedText(format, [&](std::wstring_view& rest) -> std::optional<std::wstring> {
        const bool hexadecimal = rest.front() == L'$';
        const std::wstring_view field = TakeRun(rest, hexadecimal ? L"$" : L"Bb");
        // A second digit field makes the picture fail, as does a character that starts no field.
        if (field.empty() || std::exchange(hasField, true))
            return std::nullopt;
        return WriteDigits(bits, hexadecimal ? 16 : 2, field.size());
    });
}

} // namespace hv::util::conv
