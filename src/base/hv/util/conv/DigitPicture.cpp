#include "base/hv/util/conv/DigitPicture.h"

#include "base/hv/util/conv/Digits.h"
#include "base/hv/util/conv/FormatNumber.h"

#include <algorithm>
#include <cmath>

namespace hv::util::conv
{
namespace
{

constexpr std::size_t kMostExponentPositions = 4;

/// Takes a sign placeholder and returns what it writes before a value that is not negative; 0 when there is none.
wchar_t TakePlusSign(std::wstring_view& rest) noexcept
{
    if (TakeOne(rest, L"Ss"))
        return L'+';
    return TakeOne(rest, L"Mm") ? L' ' : 0;
}

/// Takes the digit positions of one part, which are all of one kind.
std::wstring_view TakePositions(std::wstring_view& rest) noexcept
{
    const std::wstring_view blankPadded = TakeRun(rest, L"Dd");
    return blankPadded.empty() ? TakeRun(rest, L"Zz") : blankPadded;
}

/// The digits of `magnitude` times 10 to the power of `decimals`, rounded half away from zero.
std::wstring ScaledDigits(double magnitude, int decimals)
{
    // From here on a double has no room for a half, and scaling would only spoil its last digits.
    constexpr double kWholeNumbersOnly = 0x1p52;
    const double scaled = magnitude * std::pow(10.0, decimals);
    std::wstring digits =
        scaled < kWholeNumbersOnly ? FixedText(std::round(scaled), 0) : FixedText(magnitude, decimals);
    std::erase(digits, L'.');
    return digits;
}

} // namespace

std::optional<DigitPicture> DigitPicture::Read(std::wstring_view format)
{
    DigitPicture picture;
    std::wstring_view rest = format;
    picture.m_trimZeros = TakeOne(rest, L"|") != 0;
    if (!picture.m_trimZeros)
        picture.m_plusSign = TakePlusSign(rest);

    const std::wstring_view integer = TakePositions(rest);
    if (picture.m_plusSign && integer.empty())
        return std::nullopt;
    picture.m_integerPositions = static_cast<int>(integer.size());
    picture.m_padWithZeros = integer.find_first_of(L"Zz") != integer.npos;
    picture.m_strict = integer.find_first_of(L"dz") != integer.npos;
    picture.m_strictExponent = picture.m_strict && format != kScientificPicture;

    picture.m_hasPoint = TakeOne(rest, L".") != 0;
    if (picture.m_hasPoint)
        picture.m_decimals = static_cast<int>(TakePositions(rest).size());

    if (!picture.ReadExponent(rest) || !rest.empty())
        return std::nullopt;
    if (integer.empty() && picture.m_decimals == 0 && !picture.m_exponentLetter)
        return std::nullopt;
    return picture;
}

bool DigitPicture::ReadExponent(std::wstring_view& rest)
{
    m_exponentLetter = TakeOne(rest, L"Ee");
    if (!m_exponentLetter)
        return true;
    m_exponentPlusSign = TakePlusSign(rest);
    m_exponentPositions = TakePositions(rest).size();
    return m_exponentPlusSign && m_exponentPositions >= 1 && m_exponentPositions <= kMostExponentPositions;
}

std::optional<std::wstring> DigitPicture::Write(double value, wchar_t decimalSeparator) const
{
    if (!std::isfinite(value))
        return std::nullopt;

    const bool negative = value < 0;
    const int positions = std::max(m_integerPositions - (negative && !m_plusSign ? 1 : 0), 0);
    const Digits digits = m_exponentLetter
                              ? ScientificDigits(std::abs(value), positions > 0 ? m_decimals : std::max(m_decimals, 1))
                              : FixedDigits(std::abs(value), m_decimals);
    if (m_strict && std::ssize(digits.integer) > positions)
        return std::nullopt;

    const auto exponent = WriteExponent(digits.exponent);
    if (!exponent)
        return std::nullopt;
    return WriteInteger(digits.integer, negative, positions) + WriteFraction(digits.fraction, decimalSeparator) +
           *exponent;
}

DigitPicture::Digits DigitPicture::FixedDigits(double magnitude, int decimals)
{
    std::wstring digits = ScaledDigits(magnitude, decimals);
    digits.erase(0, digits.find_first_not_of(L'0'));
    if (std::ssize(digits) < decimals)
        digits.insert(0, decimals - digits.size(), L'0');
    const std::size_t point = digits.size() - decimals;
    return {digits.substr(0, point), digits.substr(point)};
}

DigitPicture::Digits DigitPicture::ScientificDigits(double magnitude, int decimals)
{
    const std::wstring text = ScientificText(magnitude, decimals);
    const std::size_t letter = text.find(L'e');
    return {text.substr(0, 1), text.substr(letter - decimals, decimals), std::stoi(text.substr(letter + 1))};
}

std::wstring DigitPicture::WriteInteger(std::wstring digits, bool negative, int positions) const
{
    if (digits.empty() && (positions > 0 || negative))
        digits.push_back(L'0');
    const std::wstring sign = negative ? L"-" : std::wstring(m_plusSign ? 1 : 0, m_plusSign);
    const auto unused = static_cast<std::size_t>(std::max(positions - static_cast<int>(digits.size()), 0));
    return m_padWithZeros ? sign + std::wstring(unused, L'0') + digits : std::wstring(unused, L' ') + sign + digits;
}

std::wstring DigitPicture::WriteFraction(std::wstring digits, wchar_t decimalSeparator) const
{
    if (!m_hasPoint && digits.empty())
        return {};
    while (m_trimZeros && digits.ends_with(L'0'))
        digits.pop_back();
    return decimalSeparator + digits;
}

std::optional<std::wstring> DigitPicture::WriteExponent(int exponent) const
{
    if (!m_exponentLetter)
        return std::wstring();
    const std::wstring digits = ZeroPadded(std::abs(exponent), m_exponentPositions);
    if (m_strictExponent && digits.size() > m_exponentPositions)
        return std::nullopt;
    return std::wstring{m_exponentLetter, exponent < 0 ? L'-' : m_exponentPlusSign} + digits;
}

} // namespace hv::util::conv
