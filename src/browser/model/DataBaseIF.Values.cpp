/*
 * Turns the attribute values of instances into the texts that are shown. The public methods look
 * up the attribute's index and pass it to `FormatValues`, which fetches a limited number of texts
 * and joins them. The type picks the conversion: references give names, times follow a pattern
 * from the resources, integers are plain, and the rest uses the cache's formats. Integer
 * conversion may change a format of the shared cache for a moment and puts it back before
 * returning.
 */
#include "browser/model/DataBaseIF.h"

#include "base/Guard.h"
#include "base/ScopeExit.h"
#include "browser/model/DateTimeText.h"
#include "resources/browser/Ids.h"

#include <winkit/Resources.h>

#include <algorithm>

using namespace DataCache;

namespace
{

// Limits the texts made through `ShownText`; callers of `FormatValueText` bring their own limit.
constexpr int kMaxShownValues = 3;
constexpr wchar_t kNameAttribute[] = L"name";
constexpr wchar_t kPlainIntegerFormat[] = L"D";

std::vector<String> NamesOf(std::span<ToInstDa* const> instances)
{
    std::vector<String> names;
    names.reserve(instances.size());
    for (const ToInstDa* instance : instances)
        names.push_back(instance->GetVal<String>(kNameAttribute).value_or(String()));
    return names;
}

std::vector<String> TextsOf(std::span<const TimeStamp> times)
{
    // Loaded once, at the first use. The runs are views into this string, so it must be static too
    // and be declared before them.
    static const std::wstring pattern(LoadText(IDS_BROWSER_TIME_PATTERN).view());
    static const std::vector<std::wstring_view> runs = SplitIntoLetterRuns(pattern);
    std::vector<String> texts;
    texts.reserve(times.size());
    for (const TimeStamp& time : times)
        texts.push_back(ToConvertDa::IsNoValue(time) ? kShownNoValue : FormatTimeFields(runs, time.GetTm()));
    return texts;
}

/// In the store's format for their type; none when they have no text.
std::vector<String> ConvertedTexts(const ToInstDa& instance, int attribute, int count)
{
    std::vector<String> texts = instance.GetValues<String>(attribute, 1, count).value_or(std::vector<String>());
    for (String& text : texts)
    {
        // Missing values are replaced in place, so the other values of a list keep their
        // positions.
        if (ToConvertDa::IsNoValue(text))
            text = kShownNoValue;
    }
    return texts;
}

/// The integers that have no format of their own, which the data cache writes as an int64.
constexpr bool IsUnformattedInteger(cValTypDa type) noexcept
{
    return type == eU32Da || type == eU16Da || type == eI8Da;
}

/// Integers are shown plainly, whatever the store's format is: they serve as keys too.
std::vector<String> IntegerTexts(const ToInstDa& instance, int attribute, int count)
{
    ToStructureDa& cache = instance.GetDastru();
    const cValTypDa stored = instance.GetAttribute(attribute)->type;
    // The type whose format counts: an `eU16Da` attribute is written with the format of `eI64Da`,
    // so that is the one to swap.
    const cValTypDa type = IsUnformattedInteger(stored) ? eI64Da : stored;
    if (cache.GetConverter().GetFormat(type).compare(kPlainIntegerFormat) == 0)
        return ConvertedTexts(instance, attribute, count);

    // The old format has to be read before the next line overwrites it. It belongs to the whole
    // cache, not to this instance.
    const String storeFormat = cache.GetFormatString(type);
    cache.SetFormatString(type, kPlainIntegerFormat);
    // Runs on every way out, also when the conversion throws. The returned texts are already made
    // by then.
    const ScopeExit restore([&] { GuardOr(eNoMemoryDa, [&] { return cache.SetFormatString(type, storeFormat); }); });
    return ConvertedTexts(instance, attribute, count);
}

std::vector<String> FirstValueTexts(const ToInstDa& instance, int attribute, DataTypeCode type, int count)
{
    ValuesDa values = instance.PeekValues(attribute);
    // Cuts the view to the values that will be shown, so a long list is not converted as a whole.
    values.count = count;
    if (type == eTypeReference)
        return NamesOf(values.As<ToInstDa*>());
    if (type == eTypeTime)
        return TextsOf(values.As<TimeStamp>());
    // The range test depends on the order of the `DataTypeCode` enumerators. The second test goes
    // by the cache's own type.
    if ((type >= eTypeByte && type <= eTypeInt64) || IsUnformattedInteger(values.type))
        return IntegerTexts(instance, attribute, count);
    return ConvertedTexts(instance, attribute, count);
}

// With five values 1 to 5 in a list and a limit of 3, three texts are fetched, the separator is
// empty before the first and " ,", before the others, and 5 > 3 adds the dots: "(1 ,2 ,3, ...)".
String FormatValues(const ToInstDa& instance, int attribute, DataTypeCode type, cAggrTypDa aggregate, int maxValues)
{
    const int available = instance.CountValues(attribute);
    if (available == 0)
        return {};

    // A negative limit counts as 0, and one above the number of values is cut to it.
    std::vector<String> texts = FirstValueTexts(instance, attribute, type, std::clamp(maxValues, 0, available));
    // `available` is at least 1 here, so equal sizes also prove that there is a first text to
    // take.
    if (aggregate == eScalarDa && std::ssize(texts) == available)
        return std::move(texts.front());

    String line = aggregate != eScalarDa ? L"(" : L"";
    const wchar_t* separator = L"";
    for (const String& text : texts)
        line.append(std::exchange(separator, L" ,")).append(text);
    if (available > maxValues)
        line += L", ...";
    if (aggregate != eScalarDa)
        line += L")";
    return line;
}

String ShownText(const ToInstDa& instance, int attribute)
{
    const AttributeDa* definition = instance.GetAttribute(attribute);
    if (!definition)
        return {};
    return FormatValues(instance, attribute, TypeCodeOf(definition->type), definition->aggregate, kMaxShownValues);
}

} // namespace

