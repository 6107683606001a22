#pragma once

// The references: the system's own controls, used as well as they can be. They are filled with redrawing off, have no
// images, and are as large as the browser's panes. Each function returns milliseconds.

#include <span>
#include <string>
#include <vector>

/// The texts of a list, column by column.
using ListTexts = std::vector<std::vector<std::wstring>>;

/// Appends the names below one expanded item in each of two tree views.
double FillStockTrees(std::span<const std::wstring> names);
double FillStockList(const ListTexts& texts);
/// Each row has its key, a whole number, as its data.
double SortStockList(const ListTexts& texts, std::span<const int> keys);
