/*
 * Works out the owner, font and message boxes of a control's dialogs from the control's state at
 * each call.
 */
#include "stores/list/BrowserDialogs.h"

#include <winkit/Font.h>
#include <winkit/MessageBox.h>
#include <winkit/Resources.h>

HWND BrowserDialogs::GetOwner() const noexcept
{
    return m_control.IsWindowVisible() ? m_control.Handle() : nullptr;
}

LOGFONTW BrowserDialogs::GetFont() const
{
    return m_control.GetStockLogFont().value_or(GetLogFont(nullptr));
}

bool BrowserDialogs::Confirm(const String& question, UINT caption) const
{
    // Esc and the close button yield IDCANCEL, so they count as a refusal.
    return ShowMessageBox(GetOwner(), question, LoadText(caption), MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}

void BrowserDialogs::Report(const String& message) const
{
    ShowMessageBox(GetOwner(), message);
}
