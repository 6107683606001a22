#include "KeptText.h"
#include "TextMatch.h"

#include <datacache/Structure.h>

#include <algorithm>

namespace DataCache
{
namespace
{

using Entries = std::span<ToInstDa* const>;

constexpr wchar_t kEntityName[] = L"entity_name";
constexpr wchar_t kAttributeName[] = L"attribute_name";

std::span<const String> TextsOf(const ToInstDa& entry, const wchar_t* attribute)
{
    return entry.PeekValues(attribute).As<String>();
}

bool Holds(const ToInstDa& entry, const wchar_t* attribute, const String& name)
{
    return std::ranges::any_of(TextsOf(entry, attribute), [&](const String& text) {
        return entry.GetDastru().AreStringsEqual(GivenText(text), name);
    });
}

bool IsForLanguage(const ToInstDa& entry, std::wstring_view language)
{
    const std::span<const String> named = TextsOf(entry, L"language");
    return language.empty() || named.empty() || IsSameText(GivenText(named.front()), language, false);
}

Entries EntityEntries(const ToStructureDa& structure)
{
    const ToEntityDa* map = structure.GetEntityByName(L"name_map");
    return map ? map->ListInstances() : Entries();
}

/// The other name of the entry that holds `name`; null when none does.
const String* LookUp(Entries entries, const wchar_t* cacheName, const String& name, cNameDirectionDa direction,
                     std::wstring_view language)
{
    const wchar_t* from = cacheName;
    const wchar_t* to = L"alias_names";
    if (direction == eToCacheNameDa)
        std::swap(from, to);

    for (const ToInstDa* entry : entries)
    {
        if (Holds(*entry, from, name) && IsForLanguage(*entry, language) && !TextsOf(*entry, to).empty())
            return &TextsOf(*entry, to).front();
    }
    return nullptr;
}

} // namespace

String ToNameMapDa::ConvertEntityName(const String& name, cNameDirectionDa direction, std::wstring_view language) const
{
    const String* converted = LookUp(EntityEntries(m_structure), kEntityName, name, direction, language);
    return converted ? String(GivenText(*converted)) : name;
}

String ToNameMapDa::ConvertAttributeName(const ToEntityDa& entity, const String& name, cNameDirectionDa direction,
                                         std::wstring_view language) const
{
    for (const ToEntityDa* kind = &entity; kind; kind = kind->GetBaseEntity())
    {
        for (const ToInstDa* entry : EntityEntries(m_structure))
        {
            if (!Holds(*entry, kEntityName, kind->GetName()) || !IsForLanguage(*entry, language))
                continue;
            const Entries attributes = entry->PeekValues(L"attribute_mapping").As<ToInstDa*>();
            if (const String* converted = LookUp(attributes, kAttributeName, name, direction, language))
                return String(GivenText(*converted));
        }
    }
    return name;
}

} // namespace DataCache
