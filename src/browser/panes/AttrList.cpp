#include "browser/panes/AttrList.h"

#include "browser/model/ITNBConfig.h"

bool CAttrList::Create(const CRect& rect, HWND parent, UINT id)
{
    return CIBrowseXList::Create(rect, parent, id) && m_toolTip.Create(*this, [this](CPoint point) {
        const Hit hit = HitTest(point);
        return GetToolTipText(hit.row, hit.column);
    });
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

void CAttrList::OnMouseMove(UINT keys, CPoint point)
{
    const Hit hit = HitTest(point);
    m_toolTip.SetHotPart(MAKELPARAM(hit.row, hit.column));
    CIBrowseXList::OnMouseMove(keys, point);
}
