#include "browser/query/ExpandableListCtrl.h"

bool CExpandableListCtrl::CreateReport(const CRect& rect, HWND parent, UINT id, DWORD extraStyle)
{
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | LVS_REPORT | LVS_SHAREIMAGELISTS;
    return CWnd::Create({.parent = parent, .rect = rect, .id = id, .style = kStyle | extraStyle});
}

CRect CExpandableListCtrl::GetHeaderRect() const noexcept
{
    // Asked for, since a list that is still too low cuts its header short.
    RECT room = {0, 0, GetClientRect().Width(), SHRT_MAX};
    WINDOWPOS position{};
    HDLAYOUT layout = {&room, &position};
    Header_Layout(GetHeader(), &layout);
    return {CPoint(position.x, position.y), CSize(position.cx, position.cy)};
}

HFONT CExpandableListCtrl::GetHeaderFont() const noexcept
{
    return reinterpret_cast<HFONT>(::SendMessageW(GetHeader(), WM_GETFONT, 0, 0));
}

void CExpandableListCtrl::OnSize(UINT, CSize)
{
    Default();
    // Scroll bars may just have come or gone.
    FitColumns(GetClientRect().Width());
    // Wine's list leaves stale pixels when its columns change while it is being moved.
    Invalidate();
}

bool CExpandableListCtrl::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    if (header.code != LVN_COLUMNCLICK)
        return CMyListCtrl::OnReflectedNotify(header, result);

    const int column = reinterpret_cast<NMLISTVIEW&>(header).iSubItem;
    const bool descending = column == m_ascendingColumn;
    m_ascendingColumn = descending ? -1 : column;
    SortByColumn(column, descending);
    SetSortArrow(column, descending);
    return true;
}
