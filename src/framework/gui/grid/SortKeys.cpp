#include "framework/gui/grid/SortKeys.h"

#include "base/hv/qar/StringBase.h"

namespace sharedsource
{
namespace
{

using widgets::SortEntry;
using widgets::SortType;

/// A text that consists of a number's characters loses its leading blanks.
bool TrimIfNumber(std::wstring& text)
{
    if (text.find_first_not_of(L"0123456789,.-e ") != std::wstring::npos)
        return false;
    text.erase(0, text.find_first_not_of(L' '));
    return text.find(L'-', 1) == std::wstring::npos;
}

SortType DetectType(std::vector<SortEntry>& entries, size_t key)
{
    bool allDates = true;
    bool allNumbers = true;
    for (SortEntry& entry : entries)
    {
        std::wstring& text = entry.values[key].text;
        if (text.empty())
            continue;
        allDates = allDates && widgets::ParseDateTime(text);
        allNumbers = allNumbers && TrimIfNumber(text);
    }
    if (allDates)
        return SortType::Date;
    return allNumbers ? SortType::Number : SortType::Text;
}

/// A text whose order is the order of time; empty for what is no date.
std::wstring DateKey(const std::wstring& text)
{
    const std::optional<SYSTEMTIME> time = widgets::ParseDateTime(text);
    if (!time)
        return {};
    return std::wstring(FormatString(L"%04d%02d%02d%02d%02d%02d", time->wYear, time->wMonth, time->wDay, time->wHour,
                                     time->wMinute, time->wSecond));
}

} // namespace

void PrepareSortKeys(std::vector<widgets::SortKey>& keys, std::vector<SortEntry>& entries,
                     const std::function<double(const wchar_t*)>& parseNumber)
{
    for (size_t key = 0; key < keys.size(); ++key)
    {
        const SortType type = keys[key].type == SortType::Detect ? DetectType(entries, key) : keys[key].type;
        for (SortEntry& entry : entries)
        {
            widgets::SortValue& value = entry.values[key];
            if (type == SortType::Date)
                value.text = DateKey(value.text);
            else if (type == SortType::Number)
                value = {.text = {}, .number = parseNumber(value.text.empty() ? L"0" : value.text.c_str())};
        }
        keys[key].type = type == SortType::Date ? SortType::Text : type;
    }
}

} // namespace sharedsource
