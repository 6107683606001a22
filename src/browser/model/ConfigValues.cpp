#include "browser/model/ConfigValues.h"

#include "base/datacache/ToConvertDa.h"
#include "browser/model/TypeCodes.h"

#include <algorithm>

using DataCache::ToConvertDa;

namespace browseconfig
{
namespace
{

template <class T>
std::optional<T> ReadValue(const ToInstDa* instance, const wchar_t* attribute)
{
    const std::optional<T> value = instance ? instance->GetVal<T>(attribute) : std::nullopt;
    return value && !ToConvertDa::IsNoValue(*value) ? value : std::nullopt;
}

} // namespace

std::optional<String> ReadText(const ToInstDa* instance, const wchar_t* attribute)
{
    return ReadValue<String>(instance, attribute);
}

std::optional<int> ReadInteger(const ToInstDa* instance, const wchar_t* attribute)
{
    return ReadValue<std::int32_t>(instance, attribute);
}

std::optional<std::vector<String>> ReadStringValues(const ToInstDa* instance, const wchar_t* attribute)
{
    if (!instance)
        return std::nullopt;
    if (instance->CountValues(attribute) == 0)
        return std::vector<String>();

    std::optional<std::vector<String>> values = instance->GetValues<String>(attribute);
    if (values)
        std::ranges::replace(*values, String(ToConvertDa::kNoValueText), String(kShownNoValue));
    return values;
}

bool Contains(const std::vector<String>& keywords, const wchar_t* keyword)
{
    return std::ranges::any_of(keywords, [&](const String& present) { return present == keyword; });
}

bool HasKeyword(const ToInstDa* instance, const wchar_t* attribute, const wchar_t* keyword)
{
    const auto keywords = ReadStringValues(instance, attribute);
    return keywords && Contains(*keywords, keyword);
}

} // namespace browseconfig
