#include "base/hv/util/conv/Digits.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace hv::util::conv
{
namespace
{

/// Room for any double in fixed notation, apart from decimals that are asked for.
constexpr std::size_t kLongestNumber = 330;

template <class... Options>
std::wstring WriteDouble(std::size_t decimals, double value, Options... options)
{
    std::string text(kLongestNumber + decimals, '\0');
    char* const end = std::to_chars(text.data(), text.data() + text.size(), value, options...).ptr;
    return {text.data(), end};
}

} // namespace

std::wstring_view TakeRun(std::wstring_view& text, std::wstring_view characters) noexcept
{
    const std::wstring_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

wchar_t TakeOne(std::wstring_view& text, std::wstring_view characters) noexcept
{
    if (text.empty() || characters.find(text.front()) == characters.npos)
        return 0;
    const wchar_t taken = text.front();
    text.remove_prefix(1);
    return taken;
}

std::wstring ZeroPadded(int value, std::size_t width)
{
    char digits[std::numeric_limits<int>::digits10 + 2];
    std::wstring text(digits, std::to_chars(digits, std::end(digits), value).ptr);
    if (text.size() < width)
        text.insert(value < 0 ? 1 : 0, width - text.size(), L'0');
    return text;
}

std::wstring FixedText(double value, int decimals)
{
    return WriteDouble(decimals, value, std::chars_format::fixed, decimals);
}

std::wstring ScientificText(double value, int decimals)
{
    return WriteDouble(decimals, value, std::chars_format::scientific, decimals);
}

std::wstring ShortestDecimals(double value)
{
    const std::wstring text = WriteDouble(0, value, std::chars_format::fixed);
    const std::size_t point = text.find(L'.');
    return point == text.npos ? std::wstring() : text.substr(point + 1);
}

DecimalNumber ReadDecimal(std::string_view text) noexcept
{
    std::string_view rest = text.substr(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+'))
        rest.remove_prefix(1);
    if (rest.empty() || !(IsDigit(rest.front()) || rest.front() == '.'))
        return {};

    double magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude);
    if (error == std::errc::invalid_argument)
        return {};
    if (error == std::errc::result_out_of_range)
    {
        // The text is too short to leave the range by its digits alone, so the exponent's sign tells the direction.
        const bool tooSmall = std::find(rest.data(), end, '-') != end;
        magnitude = tooSmall ? 0 : std::numeric_limits<double>::infinity();
    }
    return {negative ? -magnitude : magnitude, static_cast<std::size_t>(end - text.data())};
}

} // namespace hv::util::conv
