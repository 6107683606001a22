/*
 * Trims blanks and picks out separated tokens, giving an empty string where nothing is found.
 */
#include <datacache/Tokens.h>

String BlankEx(const String& text)
{
    constexpr wchar_t kBlanks[] = L" \t";
    const String::size_type first = text.find_first_not_of(kBlanks);
    if (first == String::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

String GetToken(const String& text, int index, wchar_t separator)
{
    if (index < 0)
        return {};

    std::wstring_view rest = text;
    for (; index > 0; --index)
    {
        const std::size_t end = rest.find(separator);
        if (end == rest.npos)
            return {};
        rest.remove_prefix(end + 1);
    }
    // Without another separator the whole rest is the token. From "a;;b", index 1 gives an empty
    // text and index 2 gives "b".
    return String(rest.substr(0, rest.find(separator)));
}
