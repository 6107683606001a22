/*
 * Keeps a tab strip and its page windows in step: item n of the strip belongs to entry n of
 * `m_tabs`, so adding or removing a tab changes both. A click on the strip arrives in `OnNotify`
 * and ends in `ActivateTab`, which also serves outside callers, `AddTab` and `RemoveTab`.
 * `Arrange` places the strip and the pages again after a change of tabs, size or font. The strip
 * leaves the drawing of its labels to `DrawTab`.
 */
#include <widgets/TabWnd.h>

#include <winkit/Font.h>
#include <winkit/Painting.h>

#include <algorithm>

namespace widgets
{
namespace
{

constexpr int kFocusMargin = 2;

} // namespace

void TabWnd::AddTab(HWND page, const String& label)
{
    if (IndexOf(page) != kNoTab)
        return;

    m_tabs.push_back({page, label});
    TCITEMW item{.mask = TCIF_TEXT, .pszText = m_tabs.back().label.begin()};
    m_strip.SendMessage(TCM_INSERTITEMW, m_tabs.size() - 1, reinterpret_cast<LPARAM>(&item));

    if (m_active)
        ::ShowWindow(page, SW_HIDE);
    else
        ActivateTab(page);
    Arrange();
}

void TabWnd::RemoveTab(HWND page)
{
    const int index = IndexOf(page);
    if (index == kNoTab)
        return;

    m_tabs.erase(m_tabs.begin() + index);
    m_strip.SendMessage(TCM_DELETEITEM, index);
    // With the entry gone, `index` names the right neighbour, or is past the end if there was
    // none. Of three tabs, removing active tab 1 activates the former tab 2; removing active tab 2
    // gives min(2, 1) = 1, the left neighbour. `m_active` still names the removed page here, so
    // `ActivateTab` can take the focus from it.
    if (page == m_active && !m_tabs.empty())
        ActivateTab(m_tabs[std::min<std::size_t>(index, m_tabs.size() - 1)].page);
    else if (page == m_active)
        m_active = nullptr;

    ::ShowWindow(page, SW_HIDE);
    Arrange();
    m_strip.Invalidate();
}

void TabWnd::ActivateTab(HWND page)
{
    const int index = IndexOf(page);
    if (index == kNoTab)
        return;

    // TCM_SETCURSEL sends no TCN_SELCHANGE, so this does not come back through `OnNotify`.
    m_strip.SendMessage(TCM_SETCURSEL, index);
    const HWND previous = std::exchange(m_active, page);
    Arrange();
    ::ShowWindow(page, SW_SHOWNA);
    // Without this return, activating the active page again would end by hiding it.
    if (!previous || previous == page)
        return;

    // The focus moves on only if it is in the old page, and before that is hidden. A focus on the
    // strip stays there.
    const HWND focus = GetFocus();
    if (focus == previous || IsChild(previous, focus))
        ::SetFocus(page);
    ::ShowWindow(previous, SW_HIDE);
}

int TabWnd::IndexOf(HWND page) const noexcept
{
    const auto found = std::ranges::find(m_tabs, page, &Tab::page);
    return found == m_tabs.end() ? kNoTab : static_cast<int>(found - m_tabs.begin());
}

const wchar_t* TabWnd::WindowClass() const
{
    return RegisterWindowClass(L"ORVTabs", 0, GetSysColorBrush(COLOR_BTNFACE));
}

bool TabWnd::OnCreate(const CREATESTRUCTW&)
{
    ModifyStyle(0, WS_CLIPCHILDREN);

    if (!m_strip.Create({.parent = Handle(), .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TCS_OWNERDRAWFIXED}))
        return false;
    OnSetFont(GetFont());
    return true;
}

/// The strip measures every label in the bold font, so that the tabs keep their places when another becomes active.
void TabWnd::OnSetFont(HFONT)
{
    UniqueFont bold = MakeBoldFont(GetFont());
    // The strip gets the new font before the assignment below frees the old one, so it never holds
    // a deleted font.
    m_strip.SetFont(bold.get());
    m_boldFont = std::move(bold);
    Arrange();
}

void TabWnd::OnSetFocus(HWND)
{
    if (m_active)
        ::SetFocus(m_active);
}

/// The strip is cut off below its tabs, and the pages take the rest without a frame.
void TabWnd::Arrange() noexcept
{
    if (!m_strip.Handle())
        return;

    const CRect client = GetClientRect();
    CRect tab;
    m_strip.SendMessage(TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab));
    // The limit keeps the height left for the pages from going negative in a very low window.
    const int stripHeight = std::min<int>(tab.bottom + GetSystemMetrics(SM_CYEDGE), client.bottom);

    m_strip.MoveWindow({0, 0, client.right, stripHeight});
    for (const Tab& each : m_tabs)
        ::MoveWindow(each.page, 0, stripHeight, client.right, client.bottom - stripHeight, TRUE);
}

bool TabWnd::OnNotify(NMHDR& header, LRESULT&)
{
    if (header.hwndFrom != m_strip.Handle() || header.code != static_cast<UINT>(TCN_SELCHANGE))
        return false;

    // With no selection the answer is -1, which becomes a huge unsigned number and fails the range
    // test.
    const auto index = static_cast<std::size_t>(m_strip.SendMessage(TCM_GETCURSEL));
    if (index < m_tabs.size())
        ActivateTab(m_tabs[index].page);
    return true;
}

LRESULT TabWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DRAWITEM)
    {
        const auto& request = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (request.hwndItem == m_strip.Handle() && request.itemID < m_tabs.size())
        {
            DrawTab(request);
            return TRUE;
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void TabWnd::DrawTab(const DRAWITEMSTRUCT& request) const
{
    const CSelectedObject font(request.hDC, request.itemState & ODS_SELECTED ? m_boldFont.get() : GetFont());
    FillSolidRect(request.hDC, request.rcItem, GetSysColor(COLOR_BTNFACE));
    DrawLabel(request.hDC, m_tabs[request.itemID].label, request.rcItem,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX, GetSysColor(COLOR_BTNTEXT));
    if ((request.itemState & ODS_SELECTED) && m_strip.HasFocus())
    {
        // `Arrange` may have cut the strip off inside the tab's rectangle, so the frame goes
        // around the visible part.
        const CRect shown = m_strip.GetClientRect().Intersection(request.rcItem);
        DrawFocusFrame(request.hDC, shown.Inflated(-kFocusMargin, -kFocusMargin));
    }
}

} // namespace widgets
