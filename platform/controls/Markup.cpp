/*
 * Finds, writes and escapes simple elements by plain text search. `FindMarkup` returns views into
 * the given text, which must outlive them. `WriteMarkup` inserts content as it is, so plain text
 * has to go through `EscapeMarkup` first and through `UnescapeMarkup` after reading.
 */
#include "Markup.h"

#include <algorithm>

namespace
{

constexpr std::size_t kNotFound = std::wstring_view::npos;

struct Entity
{
    wchar_t character;
    std::wstring_view text;
};

constexpr Entity kEntities[] = {{L'&', L"&amp;"}, {L'<', L"&lt;"}, {L'>', L"&gt;"}};

std::wstring EndTag(std::wstring_view name)
{
    return L"</" + std::wstring(name) + L">";
}

} // namespace

std::optional<MarkupElement> FindMarkup(std::wstring_view text, std::wstring_view name)
{
    const std::wstring opening = L"<" + std::wstring(name);
    // `npos` is the largest value, so the minimum is the earlier match or the only one. The
    // character after the name keeps a longer name from matching.
    const std::size_t start = std::min(text.find(opening + L">"), text.find(opening + L" "));
    const std::size_t tagEnd = text.find(L'>', start);
    const std::wstring endTag = EndTag(name);
    // A search that starts at `npos` finds nothing, so a failure in any step ends up here and one
    // test covers them all.
    const std::size_t end = text.find(endTag, tagEnd);
    if (end == kNotFound)
        return std::nullopt;

    const auto between = [&](std::size_t from, std::size_t to) { return text.substr(from, to - from); };
    // With a name of three letters and `start` at 10, the attributes begin at 14 and keep their
    // leading blank.
    return MarkupElement{
        .whole = between(start, end + endTag.size()),
        .attributes = between(start + opening.size(), tagEnd),
        .content = between(tagEnd + 1, end),
    };
}

std::wstring WriteMarkup(std::wstring_view name, std::wstring_view content, std::wstring_view attributes)
{
    std::wstring element = L"<" + std::wstring(name);
    if (!attributes.empty())
        element.append(L" ").append(attributes);
    return element.append(L">").append(content).append(EndTag(name));
}

std::wstring EscapeMarkup(std::wstring_view text)
{
    std::wstring content;
    for (const wchar_t character : text)
    {
        const auto entity = std::ranges::find(kEntities, character, &Entity::character);
        if (entity != std::end(kEntities))
            content += entity->text;
        else
            content += character;
    }
    return content;
}

std::wstring UnescapeMarkup(std::wstring_view content)
{
    std::wstring text;
    while (!content.empty())
    {
        const auto entity = std::ranges::find_if(kEntities, [&](Entity e) { return content.starts_with(e.text); });
        const bool isEntity = entity != std::end(kEntities);
        text += isEntity ? entity->character : content.front();
        // Each entity is removed whole and its result is not read again: `&amp;lt;` becomes
        // `&lt;`, not a bracket.
        content.remove_prefix(isEntity ? entity->text.size() : 1);
    }
    return text;
}
