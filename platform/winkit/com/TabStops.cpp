#include "TabStops.h"

#include <winkit/Wnd.h>

#include <algorithm>

namespace winkit
{

namespace
{

void Focus(HWND stop) noexcept
{
    if (SendMessageW(stop, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(stop, EM_SETSEL, 0, -1);
    SetFocus(stop);
}

} // namespace

TabStops::TabStops(HWND control)
{
    Collect(control);
    if (IsKeyDown(VK_SHIFT) && IsKeyDown(VK_TAB))
        std::ranges::reverse(m_stops);
}

void TabStops::Collect(HWND parent)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        // A splitter's pane can be dragged shut.
        CRect rect;
        GetWindowRect(child, &rect);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if ((style & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE || rect.IsEmpty())
            continue;

        if (style & WS_TABSTOP)
            m_stops.push_back(child);
        else
            Collect(child);
    }
}

bool TabStops::Enter() const noexcept
{
    if (m_stops.empty())
        return false;
    Focus(m_stops.front());
    return true;
}

bool TabStops::StepFrom(HWND window) const noexcept
{
    const auto current =
        std::ranges::find_if(m_stops, [&](HWND stop) { return stop == window || IsChild(stop, window); });
    if (m_stops.end() - current <= 1)
        return false;
    Focus(*std::next(current));
    return true;
}

} // namespace winkit
