#pragma once

#include <winkit/Dialog.h>

/// Tells the user what is taking time, while the caller goes on working. Its parent is disabled while it is shown.
class CWaitDialog final : public CDialog
{
public:
    /// With `canceled`, the dialog has a button that sets it.
    CWaitDialog(HWND parent, const String& caption, const String& text, bool* canceled = nullptr);
    ~CWaitDialog() override { Hide(); }

    void Show() noexcept;
    void Hide() noexcept;
    /// Shows the progress bar, at 0 to 100 per cent.
    void SetProgress(int percent) noexcept;

private:
    void OnOK() override {}
    void OnCancel() override;

    void PaintNow() noexcept;

    HWND m_parent;
    bool* m_canceled;
    bool m_hasDisabledParent = false;
};
