/*
 * Sorts row numbers and leaves the table itself unchanged. `SortRows` makes one key for each row
 * that is no gap, `Sorter` fills the keys from the first column and sorts them, then does the same
 * with the next column inside each run of equal keys. The keys of texts are views into the table's
 * cells, so the cells must not change during a sort. Each cell of a column that is reached must
 * have been read, or `at` throws.
 */
#include "browser/panes/ListSort.h"

#include "browser/model/TypeCodes.h"
#include "browser/panes/NameOrder.h"

#include <cmath>
#include <cwchar>
#include <utility>

namespace
{

// The order of the enumerators is the ascending order of the cells, because `CompareCells`
// compares them by value.
enum class CellKind
{
    Empty,
    NoValue,
    Value,
};

/// A cell, read once. Only the member that the column's type calls for is set.
struct SortKey
{
    int row = 0;
    CellKind kind = CellKind::Empty;
    double number = 0;
    std::wstring_view text = {};
};

// Number and text are both compared without asking for the type: within a column the unused one
// has its default in both keys and counts as equal.
int CompareCells(const SortKey& key, const SortKey& other) noexcept
{
    if (key.kind != other.kind)
        return key.kind < other.kind ? -1 : 1;
    // Relies on `ReadKey` never storing NaN. NaN differs from every number and is less than none,
    // so the answer would be 1 both ways round and the sort would have no valid order.
    if (key.number != other.number)
        return key.number < other.number ? -1 : 1;
    return CompareNames(key.text, other.text);
}

std::wstring_view Trimmed(std::wstring_view text) noexcept
{
    const std::size_t first = text.find_first_not_of(L' ');
    // Only spaces are cut off. For "  12 " the first other character is at 2 and the last at 3, so
    // 3 - 2 + 1 = 2 characters remain.
    return first == text.npos ? std::wstring_view() : text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

/// Takes the next group of digits off `text`; 0 when there is none.
double TakeDigits(std::wstring_view& text) noexcept
{
    const auto isDigit = [](wchar_t unit) { return unit >= L'0' && unit <= L'9'; };
    while (!text.empty() && !isDigit(text.front()))
        text.remove_prefix(1);

    double number = 0;
    for (; !text.empty() && isDigit(text.front()); text.remove_prefix(1))
        number = number * 10 + (text.front() - L'0');
    return number;
}

/// The time as the number yyyymmddhhnnss.
double TimeNumber(std::wstring_view text, std::wstring_view pattern) noexcept
{
    constexpr std::wstring_view kFields = L"snhdmy";
    constexpr double kWeights[] = {1, 1e2, 1e4, 1e6, 1e8, 1e10};

    double number = 0;
    wchar_t previous = 0;
    for (const wchar_t letter : pattern)
    {
        const std::size_t field = kFields.find(letter);
        // `exchange` comes first in the condition so that separators are remembered too. A run
        // such as "yyyy" takes one number, at its first letter. With "mm/dd/yyyy hh:nn:ss",
        // "03/05/2024 10:20:30" adds 3e8, 5e6, 2024e10, 10e4, 20e2 and 30, which makes
        // 20240305102030.
        if (std::exchange(previous, letter) != letter && field != kFields.npos)
            number += TakeDigits(text) * kWeights[field];
    }
    return number;
}

class Sorter
{
public:
    Sorter(const CListTable& table, bool descending, std::wstring_view timePattern) noexcept
        : m_table(table), m_sign(descending ? -1 : 1), m_timePattern(timePattern)
    {
    }

    /// Further columns are read only for the runs of rows that the first leaves equal.
    void Sort(std::span<SortKey> keys, std::span<const int> columns) const
    {
        if (keys.size() < 2 || columns.empty())
            return;

        for (SortKey& key : keys)
            key = ReadKey(key.row, m_table.ColumnAt(columns.front()));
        // Descending turns the sign of the comparison instead of reversing the result, so equal
        // rows keep their order either way. It also puts values first and empty cells last.
        std::ranges::stable_sort(
            keys, [&](const SortKey& key, const SortKey& other) { return m_sign * CompareCells(key, other) < 0; });

        for (auto run = keys.begin(); run != keys.end();)
        {
            // The end of the run must be found before the recursion, which overwrites the keys of
            // the run with those of the next column. The keys from `end` on still belong to this
            // column.
            const auto end =
                std::find_if(run + 1, keys.end(), [&](const SortKey& key) { return CompareCells(*run, key); });
            Sort({run, end}, columns.subspan(1));
            run = end;
        }
    }

private:
    SortKey ReadKey(int row, const CListTable::Column& column) const
    {
        const std::wstring& cell = column.cells.at(row);
        const std::wstring_view text = Trimmed(cell);
        if (text.empty() || column.typeCode == eTypeUnknown || column.typeCode == eTypeBlob)
            return {row, CellKind::Empty};
        if (text == kShownNoValue)
            return {row, CellKind::NoValue};
        if (column.typeCode == eTypeString || column.typeCode == eTypeReference)
            return {.row = row, .kind = CellKind::Value, .text = text};

        // `wcstod` needs the terminated string and so gets the cell, not the view. It skips
        // leading spaces itself, ignores what follows the number and gives 0 for a text without
        // one.
        const double number =
            column.typeCode == eTypeTime ? TimeNumber(text, m_timePattern) : std::wcstod(cell.c_str(), nullptr);
        // NaN has no place among the numbers.
        return std::isnan(number) ? SortKey{row, CellKind::NoValue} : SortKey{row, CellKind::Value, number};
    }

    const CListTable& m_table;
    int m_sign;
    std::wstring_view m_timePattern;
};

} // namespace

std::vector<int> SortRows(const CListTable& table, std::span<const int> columns, bool descending,
                          std::wstring_view timePattern)
{
    std::vector<int> rows = table.FilledRows();
    std::vector<SortKey> keys(rows.size());
    std::ranges::transform(rows, keys.begin(), [](int row) { return SortKey{row}; });

    Sorter(table, descending, timePattern).Sort(keys, columns);
    std::ranges::transform(keys, rows.begin(), &SortKey::row);
    return rows;
}
