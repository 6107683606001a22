/*
 * Shows a window about work in progress, and paints it directly instead of waiting for messages.
 * Show records whether it disabled the parent, so that Hide, which the destructor also calls,
 * enables only what Show disabled. Cancelling just sets the caller's flag; stopping is up to the
 * caller.
 */
#include "dialogs/browse/WaitDialog.h"

#include "resources/dialogs/Ids.h"

#include <algorithm>
#include <utility>

CWaitDialog::CWaitDialog(HWND parent, const String& caption, const String& text, bool* canceled)
    : CDialog(IDD_WAIT), m_parent(parent), m_canceled(canceled)
{
    if (!Create(parent))
        return;

    SetText(caption);
    SetItemText(IDC_WAIT_TEXT, text);
    if (!canceled)
    {
        ShowItem(IDCANCEL, false);
        ModifyStyle(WS_SYSMENU, 0);
    }
}

void CWaitDialog::Show() noexcept
{
    // A parent that was already disabled, perhaps by another dialog, is left so by Hide too.
    if (m_parent != GetDesktopWindow() && IsWindowEnabled(m_parent))
    {
        ::EnableWindow(m_parent, FALSE);
        m_hasDisabledParent = true;
    }
    ShowWindow(SW_SHOW);
    PaintNow();
}

void CWaitDialog::Hide() noexcept
{
    // The parent first, or the system activates another program's window.
    if (std::exchange(m_hasDisabledParent, false))
        ::EnableWindow(m_parent, TRUE);
    ShowWindow(SW_HIDE);
}

void CWaitDialog::SetProgress(int percent) noexcept
{
    ShowItem(IDC_WAIT_PROGRESS, true);
    SendDlgItemMessageW(Handle(), IDC_WAIT_PROGRESS, PBM_SETPOS, std::clamp(percent, 0, 100), 0);
    PaintNow();
}

void CWaitDialog::OnCancel()
{
    if (m_canceled)
        *m_canceled = true;
}

/// The caller is too busy to run a message loop.
void CWaitDialog::PaintNow() noexcept
{
    // With a null handle RedrawWindow would work on the desktop.
    if (Handle())
        RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}
