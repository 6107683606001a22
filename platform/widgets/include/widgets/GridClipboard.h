#pragma once

#include "base/Win32.h"

#include <optional>
#include <string>
#include <vector>

namespace widgets
{

/// Rows of cell texts.
using TextTable = std::vector<std::vector<std::wstring>>;

/// Tabs separate cells and line breaks rows; a line break at the very end starts no row.
TextTable SplitTextTable(std::wstring_view text);

/// Puts the table on the clipboard as text, marked as having come from a grid.
bool WriteClipboardCells(HWND owner, const TextTable& table);
bool ClipboardHoldsCells();
/// Also works while another window of the process has the clipboard open.
std::optional<std::wstring> ReadClipboardText(HWND owner);

} // namespace widgets
