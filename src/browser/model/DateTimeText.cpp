/*
 * Converts times to and from text by two separate schemes. `DateTimeFields` use a resource pattern
 * whose case matters, "MM" for months and "mm" for minutes; `std::tm` values use runs from
 * `SplitIntoLetterRuns`, where "m" is the month and "n" the minute.
 */
#include "browser/model/DateTimeText.h"

#include "resources/browser/Ids.h"

#include <winkit/Resources.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{

constexpr int kTmBaseYear = 1900;

struct PatternField
{
    std::wstring_view letters;
    int DateTimeFields::*value;
};

constexpr PatternField kPatternFields[] = {
    {L"dd", &DateTimeFields::day},  {L"MM", &DateTimeFields::month},  {L"yyyy", &DateTimeFields::year},
    {L"HH", &DateTimeFields::hour}, {L"mm", &DateTimeFields::minute}, {L"ss", &DateTimeFields::second},
};

/// Nothing for a separator.
std::optional<int> FieldOf(wchar_t letter, const std::tm& fields) noexcept
{
    switch (letter)
    {
    case L'd':
        return fields.tm_mday;
    case L'm':
        return fields.tm_mon + 1;
    case L'y':
        return fields.tm_year + kTmBaseYear;
    case L'h':
        return fields.tm_hour;
    case L'n':
        return fields.tm_min;
    case L's':
        return fields.tm_sec;
    default:
        return std::nullopt;
    }
}

} // namespace

DateTimeFields ParseDateTimeText(std::wstring_view text)
{
    const String pattern = LoadText(IDS_BROWSER_DATE_TIME_PATTERN);
    DateTimeFields fields;
    for (const PatternField& field : kPatternFields)
    {
        const std::size_t position = pattern.view().find(field.letters.front());
        // A letter missing from the pattern gives `npos`, which fails this test just as a short
        // text does, and the field keeps its default.
        if (position < text.size())
            fields.*field.value = _wtoi(std::wstring(text.substr(position, field.letters.size())).c_str());
    }
    return fields;
}

String FormatDateTimeText(const DateTimeFields& fields)
{
    std::wstring text(LoadText(IDS_BROWSER_DATE_TIME_PATTERN).view());
    for (const PatternField& field : kPatternFields)
    {
        const String digits = FormatPaddedNumber(fields.*field.value, static_cast<int>(field.letters.size()));
        // The search resumes at the inserted digits, which contain no pattern letters, so the loop
        // ends.
        for (std::size_t position = 0; (position = text.find(field.letters, position)) != text.npos;)
            text.replace(position, field.letters.size(), digits.view());
    }
    return String(text);
}

// "dd.mm" gives "dd", "." and "mm". The runs are views, so the pattern must outlive them, and none
// is empty.
std::vector<std::wstring_view> SplitIntoLetterRuns(std::wstring_view pattern)
{
    std::vector<std::wstring_view> runs;
    while (!pattern.empty())
    {
        runs.push_back(pattern.substr(0, pattern.find_first_not_of(pattern.front())));
        pattern.remove_prefix(runs.back().size());
    }
    return runs;
}

String FormatTimeFields(std::span<const std::wstring_view> runs, const std::tm& fields)
{
    constexpr std::wstring_view kDateLetters = L"dmy";
    // Year 0, January, day 0 or 1 means a time of day alone.
    const bool hasDate = fields.tm_year != -kTmBaseYear || fields.tm_mon != 0 || fields.tm_mday > 1;

    std::wstring text;
    std::wstring pending;
    for (const std::wstring_view run : runs)
    {
        const std::optional<int> field = FieldOf(run.front(), fields);
        if (!field)
        {
            pending += run;
            continue;
        }
        if (hasDate || kDateLetters.find(run.front()) == kDateLetters.npos)
        {
            // Separators wait for a field on both sides. With "dd hh:nn" and no date, "dd" is
            // skipped, the blank is dropped, and 14:05 remains.
            if (!text.empty())
                text += pending;
            text += FormatPaddedNumber(*field, static_cast<int>(run.size())).view();
        }
        pending.clear();
    }
    return String(text);
}

String FormatPaddedNumber(int value, int width)
{
    std::wstring digits = std::to_wstring(value);
    // Zeros go after the sign: -5 at width 3 gives "-05". Longer numbers are not cut.
    const std::size_t sign = value < 0 ? 1 : 0;
    if (const std::ptrdiff_t missing = width - std::ssize(digits); missing > 0)
        digits.insert(sign, missing, L'0');
    return String(digits);
}
