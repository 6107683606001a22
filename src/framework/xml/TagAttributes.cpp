#include "framework/xml/TagAttributes.h"

#include <algorithm>
#include <optional>

namespace
{

constexpr std::wstring_view kWhiteSpace = L" \t\r\n";
constexpr std::wstring_view kQuotes = L"\"'";

wchar_t ToLower(wchar_t unit) noexcept
{
    return unit >= L'A' && unit <= L'Z' ? static_cast<wchar_t>(unit - L'A' + L'a') : unit;
}

/// Takes from `text` what follows the characters of `skipped`, up to and including the next delimiter.
std::optional<std::wstring_view> TakeToken(std::wstring_view& text, std::wstring_view skipped,
                                           std::wstring_view delimiters)
{
    text.remove_prefix(std::min(text.find_first_not_of(skipped), text.size()));
    if (text.empty())
        return std::nullopt;
    const std::wstring_view token = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(std::min(token.size() + 1, text.size()));
    return token;
}

bool HasOpenQuote(std::wstring_view word) noexcept
{
    return kQuotes.find(word.front()) != kQuotes.npos && (word.size() == 1 || word.back() != word.front());
}

std::wstring TakeValue(std::wstring_view& text)
{
    const auto word = TakeToken(text, L" =\t\r\n", kWhiteSpace);
    if (!word)
        return {};

    std::wstring value(*word);
    if (HasOpenQuote(*word))
    {
        if (const auto rest = TakeToken(text, {}, word->substr(0, 1)))
            value.append(L" ").append(*rest);
    }
    return std::wstring(TrimTagText(TrimTagText(value, kWhiteSpace), kQuotes));
}

} // namespace

bool CaseInsensitiveLess::operator()(std::wstring_view left, std::wstring_view right) const noexcept
{
    return std::ranges::lexicographical_compare(left, right, {}, ToLower, ToLower);
}

TagAttributes ParseAttributes(std::wstring_view text)
{
    TagAttributes attributes;
    while (const auto name = TakeToken(text, kWhiteSpace, L"=\r\n"))
        attributes.insert_or_assign(std::wstring(TrimTagText(*name, kWhiteSpace)), TakeValue(text));
    return attributes;
}

std::wstring AttributesToText(const TagAttributes& attributes)
{
    std::wstring text;
    for (const auto& [name, value] : attributes)
        text.append(text.empty() ? L"" : L" ").append(name).append(L"=\"").append(value).append(L"\"");
    return text;
}

std::wstring_view TrimTagText(std::wstring_view text, std::wstring_view set) noexcept
{
    text.remove_prefix(std::min(text.find_first_not_of(set), text.size()));
    return text.substr(0, text.find_last_not_of(set) + 1);
}
