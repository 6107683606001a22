#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv::util::conv
{

/// A picture of digit positions, as `FormatNumber` describes it.
class DigitPicture
{
public:
    /// Nothing when `format` is not a digit picture.
    static std::optional<DigitPicture> Read(std::wstring_view format);

    /// Nothing when the value does not fit.
    std::optional<std::wstring> Write(double value, wchar_t decimalSeparator) const;

private:
    /// The digits of a magnitude; `integer` is empty below 1.
    struct Digits
    {
        std::wstring integer;
        std::wstring fraction;
        int exponent = 0;
    };

    DigitPicture() = default;

    static Digits FixedDigits(double magnitude, int decimals);
    static Digits ScientificDigits(double magnitude, int decimals);

    bool ReadExponent(std::wstring_view& rest);
    std::wstring WriteInteger(std::wstring digits, bool negative, int positions) const;
    std::wstring WriteFraction(std::wstring digits, wchar_t decimalSeparator) const;
    std::optional<std::wstring> WriteExponent(int exponent) const;

    bool m_trimZeros = false;
    /// What stands before a value that is not negative; 0 without a sign placeholder.
    wchar_t m_plusSign = 0;
    int m_integerPositions = 0;
    bool m_padWithZeros = false;
    bool m_strict = false;
    bool m_hasPoint = false;
    int m_decimals = 0;
    /// 0 without an exponent.
    wchar_t m_exponentLetter = 0;
    wchar_t m_exponentPlusSign = 0;
    std::size_t m_exponentPositions = 0;
    bool m_strictExponent = false;
};

} // namespace hv::util::conv
