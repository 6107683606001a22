/*
 * Writes instances as a persistent key and finds them again from one. Names are escaped so that
 * the separators "|" and ";" cannot occur in them, which is why `ReadKey` can split first and
 * unescape afterwards. An empty list gives an empty key, and an empty key adds nothing.
 */
#include "store/PersistentKey.h"

#include <cwchar>
#include <ranges>
#include <string>

using namespace hv::orv;

namespace orvcore
{

namespace
{

/// Within a name, "%" and the letter at the same place in `kEscapeLetters` stand for these.
constexpr std::wstring_view kEscaped = L"%|;";
// Both strings must keep the same length and order, and "%" must stay among them, or a plain "%"
// would read as an escape. "a|b" is written "a%bb".
constexpr std::wstring_view kEscapeLetters = L"%bs";

[[noreturn]] void RefuseKey()
{
    ThrowException(L"malformed persistent key", eStatusInvalidArgument);
}

std::wstring Escape(std::wstring_view name)
{
    std::wstring text;
    for (const wchar_t unit : name)
    {
        if (const auto escape = kEscaped.find(unit); escape != kEscaped.npos)
            text += {L'%', kEscapeLetters[escape]};
        else
            text += unit;
    }
    return text;
}

String Unescape(std::wstring_view text)
{
    String name;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // A "%" at the end or before an unknown letter is refused.
        if (text[i] != L'%')
            name += text[i];
        else if (++i < text.size() && kEscapeLetters.find(text[i]) != kEscapeLetters.npos)
            name += kEscaped[kEscapeLetters.find(text[i])];
        else
            RefuseKey();
    }
    return name;
}

std::vector<std::wstring_view> Split(std::wstring_view text, wchar_t separator)
{
    std::vector<std::wstring_view> parts;
    for (const auto part : std::views::split(text, separator))
        parts.emplace_back(part.begin(), part.end());
    return parts;
}

std::int64_t ParseId(std::wstring_view digits)
{
    const std::wstring text(digits);
    wchar_t* end = nullptr;
    const std::int64_t id = std::wcstoll(text.c_str(), &end, 10);
    // Leftover characters, as in "12x", and an empty id, as in "1,,2", are refused.
    if (text.empty() || *end)
        RefuseKey();
    return id;
}

} // namespace

String WriteKey(std::span<const ComPtr<Instance>> instances)
{
    std::wstring key;
    const ToEntityDa* currentEntity = nullptr;
    for (const ComPtr<Instance>& instance : instances)
    {
        const ToInstDa& data = instance->Data();
        // Neighbours of the same entity share a run: ids 3 and 5 of "e", then 7 of "f", in store
        // "s" give "s|e|3,5;s|f|7". The order of the list is kept, so an entity that comes back
        // later starts a new run.
        if (data.GetMyEntity() == currentEntity)
            key += L',';
        else
        {
            currentEntity = data.GetMyEntity();
            key += (key.empty() ? L"" : L";") + Escape(instance->Owner().PublishLocation());
            key += L'|' + Escape(currentEntity->GetName()) + L'|';
        }
        key += std::to_wstring(data.GetId());
    }
    return String(key);
}

// Instances found before a throw stay in `instances`.
void ReadKey(const String& key, std::vector<ComPtr<Instance>>& instances)
{
    for (const std::wstring_view run : Split(key, L';'))
    {
        const std::vector<std::wstring_view> fields = Split(run, L'|');
        // The count is tested first, since an empty run, as after a trailing ";", has no fields
        // and `back()` needs one.
        if (fields.size() != 3 || fields.back().empty())
            RefuseKey();

        const ComPtr<Store> store = Store::FindByLocation(Unescape(fields[0]));
        const ToEntityDa* entity = store->Structure().GetEntityByName(Unescape(fields[1]));
        for (const std::wstring_view id : Split(fields[2], L','))
        {
            ToInstDa* data = entity ? entity->FindInstance(ParseId(id)) : nullptr;
            if (!data)
                ThrowException(L"the key names an instance that does not exist", eStatusInvalidArgument);
            instances.push_back(Instance::For(*store, *data));
        }
    }
}

} // namespace orvcore
