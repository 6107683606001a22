#include "base/hv/util/conv/NumericFormat.h"

#include "base/hv/util/conv/Digits.h"

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace hv::util::conv
{
namespace
{

constexpr std::size_t kLongestText = 60;

std::string CopyToken(const wchar_t* text, const wchar_t** end)
{
    constexpr std::wstring_view kWhiteSpace = L" \t\n\r";
    std::string token;
    while (text && *text && kWhiteSpace.find(*text) == kWhiteSpace.npos && token.size() < kLongestText)
        token.push_back(static_cast<char>(*text++));
    if (end)
        *end = text;
    return token;
}

class NumericFormatImp final : public Counted<INumericFormat>
{
public:
    void SetDecimalSeparator(wchar_t separator) noexcept override { m_decimalSeparator = separator; }
    wchar_t GetDecimalSeparator() const noexcept override { return m_decimalSeparator; }
    void SetGroupSeparator(wchar_t separator) noexcept override { m_groupSeparator = separator; }

    void SetExponentLetter(wchar_t letter) noexcept override
    {
        m_upperExponent = m_lowerExponent = letter;
        CharUpperBuffW(&m_upperExponent, 1);
        CharLowerBuffW(&m_lowerExponent, 1);
    }

    double ToDouble(const wchar_t* text, std::size_t length) const override
    {
        return ReadDecimal(Normalize(text, length)).value;
    }

    double ToDouble(const wchar_t* text, const wchar_t** end) const override
    {
        const std::string token = CopyToken(text, end);
        if (token == "NaN")
            return std::numeric_limits<double>::quiet_NaN();
        if (token == "INF")
            return std::numeric_limits<double>::infinity();
        if (token == "-INF")
            return -std::numeric_limits<double>::infinity();
        return ReadDecimal(token).value;
    }

    std::int32_t ToLong(const wchar_t* text, std::size_t length) const override
    {
        return std::atol(Normalize(text, length).c_str());
    }

    std::int32_t ToLong(const wchar_t* text, const wchar_t** end) const override
    {
        return std::atol(CopyToken(text, end).c_str());
    }

    std::int64_t ToInt64(const wchar_t* text, std::size_t length) const override
    {
        return _atoi64(Normalize(text, length).c_str());
    }

    std::int64_t ToInt64(const wchar_t* text, const wchar_t** end) const override
    {
        return _atoi64(CopyToken(text, end).c_str());
    }

private:
    /// The text in the notation of C.
    std::string Normalize(const wchar_t* text, std::size_t length) const
    {
        std::string normal;
        for (std::size_t index = 0; text && index < length && text[index] && normal.size() < kLongestText; ++index)
        {
            const wchar_t character = text[index];
            if (character == m_groupSeparator)
                continue;
            if (character == m_decimalSeparator)
                normal.push_back('.');
            else if (character == m_upperExponent || character == m_lowerExponent)
                normal.push_back('e');
            else
                normal.push_back(static_cast<char>(character));
        }
        return normal;
    }

    wchar_t m_decimalSeparator = L'.';
    std::optional<wchar_t> m_groupSeparator;
    wchar_t m_upperExponent = L'E';
    wchar_t m_lowerExponent = L'e';
};

} // namespace

ComPtr<INumericFormat> CreateNumericFormat()
{
    return MakeObject<NumericFormatImp>();
}

} // namespace hv::util::conv
