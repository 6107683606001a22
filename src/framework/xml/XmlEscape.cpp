#include "framework/xml/XmlEscape.h"

#include <algorithm>

namespace
{

struct Entity
{
    wchar_t character;
    std::wstring_view text;
};

constexpr Entity kEntities[] = {{L'<', L"&lt;"}, {L'>', L"&gt;"}, {L'&', L"&amp;"}, {L'"', L"&quot;"}};

template <class Test>
const Entity* FindEntity(std::wstring_view set, Test matches)
{
    const Entity* entity = std::ranges::find_if(kEntities, matches);
    return entity != std::end(kEntities) && set.find(entity->character) != set.npos ? entity : nullptr;
}

} // namespace

std::wstring EscapeXmlChars(std::wstring_view text, std::wstring_view set)
{
    std::wstring escaped;
    escaped.reserve(text.size());
    for (const wchar_t character : text)
    {
        if (const Entity* entity = FindEntity(set, [&](const Entity& known) { return known.character == character; }))
            escaped += entity->text;
        else
            escaped += character;
    }
    return escaped;
}

std::wstring UnescapeXmlChars(std::wstring_view text, std::wstring_view set)
{
    std::wstring plain;
    while (!text.empty())
    {
        const Entity* entity = FindEntity(set, [&](const Entity& known) { return text.starts_with(known.text); });
        plain += entity ? entity->character : text.front();
        text.remove_prefix(entity ? entity->text.size() : 1);
    }
    return plain;
}
