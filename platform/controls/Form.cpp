#include "Form.h"

#include <algorithm>

namespace
{

bool IsInUse(HWND field) noexcept
{
    return (GetWindowLongW(field, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

LRESULT DialogCodeOf(HWND field) noexcept
{
    return SendMessageW(field, WM_GETDLGCODE, 0, 0);
}

void FocusField(HWND field) noexcept
{
    if (DialogCodeOf(field) & DLGC_HASSETSEL)
        SendMessageW(field, EM_SETSEL, 0, -1);
    SetFocus(field);
}

} // namespace

bool CForm::OnInitDialog()
{
    m_naturalSize = GetClientRect().Size();
    CDialog::OnInitDialog();
    // Where the focus goes is the container's choice.
    return false;
}

std::vector<HWND> CForm::GetTabStops() const
{
    std::vector<HWND> stops;
    for (HWND field = GetWindow(Handle(), GW_CHILD); field; field = GetWindow(field, GW_HWNDNEXT))
    {
        if (IsInUse(field) && (GetWindowLongW(field, GWL_STYLE) & WS_TABSTOP))
            stops.push_back(field);
    }
    return stops;
}

void CForm::Enter()
{
    const std::vector<HWND> stops = GetTabStops();
    if (!stops.empty())
        FocusField(IsKeyDown(VK_SHIFT) && IsKeyDown(VK_TAB) ? stops.back() : stops.front());
}

bool CForm::PreTranslateMessage(MSG& message)
{
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB)
        return TabFrom(message.hwnd);

    const bool isArrow = message.message == WM_KEYDOWN && message.wParam >= VK_LEFT && message.wParam <= VK_DOWN;
    const bool isOwnMnemonic = message.message == WM_SYSCHAR && HasMnemonic(static_cast<wchar_t>(message.wParam));
    return (isArrow || isOwnMnemonic) && IsDialogMessageW(Handle(), &message);
}

/// False at the end of the form.
bool CForm::TabFrom(HWND field)
{
    std::vector<HWND> stops = GetTabStops();
    if (IsKeyDown(VK_SHIFT))
        std::ranges::reverse(stops);

    // The focus of a combo box lies in a child of it.
    const auto current = std::ranges::find_if(stops, [&](HWND stop) { return stop == field || IsChild(stop, field); });
    if (stops.end() - current <= 1)
        return false;

    FocusField(*std::next(current));
    return true;
}

bool CForm::HasMnemonic(wchar_t key) const
{
    for (HWND field = GetWindow(Handle(), GW_CHILD); field; field = GetWindow(field, GW_HWNDNEXT))
    {
        if (!IsInUse(field) || !(DialogCodeOf(field) & (DLGC_STATIC | DLGC_BUTTON)))
            continue;

        const String label = WindowText(field);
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
