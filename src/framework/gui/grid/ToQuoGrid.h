#pragma once

#include "framework/gui/grid/ToBaseGrid.h"

#include <cstdint>

namespace sharedsource
{

/// How whole rows, or whole columns, are dragged. Each of the last three includes the one before it.
enum DragOptions : std::uint8_t
{
    /// Inside the window a drag moves the lines; it takes them out as data only once the pointer has left.
    kDragOutsideOnly = 0x01,
    kDragEnabled = 0x02,
    /// The selected lines can be dragged out as data.
    kDragOut = 0x06,
    /// A plain mouse drag selects one line only, and so can start dragging it out while still inside the window.
    kDragSingle = 0x0E,
};

enum HighlightMode : int
{
    kHighlightInverted = 1,
    kHighlightTinted = 2,
};

/// The look and feel of the module's grids: tinted highlighting, tips for texts that are cut off, a context menu, and
/// dragging rows or columns out.
class ToQuoGrid : public ToBaseGrid
{
public:
    ToQuoGrid();

    virtual void EnableToolTips(bool enable);
    virtual widgets::GridStyleId GetReadOnlyStyleId() const { return m_readOnlyStyle; }
    virtual widgets::GridStyleId GetInvalidCellStyleId() const { return m_invalidCellStyle; }
    virtual bool IsHeaderCell(widgets::GridCell cell) const;

    /// Anything but a `HighlightMode` is ignored.
    virtual void SetHighlightMode(int mode);
    virtual int GetHighlightMode() const { return m_highlightMode; }

    virtual void SetRowDragOptions(std::uint8_t options) { SetDragOptions(widgets::Axis::Rows, options); }
    virtual void SetColDragOptions(std::uint8_t options) { SetDragOptions(widgets::Axis::Cols, options); }
    virtual bool IsRowDragOutsideOnly() const { return Includes(m_dragOptions.rows, kDragOutsideOnly); }
    virtual bool IsColDragOutsideOnly() const { return Includes(m_dragOptions.cols, kDragOutsideOnly); }
    virtual bool IsRowDragEnabled() const { return Includes(m_dragOptions.rows, kDragEnabled); }
    virtual bool IsColDragEnabled() const { return Includes(m_dragOptions.cols, kDragEnabled); }
    virtual bool IsRowDragOutEnabled() const { return Includes(m_dragOptions.rows, kDragOut); }
    virtual bool IsColDragOutEnabled() const { return Includes(m_dragOptions.cols, kDragOut); }
    virtual bool IsRowDragSingle() const { return Includes(m_dragOptions.rows, kDragSingle); }
    virtual bool IsColDragSingle() const { return Includes(m_dragOptions.cols, kDragSingle); }

    virtual widgets::GridCell RowColFromXY(int x, int y) { return RowColFromPoint({x, y}); }
    /// `point` is in the client coordinates of `sender`; without one, the menu belongs to the current cell.
    virtual void ShowContextMenu(const CPoint* point, CWnd& sender);

    /// Raises the lightness to `factor` and lowers the saturation to one half, where they are not there already.
    static COLORREF TintColor(COLORREF color, float factor);

    bool MoveCurrentCell(widgets::Axis axis, int distance) override;
    bool ClearCells(const widgets::GridRangeList& ranges) override;
    bool ProcessKeys(CWnd& sender, UINT message, WPARAM key) override;

protected:
    /// For the end of `GetStyleRowCol`: gives a text that does not fit its cell itself as a tip. False without a text.
    virtual bool AddTruncatedTextTip(widgets::GridStyle& style, widgets::GridCell cell);
    virtual widgets::GridStyle BuildInvalidCellStyle() const { return BuildStaticCellStyle(); }
    virtual widgets::GridStyle BuildStaticCellStyle() const;

    /// Only row 0 and column 0 count as headers.
    virtual bool UseSimpleHeaders() const { return false; }
    /// A selected current cell is always tinted, not only within whole lines.
    virtual bool HighlightCurrentCell() const { return false; }
    virtual bool TrackHoverRow() const { return false; }
    virtual bool CanClearSelectionAt(CPoint /*point*/) const { return true; }

