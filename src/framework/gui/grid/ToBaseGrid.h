#pragma once

#include <widgets/Grid.h>

namespace sharedsource
{

/// The base of the module's grids: its own text and combo cells, its rules for sorting rows, and its scroll bars.
class ToBaseGrid : public widgets::Grid
{
public:
    /// `bar` is `SB_VERT` or `SB_HORZ`. True when lines lie outside the window, on either side.
    virtual bool NeedsScrollBar(int bar);
    virtual bool IsLastVisibleCol(int col);
    /// The visible parts of the selection, each followed by its headers if it is made of whole lines. False when no
    /// part is visible. `out` may be null.
    virtual bool GetSelectionWithHeaders(widgets::GridRangeList* out);
    virtual bool HasRowOrColumnSelection();
    virtual void RedrawSelectionWithHeaders();
    /// Each part is `kNoLine` where there is no such line.
    virtual widgets::GridCell RowColFromPoint(CPoint point);
    /// `height` with the frame of the first row's header, but no less than the default row height.
    virtual int CalcMinRowHeight(int height);

    /// Sorts the data rows of `range`. False when the rows kept their order because the user cancelled, or because
    /// there is nothing to sort.
    bool SortRows(const widgets::GridRange& range, std::vector<widgets::SortKey> keys);

protected:
    virtual void RegisterControls();
    virtual void RegisterExtraControls() {}
    /// Reads a number key; the decimal separator is a point.
    virtual double ParseNumber(const wchar_t* text);

    void OnGridInitialUpdate() override;
    bool CanSelect(const widgets::GridRange* range, bool dragging, bool byKeyboard) override;
    void UpdateScrollBars(bool onlyIfCountsChanged) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool HasLinesOutside(widgets::Axis axis);
    unsigned FlagNeededFor(const widgets::GridRange& range);
    /// True when the bar has appeared or disappeared.
    bool UpdateScrollBar(widgets::Axis axis);

    std::optional<int> m_minRowHeight;
    /// The default row height for which `m_minRowHeight` was computed.
    int m_minRowHeightKey = -1;

    bool m_updatingScrollBars = false;
    /// The counts that the scroll bars are up to date for.
    std::optional<widgets::PerAxis<int>> m_scrollBarCounts;
};

} // namespace sharedsource
