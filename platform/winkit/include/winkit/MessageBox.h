#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

/// The top-level window that should own a dialog opened for `window`. Without a window: the thread's active one, or
/// else the application's main window; null when there is neither.
HWND OwnerWindow(HWND window = nullptr) noexcept;

/// Shows a message box owned by `OwnerWindow(parent)` and returns the button. An empty caption stands for the
/// application's name.
int ShowMessageBox(HWND parent, const String& text, const String& caption = {}, UINT type = MB_OK | MB_ICONEXCLAMATION);
