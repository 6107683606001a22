#include "easyplugin/ExtensionList.h"

#include <algorithm>
#include <unordered_set>

namespace
{

constexpr wchar_t kSeparator = L';';
constexpr wchar_t kBlanks[] = L" \t";
constexpr std::wstring_view kPatternStart = L"*.";
constexpr wchar_t kForbidden[] = L"=+<>|\"[]\\/'.:*?, \t";

String Trimmed(const String& text)
{
    const auto first = text.find_first_not_of(kBlanks);
    return first == String::npos ? String() : text.Mid(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace

ExtensionList ParseExtensions(const String& text)
{
    ExtensionList extensions;
    std::unordered_set<String, hv::qar::NoCaseHash> seen;
    for (std::size_t start = 0; start < text.size();)
    {
        const std::size_t end = std::min(text.find(kSeparator, start), text.size());
        const String pattern = Trimmed(text.Mid(start, end - start));
        start = end + 1;
        // As after the last of them.
        if (pattern.empty())
            continue;

        if (!pattern.view().starts_with(kPatternStart))
            return {};
        const String extension(pattern.view().substr(kPatternStart.size()));
        if (extension.empty() || extension.find_first_of(kForbidden) != String::npos)
            return {};
        if (seen.insert(extension).second)
            extensions.push_back(extension);
    }
    return extensions;
}

String FormatExtensions(const ExtensionList& extensions)
{
    String text;
    for (const String& extension : extensions)
        text.append(text.empty() ? L"*." : L"; *.").append(extension);
    return text;
}