String CDataBaseIF::GetInstanceName(const ToInstDa* instance) const
{
    const ToEntityDa* entity = GetEntityOfInstance(instance);
    if (!entity)
        return {};
    String name;
    // A name that cannot be read gives the entity's default name; one that is read but has no
    // value gives the shown marker.
    if (instance->GetVal(kNameAttribute, 1, 1, &name, eStringDa) != eOkDa)
        name = entity->GetDefaultInstanceName();
    else if (ToConvertDa::IsNoValue(name))
        name = kShownNoValue;
    return name;
}

int CDataBaseIF::CountValues(const ToInstDa* instance, const String& attribute) const
{
    return instance ? instance->CountValues(FindAttributeIndex(instance, attribute)) : 0;
}

bool CDataBaseIF::HasValues(const ToInstDa* instance, const String& attribute) const
{
    return CountValues(instance, attribute) > 0;
}

String CDataBaseIF::FormatValueText(const ToInstDa* instance, const String& attribute, DataTypeCode type,
                                    cAggrTypDa aggregate, int maxValues) const
{
    const int index = FindAttributeIndex(instance, attribute);
    // Index 0 covers a null instance too, so the dereference happens only for a found attribute.
    return index != 0 ? FormatValues(*instance, index, type, aggregate, maxValues) : String();
}

int CDataBaseIF::GetValueTexts(const String& attribute, std::span<ToInstDa* const> instances,
                               std::vector<String>& texts) const
{
    int status = eBrowserOk;
    texts.assign(instances.size(), String());
    for (std::size_t i = 0; i < instances.size(); ++i)
    {
        // A null entry just keeps its empty text. One that is no longer valid also sets the
        // status, which later good entries do not reset, while the loop goes on to fill the rest.
        if (instances[i] && !instances[i]->IsValid())
            status = eBrowserNoEntity;
        else if (instances[i])
            texts[i] = ShownText(*instances[i], FindAttributeIndex(instances[i], attribute));
    }
    return status;
}

int CDataBaseIF::GetAttributeValueTexts(ToInstDa* instance, std::span<const String> attributes,
                                        std::vector<String>& texts, bool prepare) const
{
    // Done before the entity is checked, so even a failure leaves one empty text for each
    // attribute.
    texts.assign(attributes.size(), String());
    if (!GetEntityOfInstance(instance))
        return eBrowserNoEntity;
    if (prepare)
        PrepareInstance(instance);

    for (std::size_t i = 0; i < attributes.size(); ++i)
        texts[i] = ShownText(*instance, FindAttributeIndex(instance, attributes[i]));
    // An unknown attribute is no failure and only leaves its text empty; an empty list of
    // attributes is reported.
    return attributes.empty() ? eBrowserNoAttributes : eBrowserOk;
}
