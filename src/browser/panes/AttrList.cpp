#include "browser/panes/AttrList.h"

#include "browser/model/ITNBConfig.h"

bool CAttrList::Create(const CRect& rect, HWND parent, UINT id)
{
    const auto textAt = [this](CPoint point) {
        const Hit hit = HitTestEx(point);
        return GetToolTipText(hit.row, hit.column);
    };
    return CIBrowseXList::Create(rect, parent, id) && m_toolTip.Create(*this, textAt);
}

String CAttrList::GetToolTipText(int row, int column) const
{
    constexpr unsigned kLongestTip = 80;
    if (!Table().NodeAt(row) || column < 1 || column >= Table().ColumnCount())
        return {};
    return (Table().ColumnAt(column).path + L" = " + String(Table().TextAt(row, column))).substr(0, kLongestTip);
}

String CAttrList::GetZeroColumnHeading() const
{
    return View().GetConfig()->GetAttributeListTitle();
}

LRESULT CAttrList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEMOVE)
    {
        const Hit hit = HitTestEx(CPoint::FromLParam(lParam));
        m_toolTip.SetHotPart(MAKELPARAM(hit.row, hit.column));
    }
    m_toolTip.Relay(message, wParam, lParam);
    return CIBrowseXList::WindowProc(message, wParam, lParam);
}
