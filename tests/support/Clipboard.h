#pragma once

// The clipboard as the user's other programs see it.

#include <string>
#include <string_view>

/// The Unicode text on the clipboard; "(none)" when it holds none, "(not open)" when it cannot be opened.
std::wstring ClipboardText();
/// Puts `text` on the clipboard as Unicode text, and nothing else.
void PutOnClipboard(std::wstring_view text);
/// Whether the clipboard holds a format of this registered name.
bool ClipboardHas(const wchar_t* formatName);
