#include "browser/model/Properties.h"

#include <datacache/Tokens.h>

#include <algorithm>
#include <utility>

namespace
{

constexpr wchar_t kEntrySeparator = L';';
constexpr wchar_t kKeySeparator = L'=';

/// The entry that begins at `start`, without its separator.
String EntryAt(const String& text, String::size_type start)
{
    return text.Mid(start, std::min(text.find(kEntrySeparator, start), text.length()) - start);
}

bool HasKey(const String& entry, const String& key)
{
    return GetToken(entry, 0, kKeySeparator) == key;
}

/// All that follows the key, so that a value may itself hold "=", as an attribute's name may.
String ValueOf(const String& entry)
{
    const auto separator = entry.find(kKeySeparator);
    return separator != String::npos ? entry.Mid(separator + 1) : String();
}

} // namespace

String CProperties::SetText(const String& text)
{
    return std::exchange(m_text, BlankEx(text));
}

bool CProperties::GetValue(const String& key, String* value) const
{
    for (String::size_type start = 0; start < m_text.length();)
    {
        const String entry = EntryAt(m_text, start);
        if (entry.empty())
            break;
        if (HasKey(entry, key))
        {
            *value = ValueOf(entry);
            return true;
        }
        start += entry.length() + 1;
    }
    return false;
}

String CProperties::SetValue(const String& key, const String& value)
{
    const String newEntry = key + String(1, kKeySeparator) + value;
    for (String::size_type start = 0; start < m_text.length();)
    {
        const String entry = EntryAt(m_text, start);
        if (HasKey(entry, key))
        {
            m_text.replace(start, entry.length(), newEntry);
            return ValueOf(entry);
        }
        start += entry.length() + 1;
    }

    // A second separator would make an empty entry, behind which nothing is found.
    if (!m_text.empty() && !m_text.view().ends_with(kEntrySeparator))
        m_text += kEntrySeparator;
    m_text += newEntry;
    return {};
}
