#include <winkit/MessageBox.h>

#include "FocusKeeper.h"

#include <winkit/WinApp.h>

HWND OwnerWindow(HWND window) noexcept
{
    if (!IsWindow(window) || window == GetDesktopWindow())
        window = GetActiveWindow();
    if (!window)
        window = GetApp().GetMainWindow();
    if (!window)
        return nullptr;

    // A disabled window is already waiting for a dialog, and the new one belongs on top of that.
    const HWND root = GetAncestor(window, GA_ROOT);
    return IsWindowEnabled(root) ? root : GetLastActivePopup(root);
}

int ShowMessageBox(HWND parent, const String& text, const String& caption, UINT type)
{
    const HWND owner = OwnerWindow(parent);
    const String title = caption.empty() ? GetApp().GetAppName() : caption;
    const winkit::FocusKeeper focus;
    return MessageBoxW(owner, text.c_str(), title.c_str(), owner ? type : type | MB_TASKMODAL);
}
