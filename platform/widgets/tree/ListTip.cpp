#include <widgets/ListTip.h>

#include <winkit/Mouse.h>
#include <winkit/Painting.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace widgets
{
namespace
{

constexpr UINT_PTR kLeaveTimer = 0xF001;
constexpr UINT kLeaveInterval = 500;
constexpr int kBorder = 1;
/// Between the left border and the text. With it the text lies on the owner's, and the tip is as wide as the text and
/// three pixels.
constexpr int kMargin = 1;

/// That of the monitor that shows the most of `place`. Wine tells the primary monitor's work area, once a program has
/// set it, only through SystemParametersInfo.
CRect WorkAreaAround(const CRect& place) noexcept
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor) ||
        (monitor.dwFlags & MONITORINFOF_PRIMARY))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    return monitor.rcWork;
}

/// Moved left or up as far as the work area needs, and cut where it ends when it is larger.
CRect KeptInside(CRect place, const CRect& work) noexcept
{
    place.right = std::min<LONG>(place.right, place.left + work.Width());
    place.bottom = std::min<LONG>(place.bottom, place.top + work.Height());
    const int x = std::clamp<int>(place.left, work.left, work.right - place.Width());
    const int y = std::clamp<int>(place.top, work.top, work.bottom - place.Height());
    return place.Offset(x - place.left, y - place.top);
}

/// At the advances that measuring it gave, so that it fills the width that the tip was made for. Left to itself, Wine
/// draws some fonts narrower than it measures them.
void DrawMeasuredText(HDC dc, std::wstring_view text, const CRect& area, COLORREF color)
{
    const int length = static_cast<int>(text.size());
    std::vector<int> ends(text.size());
    SIZE whole{};
    if (!GetTextExtentExPointW(dc, text.data(), length, 0, nullptr, ends.data(), &whole))
        return;
    std::vector<int> advances(text.size());
    std::adjacent_difference(ends.begin(), ends.end(), advances.begin());

    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(dc, color);
    ExtTextOutW(dc, area.left, area.top + (area.Height() - whole.cy) / 2, ETO_CLIPPED, &area, text.data(),
                static_cast<UINT>(length), advances.data());
    SetTextColor(dc, previousColor);
    SetBkMode(dc, previousMode);
}

bool IsButtonMessage(UINT message) noexcept
{
    return message >= WM_LBUTTONDOWN && message <= WM_RBUTTONDBLCLK;
}

} // namespace

bool ListTip::Show(std::wstring_view text, const CRect& textRect)
{
    Hide();
    if (text.empty() || !m_owner.Handle())
        return false;
    if (!Handle() && !Create({.parent = m_owner.Handle(), .style = WS_POPUP | WS_BORDER, .exStyle = WS_EX_TOOLWINDOW}))
        return false;

    SetText(String(text));
    CRect over = m_owner.ClientToScreen(textRect);
    over.left -= kBorder + kMargin;
    over.right += kBorder;
    const CRect place = KeptInside(over, WorkAreaAround(over));
    SetWindowPos(Handle(), HWND_TOP, place.left, place.top, place.Width(), place.Height(),
                 SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
    SetTimer(Handle(), kLeaveTimer, kLeaveInterval, nullptr);
    m_shown = true;
    UpdateWindow();
    return true;
}

void ListTip::Hide() noexcept
{
    if (!std::exchange(m_shown, false) || !Handle())
        return;
    KillTimer(Handle(), kLeaveTimer);
    ShowWindow(SW_HIDE);
}

const wchar_t* ListTip::WindowClass() const
{
    return RegisterWindowClass(L"ORVListTip", CS_DBLCLKS | CS_SAVEBITS);
}

LRESULT ListTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEACTIVATE)
        return MA_NOACTIVATE;
    if (!IsButtonMessage(message) && message != WM_MOUSEWHEEL)
        return CWnd::WindowProc(message, wParam, lParam);

    // The point of a wheel message is on the screen already.
    if (message != WM_MOUSEWHEEL)
        lParam = m_owner.ScreenToClient(ClientToScreen(CPoint::FromLParam(lParam))).ToLParam();
    Hide();
    return m_owner.Handle() ? m_owner.SendMessage(message, wParam, lParam) : 0;
}

void ListTip::OnPaint()
{
    const CPaintDC dc(Handle());
    const CSelectedObject font(dc, m_owner.GetFont());
    CRect area = GetClientRect();
    FillSolidRect(dc, area, GetSysColor(COLOR_INFOBK));
    area.left += kMargin;
    DrawMeasuredText(dc, GetText(), area, GetSysColor(COLOR_INFOTEXT));
}

void ListTip::OnTimer(UINT_PTR)
{
    if (!m_owner.IsWindowVisible() || !m_owner.GetClientRect().Contains(m_owner.ScreenToClient(PointerPosition())))
        Hide();
}

} // namespace widgets
