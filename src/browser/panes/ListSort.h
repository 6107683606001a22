#pragma once

#include "browser/panes/ListTable.h"

/// The rows of `table` in the order of the first of `columns`; each further column decides among rows that are still
/// equal, and rows that are equal in all keep their order.
///
/// Ascending, empty cells come first, then "NOVALUE", then the values: texts and references ignoring case, times as
/// laid out by `timePattern` (such as "mm/dd/yyyy hh:nn:ss"), everything else as numbers. Blobs are all equal.
std::vector<int> SortRows(const CListTable& table, std::span<const int> columns, bool descending,
                          std::wstring_view timePattern);
