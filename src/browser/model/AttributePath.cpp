#include "browser/model/AttributePath.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <string>

namespace
{

struct Escape
{
    wchar_t character;
    std::wstring_view sequence;
};

using Escapes = std::array<Escape, 2>;

constexpr Escapes kPartEscapes = {{{L'%', L"%25"}, {L'.', L"%2e"}}};
// A path has no bare "%", so a list need not escape it again.
constexpr Escapes kListEscapes = {{{L',', L"%2c"}, {L';', L"%3b"}}};

constexpr wchar_t kPartSeparator = L'.';
constexpr wchar_t kListSeparator = L',';

std::wstring Encode(std::wstring_view text, const Escapes& escapes)
{
    std::wstring encoded;
    for (const wchar_t character : text)
    {
        const auto escape = std::ranges::find(escapes, character, &Escape::character);
        if (escape != escapes.end())
            encoded += escape->sequence;
        else
            encoded += character;
    }
    return encoded;
}

String Decode(std::wstring_view text, const Escapes& escapes)
{
    std::wstring decoded;
    while (!text.empty())
    {
        const auto escape =
            std::ranges::find_if(escapes, [&](const Escape& known) { return text.starts_with(known.sequence); });
        const bool isEscaped = escape != escapes.end();
        decoded += isEscaped ? escape->character : text.front();
        text.remove_prefix(isEscaped ? escape->sequence.size() : 1);
    }
    return String(decoded);
}

/// Removes the text up to and including the next separator, and returns what stood before it.
std::wstring_view TakePiece(std::wstring_view& text, wchar_t separator)
{
    const std::wstring_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

int TakeNumber(std::wstring_view& text)
{
    return std::wcstol(std::wstring(TakePiece(text, kListSeparator)).c_str(), nullptr, 10);
}

} // namespace

CAttributePath ParseAttributePath(String::Text text)
{
    text.remove_prefix(std::min(text.find_first_not_of(kPartSeparator), text.size()));
    const String firstPart = Decode(TakePiece(text, kPartSeparator), kPartEscapes);
    if (text.empty())
        return {{}, firstPart};
    return {firstPart, String(std::wstring_view(text))};
}

String EscapePathPart(String::Text name)
{
    return String(Encode(name, kPartEscapes));
}

String JoinEscapedList(std::span<const String> paths)
{
    std::wstring list;
    for (const String& path : paths)
    {
        if (&path != paths.data())
            list += kListSeparator;
        list += Encode(path, kListEscapes);
    }
    return String(list);
}

std::vector<String> SplitEscapedList(String::Text text)
{
    std::vector<String> paths;
    while (!text.empty())
    {
        if (const std::wstring_view entry = TakePiece(text, kListSeparator); !entry.empty())
            paths.push_back(Decode(entry, kListEscapes));
    }
    return paths;
}

String JoinIntList(int first, std::span<const int> rest)
{
    std::wstring list = std::to_wstring(first);
    for (const int number : rest)
        list += kListSeparator + std::to_wstring(number);
    return String(list);
}

void ParseIntList(String::Text text, int& first, std::vector<int>& rest)
{
    first = text.empty() ? -1 : TakeNumber(text);
    rest.clear();
    while (!text.empty())
        rest.push_back(TakeNumber(text));
}
