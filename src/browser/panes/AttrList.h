#pragma once

#include "browser/panes/IBrowseXList.h"

#include <winkit/ToolTip.h>

/// The list of the selected and marked instances. The tip of a cell names its attribute.
class CAttrList : public CIBrowseXList
{
public:
    explicit CAttrList(CListController& controller) : CIBrowseXList(controller, Pane::AttributeList) {}

    bool Create(const CRect& rect, HWND parent, UINT id) override;
    String GetToolTipText(int row, int column) const;

protected:
    String GetZeroColumnHeading() const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CToolTipCtrl m_toolTip;
};
