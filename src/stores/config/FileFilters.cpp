/*
 * Converts a store type's file-filter nodes into a text such as "*.dat; *.txt", and such texts
 * back into nodes. For writing, both texts are first parsed into one map, then the old nodes are
 * removed, new ones appended from the map, and all is committed together. Parsing touches no node,
 * so a malformed pattern throws before anything has changed.
 */
#include "stores/config/FileFilters.h"

#include "base/hv/orv/ErrorCode.h"
#include "stores/config/DataStoreConfiguration.h"
#include "stores/config/Names.h"

#include <map>
#include <set>

namespace
{

constexpr wchar_t kFilterList[] = L"filefilters";
constexpr std::wstring_view kPatternStart = L"*.";

using Filters = std::map<String, FileFilterKind>;

bool IsOfKind(IConfigurationNode& filter, FileFilterKind kind)
{
    if (kind == FileFilterKind::All)
        return true;
    // `WriteFileFilters` writes only "1", for user-defined filters; a predefined one is recognised
    // by the text "0", which it does not set.
    return filter.GetText(L"userdefined") == (kind == FileFilterKind::UserDefined ? L"1" : L"0");
}

String ExtensionOf(std::wstring_view pattern, FileFilterKind kind)
{
    // A pattern of blanks only makes the search return `npos`; `std::min` then cuts it to empty,
    // and the prefix check refuses it.
    pattern.remove_prefix(std::min(pattern.find_first_not_of(L' '), pattern.size()));
    if (!pattern.starts_with(kPatternStart))
        throw hv::orv::com::eErrBadFileFilter;

    // Only the user can add "*.", which stands for files without an extension.
    const String extension(pattern.substr(kPatternStart.size()));
    if ((extension.empty() && kind == FileFilterKind::Predefined) ||
        extension.find_first_of(kReservedNameCharacters) != String::npos)
        throw hv::orv::com::eErrBadFileFilter;
    return extension;
}

void ParseFilters(std::wstring_view text, FileFilterKind kind, Filters& filters)
{
    // A lone ";" counts as the end, so "*.dat;;" holds one filter, while "*.a;;*.b" fails at its
    // empty middle pattern.
    while (!text.empty() && text != L";")
    {
        const std::wstring_view pattern = text.substr(0, text.find(L';'));
        // `emplace` keeps an entry that is already there, so the kind parsed first wins.
        filters.emplace(ExtensionOf(pattern, kind), kind);
        // The last pattern has no ";" behind it, hence the limit to the size of the text.
        text.remove_prefix(std::min(pattern.size() + 1, text.size()));
    }
}

} // namespace

String GetFileFilterText(IConfigurationNode& storeType, bool unique, FileFilterKind which)
{
    std::vector<String> extensions;
    for (const ComPtr<IConfigurationNode>& filter : ListNodes(storeType, kFilterList))
    {
        if (IsOfKind(*filter, which))
            extensions.push_back(filter->GetText(L"extension"));
    }
    if (unique)
    {
        const std::set<String> distinct(extensions.begin(), extensions.end());
        extensions.assign(distinct.begin(), distinct.end());
    }

    String text;
    for (const String& extension : extensions)
        text.append(text.empty() ? L"" : L"; ").append(kPatternStart).append(extension);
    return text;
}

void WriteFileFilters(IConfigurationNode* storeType, const String& predefinedText, const String& userText,
                      const String& description)
{
    Filters filters;
    ParseFilters(predefinedText, FileFilterKind::Predefined, filters);
    ParseFilters(userText, FileFilterKind::UserDefined, filters);
    // This must stay below the parsing, which is the whole check when there is no store type.
    if (!storeType)
        return;

    // The list holds its own references, so removing children does not disturb the loop.
    for (const ComPtr<IConfigurationNode>& filter : ListNodes(*storeType, kFilterList))
        storeType->RemoveChild(kFilterList, filter.get());
    for (const auto& [extension, kind] : filters)
    {
        const ComPtr<IConfigurationNode> filter = storeType->AppendChild(kFilterList);
        filter->SetText(L"extension", extension);
        filter->SetText(L"description", description);
        if (kind == FileFilterKind::UserDefined)
            filter->SetText(L"userdefined", L"1");
    }
    storeType->GetConfiguration()->Commit();
}
