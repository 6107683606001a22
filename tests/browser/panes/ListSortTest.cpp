/*
 * Checks SortRows on small tables built in memory: the expected lists give row indices in sorted
 * order, first for single columns of different type codes, then for several columns with ties.
 */
#include "browser/panes/ListSort.h"

#include <gtest/gtest.h>

#include <numeric>

namespace
{

using Cells = std::vector<const wchar_t*>;

/// The rows in the order of the columns, which are given by their type codes and cells.
std::vector<int> Sorted(const std::vector<std::pair<int, Cells>>& columns, bool descending = false)
{
    CListTable table;
    // One byte per row lends its address as a distinct node.
    std::vector<char> nodes(columns.front().second.size());
    for (char& node : nodes)
        table.Add({reinterpret_cast<CBrowseNode*>(&node)}, {});
    for (const auto& [typeCode, cells] : columns)
    {
        table.AddColumn(L"path", typeCode);
        table.ColumnAt(table.ColumnCount() - 1).cells.assign(cells.begin(), cells.end());
    }

    std::vector<int> order(columns.size());
    // The sort columns count from 1, since column 0 exists before the first AddColumn.
    std::iota(order.begin(), order.end(), 1);
    return SortRows(table, order, descending, L"mm/dd/yyyy hh:nn:ss");
}

} // namespace

TEST(ListSort, EachTypeHasItsOrder)
{
    // Where a type has an order, blank cells and NOVALUE go first: for type 3, blank, blank,
    // NOVALUE, -1, 9, 10 are rows 2, 5, 3, 4, 1, 0. Types 10 and 0 leave the rows as they are.
    const struct
    {
        int typeCode;
        Cells cells;
        std::vector<int> order;
    } cases[] = {
        {3, {L"10", L"9", L"", L"NOVALUE", L" -1 ", L"  "}, {2, 5, 3, 4, 1, 0}},
        {6, {L"1e3", L"nan", L"20.5", L"novalue"}, {1, 3, 2, 0}},
        {8, {L"b", L"10", L"NOVALUE", L" C", L"9", L"A"}, {2, 1, 4, 5, 0, 3}},
        {9, {L"beta", L"Alpha"}, {1, 0}},
        {7, {L"01/02/2021 00:00:00", L"12/31/2020 23:59:59", L"02/01/2020 10:00:01", L"02/01/2020"}, {3, 2, 1, 0}},
        {10, {L"b", L"", L"a"}, {0, 1, 2}},
        {0, {L"2", L"1"}, {0, 1}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Sorted({{each.typeCode, each.cells}}), each.order) << "type " << each.typeCode;
}

TEST(ListSort, FurtherColumnsDecideTiesInTheSameDirection)
{
    // x equals X and type 10 decides nothing, so the numbers do. Rows 1 and 3 tie throughout and
    // keep their order in both directions.
    const std::vector<std::pair<int, Cells>> columns = {
        {8, {L"x", L"X", L"a", L"x", L"x"}}, {10, {L"", L"", L"", L"", L""}}, {3, {L"10", L"9", L"99", L"9", L""}}};
    EXPECT_EQ(Sorted(columns), (std::vector{2, 4, 1, 3, 0}));
    EXPECT_EQ(Sorted(columns, true), (std::vector{0, 1, 3, 4, 2}));
}
