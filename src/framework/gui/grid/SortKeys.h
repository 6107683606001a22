#pragma once

#include <widgets/GridSort.h>

#include <functional>

namespace sharedsource
{

/// Turns the texts in `entries` into values that sort as their keys' types demand, and leaves each key as a number
/// or a text key. A key of the type `Detect` takes the first of date, number and text that fits all its values.
void PrepareSortKeys(std::vector<widgets::SortKey>& keys, std::vector<widgets::SortEntry>& entries,
                     const std::function<double(const wchar_t*)>& parseNumber);

} // namespace sharedsource