    /// Where a derived grid shows its menu. `point` is in the client coordinates of `sender`, and null when the
    /// keyboard was used while there is no current cell.
    virtual bool OnContextMenu(const CPoint* /*point*/, CWnd& /*sender*/, widgets::GridCell /*cell*/) { return false; }
    /// The menu key also sends this message, which would reach the parent as a request for a second menu.
    void OnContextMenu(HWND, CPoint) override {}
    static bool IsContextMenuKey(UINT message, WPARAM key);
    /// Where a key opens the menu, in the client coordinates of `sender`: at the caret or else the current cell's end.
    std::optional<CPoint> KeyboardMenuPoint(CWnd& sender);

    enum class HeaderDrag
    {
        NotStarted,
        AlreadyDragging,
        Started,
    };
    virtual HeaderDrag BeginHeaderDrag(widgets::Axis axis, widgets::GridSpan lines);
    virtual void OnDragMouseMove(UINT keys, CPoint point);
    virtual void StartDragOut(widgets::GridCell origin);
    /// Lets the pointer leave the window along `axis` before the grid scrolls.
    virtual void InflateDragRect(CRect& rect, widgets::Axis axis) const;
    virtual bool CanDragRange(const widgets::GridRange* range, bool dragging, bool byKeyboard) const;

    /// Without a `tint`, that of a selected cell.
    virtual void PaintTint(HDC dc, const CRect& rect, widgets::GridCell cell, const COLORREF* tint);
    virtual void PaintHoverTint(HDC dc, const CRect& rect, widgets::GridCell cell, bool selected);
    /// False when there was none.
    virtual bool ClearHoverRow() { return SetHoverRow(widgets::kNoLine); }

    void OnGridInitialUpdate() override;
    void OnCurrentCellMoved(widgets::GridCell cell) override;
    bool CanSelect(const widgets::GridRange* range, bool dragging, bool byKeyboard) override;
    bool PasteCellText(widgets::GridCell cell, const std::wstring& text) override;
    void DrawCell(HDC dc, const CRect& rect, widgets::GridCell cell, const widgets::GridStyle& composed) override;
    void MarkCell(HDC dc, const CRect& rect, widgets::GridCell cell) override;
    bool HandleMouseMove(UINT keys, CPoint point) override;
    void OnHover(widgets::GridCell cell, CPoint point) override;
    bool CanStartSelection(widgets::GridCell cell, UINT keys, CPoint point) override;
    bool CanStartMove(widgets::Axis axis, widgets::GridSpan lines) override;
    bool CanMoveTo(widgets::Axis axis, widgets::GridSpan lines, int target) override;
    void TrackMove(widgets::Axis axis, CPoint point) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSetFocus(HWND previous) override;
    void OnRButtonDown(UINT keys, CPoint point) override;
    void OnRButtonUp(UINT keys, CPoint point) override;

private:
    struct DragRules
    {
        bool outsideOnly;
        bool enabled;
        bool out;
        bool single;
    };

    static bool Includes(std::uint8_t options, DragOptions option) { return (options & option) == option; }
    DragRules DragRulesFor(widgets::Axis axis) const;
    void SelectHeadedLine(widgets::GridCell cell);
    bool TintsCurrentCell();
    bool SetHoverRow(int row);
    void SetDragOptions(widgets::Axis axis, std::uint8_t options);
    bool IsInsideWindow(CPoint point) const { return GetWindowRect().Contains(ClientToScreen(point)); }

    COLORREF m_selectionTint;
    COLORREF m_headerSelectionTint;
    COLORREF m_hoverTint;
    COLORREF m_hoverSelectedTint;
    int m_highlightMode = kHighlightTinted;
    int m_hoverRow = widgets::kNoLine;
    bool m_tracksLeave = false;

    widgets::GridStyleId m_readOnlyStyle = widgets::kStandardStyle;
    widgets::GridStyleId m_invalidCellStyle = widgets::kStandardStyle;

    bool m_dragging = false;
    widgets::PerAxis<std::uint8_t> m_dragOptions;
};

} // namespace sharedsource
