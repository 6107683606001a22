#include "framework/xml/ParameterTags.h"

#include "base/hv/orv/PasswordTags.h"
#include "framework/xml/TagScanner.h"
#include "framework/xml/XmlEscape.h"

#include <cstdlib>

namespace
{

constexpr std::size_t kNotFound = std::wstring_view::npos;

constexpr std::wstring_view kFileName = L"filename";
constexpr std::wstring_view kEscapedInFileNames = L"&<>";

constexpr std::wstring_view kPassword = L"pwd";
constexpr wchar_t kSavedFlag[] = L"s";
constexpr wchar_t kEnteredFlag[] = L"e";

int ReadFlag(const TagAttributes& attributes, std::wstring_view name)
{
    const auto flag = attributes.find(name);
    return flag != attributes.end() ? _wtoi(flag->second.c_str()) : 0;
}

/// `tag` is a start tag with its ">".
std::wstring WithoutEnteredFlag(std::wstring_view tag)
{
    std::wstring result(tag);
    const std::size_t flag = tag.find(L" e=");
    if (flag == kNotFound)
        return result;

    const std::size_t value = tag.find(L'=', flag) + 1;
    const bool isQuoted = tag[value] == L'"' || tag[value] == L'\'';
    const std::size_t closingQuote = isQuoted ? tag.find(tag[value], value + 1) : kNotFound;
    const std::size_t end = closingQuote != kNotFound ? closingQuote + 1 : tag.find_first_of(kTagNameEnd, value);
    return result.erase(flag, end - flag);
}

} // namespace

void WriteFileNameElement(std::wstring& out, std::wstring_view fileName, bool readOnly)
{
    AppendElement(out, kFileName, EscapeXmlChars(fileName, kEscapedInFileNames),
                  readOnly ? L"readonly=\"yes\"" : L"readonly=\"no\"");
}

std::wstring ReadFileNameElement(std::wstring_view text, bool& readOnly)
{
    const TagElement element = FindElement(text, kFileName).value_or(TagElement());
    readOnly = ParseAttributes(element.attributesText)[L"readonly"] == L"yes";
    return UnescapeXmlChars(element.content, kEscapedInFileNames);
}

int GetPwdFlagS(std::wstring_view text)
{
    return ReadFlag(GetElementAttributes(text, kPassword), kSavedFlag);
}

bool IsPasswordRequired(std::wstring_view text)
{
    const auto element = FindElement(text, kPassword);
    if (!element)
        return false;
    const TagAttributes attributes = ParseAttributes(element->attributesText);
    return ReadFlag(attributes, kSavedFlag) == 0 && ReadFlag(attributes, kEnteredFlag) != 1;
}

std::wstring StripUnsavedPassword(std::wstring_view text)
{
    const std::size_t open = hv::orv::FindPasswordTag(text);
    const std::size_t close = text.find(L'>', open);
    const std::size_t endTag = text.find(L"</pwd>", close);
    if (endTag == kNotFound || GetPwdFlagS(text) != 0)
        return std::wstring(text);

    std::wstring stripped(text.substr(0, open));
    return stripped.append(WithoutEnteredFlag(text.substr(open, close + 1 - open))).append(text.substr(endTag));
}
