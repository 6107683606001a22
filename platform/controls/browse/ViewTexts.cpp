#include "browse/ViewTexts.h"

#include "Markup.h"

#include <algorithm>
#include <cwctype>
#include <ranges>

namespace
{

constexpr std::wstring_view kRootElement = L"TNBUserSettings";
constexpr std::wstring_view kTreeElement = L"BrowseTree";

struct Property
{
    const wchar_t* key;
    std::wstring_view element;
    bool belongsToTree;
};

constexpr Property kProperties[] = {
    {L"attributes", L"AttributeList", false},
    {L"searchattributes", L"SearchList", false},
    {L"maxdata", L"MaxData", true},
    {L"maxdataactive", L"MaxDataActive", true},
};

std::wstring_view ElementOf(TreeState state) noexcept
{
    return state == TreeState::OpenBranches ? L"ExpansionState" : L"ScrollState";
}

/// Writes the separators, and what would end a line, as "%3B".
String Encode(std::wstring_view content)
{
    String encoded;
    for (const wchar_t unit : content)
    {
        if (unit < L' ' || unit == L'%' || unit == L';' || unit == L'=')
            encoded += FormatString(L"%%%02X", unit);
        else
            encoded += unit;
    }
    return encoded;
}

std::wstring Decode(std::wstring_view encoded)
{
    constexpr int kHexadecimal = 16;
    constexpr std::size_t kCodeLength = 3;
    std::wstring content;
    while (!encoded.empty())
    {
        const std::wstring_view code = encoded.substr(0, kCodeLength);
        const bool isCode =
            code.size() == kCodeLength && code[0] == L'%' && std::iswxdigit(code[1]) && std::iswxdigit(code[2]);
        content += isCode ? std::stoi(std::wstring(code.substr(1)), nullptr, kHexadecimal) : encoded.front();
        encoded.remove_prefix(isCode ? code.size() : 1);
    }
    return content;
}

String WriteSettings(const std::wstring& lists, const std::wstring& tree)
{
    return String(WriteMarkup(kRootElement, lists + WriteMarkup(kTreeElement, tree)));
}

} // namespace

String PropertiesFromSettings(std::wstring_view settings)
{
    String properties;
    for (const Property& property : kProperties)
    {
        if (const auto element = FindMarkup(settings, property.element))
            properties += property.key + (L"=" + Encode(element->content)) + L";";
    }
    return properties;
}

String SettingsFromProperties(std::wstring_view properties)
{
    std::wstring lists;
    std::wstring tree;
    for (const auto piece : std::views::split(properties, L';'))
    {
        const String entry(std::wstring_view(piece.begin(), piece.end()));
        const auto separator = entry.find(L'=');
        const String key = entry.Mid(0, separator);
        const auto property = std::ranges::find_if(kProperties, [&](Property known) { return key == known.key; });
        if (separator != String::npos && property != std::end(kProperties))
            (property->belongsToTree ? tree : lists) +=
                WriteMarkup(property->element, Decode(entry.Mid(separator + 1)));
    }
    return WriteSettings(lists, tree);
}

String TreeStateFromSettings(TreeState state, std::wstring_view settings)
{
    return Encode(FindMarkup(settings, ElementOf(state)).value_or(MarkupElement()).content);
}

String SettingsFromTreeState(TreeState state, std::wstring_view text)
{
    return WriteSettings({}, WriteMarkup(ElementOf(state), Decode(text), L"format='ibx'"));
}
