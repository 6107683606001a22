/*
 * Decides which keys a form handles itself and which it leaves to the container around its
 * control. Only arrow keys and the mnemonics of its own usable fields go to the dialog handling;
 * for others `PreTranslateMessage` returns false. The size noted when the dialog starts is what
 * `GetFormSize` later reports.
 */
#include "Form.h"

namespace
{

bool IsInUse(HWND field) noexcept
{
    // This reads the field's own style bits, so a field counts as visible even while its parent is
    // hidden.
    return (GetWindowLongW(field, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

LRESULT DialogCodeOf(HWND field) noexcept
{
    return SendMessageW(field, WM_GETDLGCODE, 0, 0);
}

} // namespace

bool CForm::OnInitDialog()
{
    // Taken before the control stretches the form over its own client area.
    m_naturalSize = GetClientRect().Size();
    CDialog::OnInitDialog();
    // Where the focus goes is the container's choice.
    return false;
}

bool CForm::PreTranslateMessage(MSG& message)
{
    // The four arrow keys have consecutive codes: left, up, right, down.
    const bool isArrow = message.message == WM_KEYDOWN && message.wParam >= VK_LEFT && message.wParam <= VK_DOWN;
    const bool isOwnMnemonic = message.message == WM_SYSCHAR && HasMnemonic(static_cast<wchar_t>(message.wParam));
    return (isArrow || isOwnMnemonic) && IsDialogMessageW(Handle(), &message);
}

bool CForm::HasMnemonic(wchar_t key) const
{
    for (HWND field = GetWindow(Handle(), GW_CHILD); field; field = GetWindow(field, GW_HWNDNEXT))
    {
        // Only labels and buttons mark a mnemonic; in an edit field an ampersand is just content.
        if (!IsInUse(field) || !(DialogCodeOf(field) & (DLGC_STATIC | DLGC_BUTTON)))
            continue;

        const String label = WindowText(field);
        // In "Na&me" the mark is at 2, so the character at 3, "m", is compared with the key.
        const auto mark = label.find(L'&');
        if (mark != String::npos && label.Mid(mark + 1, 1) == String(1, key))
            return true;
    }
    return false;
}

HRESULT CFormControl::GetFormSize(long* width, long* height) noexcept
{
    if (!width || !height)
        return E_POINTER;

    *width = GetForm().GetNaturalSize().cx;
    *height = GetForm().GetNaturalSize().cy;
    return S_OK;
}
