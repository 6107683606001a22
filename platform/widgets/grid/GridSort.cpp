/*
 * Orders entries by several keys and reads dates from text. The values of an entry must be in the
 * same order as the keys.
 */
#include <widgets/GridSort.h>

#include <algorithm>
#include <compare>
#include <cwctype>

namespace widgets
{
namespace
{

constexpr int kDateFields = 3;

std::weak_ordering Compare(const SortValue& a, const SortValue& b, SortType type)
{
    if (type == SortType::Number)
        return std::weak_order(a.number, b.number);
    // This comparison ignores case and follows the user's locale, so "a" and "A" tie and the next
    // key decides.
    return lstrcmpiW(a.text.c_str(), b.text.c_str()) <=> 0;
}

int CountFields(const std::wstring& text)
{
    int fields = 0;
    bool inField = false;
    for (const wchar_t character : text)
    {
        const bool isFieldCharacter = std::iswalnum(character);
        // A field starts at a letter or digit that follows neither: "2024-05-17" has three, "1,5"
        // has two.
        fields += isFieldCharacter && !inField;
        inField = isFieldCharacter;
    }
    return fields;
}

} // namespace

void SortEntries(std::vector<SortEntry>& entries, const std::vector<SortKey>& keys)
{
    // The stable sort keeps tied entries in their former order, for descending keys too, because
    // those swap the comparison instead of reversing the result.
    std::ranges::stable_sort(entries, [&](const SortEntry& a, const SortEntry& b) {
        for (size_t index = 0; index < keys.size(); ++index)
        {
            const std::weak_ordering order = Compare(a.values[index], b.values[index], keys[index].type);
            if (order != 0)
                return keys[index].ascending ? order < 0 : order > 0;
        }
        return false;
    });
}

std::optional<SYSTEMTIME> ParseDateTime(const std::wstring& text)
{
    // The system's parser would complete "1-2" or "1,5" with the current year.
    if (CountFields(text) < kDateFields)
        return std::nullopt;

    DATE date = 0;
    SYSTEMTIME time{};
    if (FAILED(VarDateFromStr(const_cast<wchar_t*>(text.c_str()), LOCALE_USER_DEFAULT, 0, &date)) ||
        !VariantTimeToSystemTime(date, &time))
        return std::nullopt;
    return time;
}

} // namespace widgets
