#pragma once

#include "browser/query/FilterFrameWndCallBack.h"
#include "browser/query/MyListCtrl.h"

/// A list of a filter frame, which its dialog fills with either the important rows or all of them.
class CExpandableListCtrl : public CMyListCtrl
{
public:
    virtual bool Create(const CRect& rect, HWND parent, UINT id) = 0;
    /// Not owned; null reports nothing.
    void SetCallback(CFilterFrameWndCallBack* callback) noexcept { m_callback = callback; }

    virtual void Toggle() = 0;
    virtual bool IsExpanded() const = 0;
    /// The width in which every row shows in full; 0 for a list that does not tell.
    virtual int GetRequiredWidth() const { return 0; }

    CRect GetHeaderRect() const noexcept;
    HFONT GetHeaderFont() const noexcept;

protected:
    CFilterFrameWndCallBack* Callback() const noexcept { return m_callback; }
    bool CreateReport(const CRect& rect, HWND parent, UINT id, DWORD extraStyle = 0);

    /// Shares the list's width among the columns; by default the first takes it all.
    virtual void FitColumns(int width) { SetColumnWidth(0, width); }

    void OnSize(UINT type, CSize client) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;

private:
    CFilterFrameWndCallBack* m_callback = nullptr;
    /// The column that the last click on the header sorted in ascending order.
    int m_ascendingColumn = -1;
};
