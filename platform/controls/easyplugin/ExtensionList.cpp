#include "easyplugin/ExtensionList.h"

#include <unordered_set>

namespace
{

constexpr wchar_t kSeparators[] = L";, ";
constexpr wchar_t kForbidden[] = L"=+<>|\"[]\\/'.:*?";

String WithoutPatternStart(const String& pattern)
{
    for (const std::wstring_view start : {L"*.", L"."})
    {
        if (pattern.view().starts_with(start))
            return String(pattern.view().substr(start.size()));
    }
    return pattern;
}

} // namespace

ExtensionList ParseExtensions(const String& text)
{
    ExtensionList extensions;
    std::unordered_set<String, hv::qar::NoCaseHash> seen;
    for (auto start = text.find_first_not_of(kSeparators); start != String::npos;)
    {
        const auto end = text.find_first_of(kSeparators, start);
        const String extension = WithoutPatternStart(text.Mid(start, end - start));
        if (extension.empty() || extension.find_first_of(kForbidden) != String::npos)
            return {};
        if (seen.insert(extension).second)
            extensions.push_back(extension);
        start = text.find_first_not_of(kSeparators, end);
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
