#pragma once

#include "dialogs/HelpTarget.h"
#include "dialogs/browse/IBrowseX.h"

#include <winkit/Dialog.h>

/// A child dialog that the browse control fills. It can outlive the dialog that shows it, and move on to the next.
class ToBrowseDlgOcxWrapper final : public CDialog
{
public:
    ToBrowseDlgOcxWrapper();

    /// Makes the window, hidden, with its control. False when either cannot be made.
    [[nodiscard]] bool CreateWithControl(HWND parent);
    /// Shows the window in `dialog`, first in its tab order. The control's requests for help go to `help`.
    void Attach(HWND dialog, HelpTarget help) noexcept;
    /// Hides the window and takes it out of its dialog, with which it would be destroyed.
    void Detach() noexcept;

    CIBrowseX& GetControl() noexcept { return m_control; }

private:
    void OnSize(UINT type, CSize client) override;
    void OnOK() override { ::SendMessageW(GetParent(), WM_COMMAND, IDOK, 0); }
    void OnCancel() override { ::SendMessageW(GetParent(), WM_COMMAND, IDCANCEL, 0); }

    void AskForFilterFile(bool open);

    CIBrowseX m_control;
    HelpTarget m_help;
};
