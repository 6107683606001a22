#pragma once

#include <widgets/GridControl.h>
#include <widgets/GridLayout.h>
#include <widgets/GridPaint.h>
#include <widgets/GridParams.h>
#include <widgets/GridSort.h>
#include <widgets/GridToolTip.h>
#include <winkit/Mouse.h>
#include <winkit/Wnd.h>

#include <map>

namespace widgets
{

class GridEditor;

/// A grid window that stores no cells: it asks the derived class for each cell's style as it paints.
///
/// Call `Initialize` after each `Create`; until then the grid is blank and takes no input. Points and rectangles
/// are in client coordinates.
class Grid : public CWnd
{
public:
    Grid();
    ~Grid() override;

    void Initialize();
    bool IsInitialized() const { return m_initialized; }

    GridParams& Params() { return m_params; }
    bool Allows(unsigned selectionFlag) const { return (m_params.selection & selectionFlag) != 0; }
    GridStyleMap& Styles() { return m_styles; }
    void RegisterControl(GridControlId id, std::unique_ptr<GridControl> control);
    /// The static text control when nothing is registered under `id`.
    GridControl& GetControl(GridControlId id);

    /// The lines after line 0.
    virtual int GetRowCount() = 0;
    virtual int GetColCount() = 0;
    /// A size of 0 hides a line.
    virtual int GetRowHeight(int row);
    virtual int GetColWidth(int col);
    int GetLineCount(Axis axis) { return axis == Axis::Rows ? GetRowCount() : GetColCount(); }
    int GetLineSize(Axis axis, int line) { return axis == Axis::Rows ? GetRowHeight(line) : GetColWidth(line); }
    /// What one line in the standard style's font needs.
    int GetDefaultRowHeight();
    bool Exists(GridCell cell) { return cell.IsValid() && cell.row <= GetRowCount() && cell.col <= GetColCount(); }
    bool IsHeaderLine(Axis axis, int line) const { return line >= 0 && line <= m_params.lastHeader[axis]; }
    /// The axis of the line whose header `cell` is; none for the corner and for data cells.
    std::optional<Axis> HeadedAxis(GridCell cell) const;

    /// A cell's style with every attribute set.
    GridStyle ComposeStyle(GridCell cell);
    /// What `style` would come to in `cell`.
    GridStyle ComposeStyle(GridCell cell, GridStyle style) const;
    const GridFont& GetCellFont(const GridStyle& composed) { return m_fonts.Get(composed); }

    /// Makes the first cell of `range` stand for all of it.
    void CoverCells(const GridRange& range);
    /// Just `cell` when it is not covered.
    GridRange GetCoveredRange(GridCell cell) const;

    GridLayout Layout();
    GridCell CellAt(CPoint point);
    CRect RectOf(GridCell cell) { return Layout().RectOf(GetCoveredRange(cell)); }

    /// Not valid when there is none.
    GridCell GetCurrentCell();
    /// Also scrolls the cell into view. The selection stays as it is.
    bool SetCurrentCell(GridCell cell);
    /// Moves among the data lines of `axis`; a negative distance leads towards the headers, but never into them.
    virtual bool MoveCurrentCell(Axis axis, int distance);
    bool CanBeCurrent(GridCell cell);

    const GridRangeList& GetSelection() const { return m_selection; }
    /// The current cell when nothing is selected.
    GridRangeList GetSelectionOrCurrentCell();
    void SetSelection(GridRangeList selection);
    void ClearSelection() { SetSelection({}); }

    /// Paints the whole grid now.
    void Redraw();
    void Invalidate(const GridRange& range);
    using CWnd::Invalidate;
    /// While this is set, the grid neither repaints nor changes its scroll bars. Returns the previous state.
    bool LockUpdate(bool lock) { return std::exchange(m_locked, lock); }
    bool IsUpdateLocked() const { return m_locked; }
    /// Shown in the lower left corner, unless it is empty.
    void SetStatusText(std::wstring text);
    /// For the controls' `OnMouseOver`; null is the arrow.
    void SetGridCursor(HCURSOR cursor);
    /// The cell whose button is held down.
    GridCell GetPressedCell() const;

    void ScrollTo(Axis axis, int position);
    void ScrollIntoView(GridCell cell);

    /// Opens the editor of the current cell; null when its control is none.
    GridEditor* BeginEdit();
    void EndEdit(bool store);
    GridEditor* GetActiveEditor() const { return m_editor; }
    bool IsEditing(GridCell cell) const { return m_editor && cell == m_current; }
    virtual bool AcceptsText(GridCell /*cell*/, const std::wstring& /*text*/) { return true; }

    /// The selection as tab- and line-separated text.
    virtual bool Copy();
    /// Such a text into the cells from the selection's first one on.
    virtual bool Paste();
    /// Empties the cells that can be written to.
    virtual bool ClearCells(const GridRangeList& ranges);

    /// Every key message of the grid and of its editors that they do not need themselves; true when it was handled.
    virtual bool ProcessKeys(CWnd& sender, UINT message, WPARAM key);

protected:
    /// Sets what a cell has of its own; false when it has nothing.
    virtual bool GetStyleRowCol(GridCell cell, GridStyle& style) = 0;
    // A grid whose cells can be changed overrides these two.
    virtual bool StoreText(GridCell /*cell*/, const std::wstring& /*text*/) { return false; }
    /// Line `first + i` is to hold what line `order[i]` holds now.
    virtual bool ReorderLines(Axis /*axis*/, int /*first*/, const std::vector<int>& /*order*/) { return false; }

    virtual void OnGridInitialUpdate();
    virtual void OnCurrentCellMoved(GridCell /*cell*/) {}
    /// The left button went down and up again in one cell.
    virtual void OnCellClicked(GridCell /*cell*/) {}
    /// Asked before the user's selection changes; `range` is null when it is only cleared.
    virtual bool CanSelect(const GridRange* range, bool dragging, bool byKeyboard);

    enum class ResizeCause
    {
        /// A double click on the boundary fitted the column to its visible cells.
        Fit,
        UserDrag,
    };
    virtual bool CanResizeCol(int /*col*/) { return m_params.canResizeCols; }
    virtual void OnColWidthChanged(int col, ResizeCause cause, int width);

    virtual void DrawCell(HDC dc, const CRect& rect, GridCell cell, const GridStyle& composed);
    /// Toggles the mark of a selected cell: while painting, and when the cell joins or leaves the selection.
    virtual void MarkCell(HDC dc, const CRect& rect, GridCell cell);
    bool IsPainting() const { return m_painting; }

    /// With `onlyIfCountsChanged`, the caller knows that the window's size and the scroll positions are as they were.
    virtual void UpdateScrollBars(bool onlyIfCountsChanged) = 0;
    void ShowScrollBar(Axis axis, bool show);
    bool IsScrollBarShown(Axis axis) const;
    /// Sets a bar's range and position, leaving its visibility alone.
    void SetScrollBarRange(Axis axis, const GridAxis& lines);

    /// Stores a text unless the cell is read-only or refuses it.
    bool SetCellText(GridCell cell, const std::wstring& text);
    /// False ends the paste.
    virtual bool PasteCellText(GridCell cell, const std::wstring& text) { return SetCellText(cell, text); }
    /// The part of `range` that has data cells.
    GridRange DataCells(const GridRange& range);

    std::wstring GetSortText(GridCell cell) { return *ComposeStyle(cell).value; }
    /// Puts the rows of `entries`, which follow one another, into the order of the keys.
    bool ApplySort(std::vector<SortEntry> entries, const std::vector<SortKey>& keys);
    /// The first key of the last sort.
    const std::optional<SortKey>& GetLastSortKey() const { return m_lastSortKey; }

    void SetToolTip(std::unique_ptr<GridToolTip> toolTip);
    GridToolTip* GetToolTip() const { return m_toolTip.get(); }
    void EnableCellToolTips(bool enable);

    /// What the left button is doing.
    enum class Gesture
    {
        None,
        Pressing,
        Selecting,
        Resizing,
        Moving,
        AwaitingDrag,
    };
    Gesture GetGesture() const { return m_mouse.gesture; }
    /// Where the last mouse message had the pointer.
    CPoint GetMousePoint() const { return m_mouse.point; }
    /// Abandons the gesture and lets go of the mouse.
    void EndGesture();
    /// Turns the gesture into a move of the selected lines.
    void BeginMove(Axis axis);
    /// While selecting, the grid scrolls when the pointer is outside this. Each mouse move sets it anew.
    CRect& AutoScrollRect() { return m_mouse.autoScrollRect; }

    /// False when the grid did not take the move.
    virtual bool HandleMouseMove(UINT keys, CPoint point);
    /// The pointer moved with no button held; `cell` is not valid when it is over none.
    virtual void OnHover(GridCell cell, CPoint point);
    virtual bool CanStartSelection(GridCell /*cell*/, UINT /*keys*/, CPoint /*point*/) { return true; }
    virtual bool CanStartMove(Axis axis, GridSpan lines);
    /// Asked when the target changes and again at the drop.
    virtual bool CanMoveTo(Axis /*axis*/, GridSpan /*lines*/, int /*target*/) { return true; }
    /// Follows the pointer during a move, calling `ShowMoveTarget` when the target has changed.
    virtual void TrackMove(Axis axis, CPoint point);
    void ShowMoveTarget(Axis axis, CPoint point);
    /// Runs an OLE drag of the selection, which was gripped at `cell`; false when none took place.
    virtual bool StartDrag(GridCell /*cell*/) { return false; }

    const wchar_t* WindowClass() const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, CSize client) override;
    void OnPaint() override;
    bool OnEraseBackground(HDC) override { return true; }
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnTimer(UINT_PTR id) override;
    void OnHScroll(UINT code, HWND) override { OnScrollBar(Axis::Cols, code); }
    void OnVScroll(UINT code, HWND) override { OnScrollBar(Axis::Rows, code); }
    void OnMouseWheel(UINT keys, int delta, CPoint screen) override;
    UINT OnGetDlgCode(const MSG* message) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnRButtonDown(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override { HandleMouseMove(keys, point); }
    void OnCaptureChanged(HWND next) override;
    bool OnSetCursor(HWND under, UINT hitTest) override;

private:
    /// Where a selection grows from, and what was selected before it began.
    struct Anchor
    {
        GridCell cell;
        GridRangeList others;
    };

    struct Mouse
    {
        Gesture gesture = Gesture::None;
        GridCell downCell;
        CPoint downPoint;
        CPoint point;
        CRect autoScrollRect;
        Axis moveAxis = Axis::Rows;
        /// The target of a move, or the column being resized.
        int line = kNoLine;
        /// Shows where the move or the resize would end.
        CRect trackLine;
    };

    GridAxis LayOut(Axis axis);
    void OnScrollBar(Axis axis, UINT code);

    void Paint(HDC target, const CRect& area);
    void DrawCells(HDC dc, const CRect& area, const GridLayout& layout);
    void DrawStatusText(HDC dc);
    void InvalidateCurrentCell();

    GridRange RangeFromAnchor(GridCell cell);
    void ExtendSelection(GridCell cell, bool dragging, bool byKeyboard);
    bool OnGridKeyDown(UINT key);
    void MoveByKey(Axis axis, int distance);

    int ResizableColAt(CPoint point);
    int DraggedColWidth();
    void TrackResize();
    void FitCol(int col);
    Gesture ChooseGesture(GridCell cell, UINT keys, CPoint point);
    bool StartSelection(GridCell cell, UINT keys, CPoint point);
    void ContinueSelection(CPoint point);
    void AutoScroll();
    int MoveTargetAt(Axis axis, CPoint point);
    void DropLines(Axis axis, int target);
    void SetTrackLine(const CRect& line);

    bool m_initialized = false;
    bool m_locked = false;
    bool m_painting = false;
    GridParams m_params;
    GridStyleMap m_styles;
    GridFontCache m_fonts;
    std::map<GridControlId, std::unique_ptr<GridControl>> m_controls;
    std::map<int, int> m_colWidths;
    GridRangeList m_covered;
    std::optional<SortKey> m_lastSortKey;
    std::wstring m_statusText;

    PerAxis<int> m_scrollPosition{1, 1};
    CWheelCounter m_wheel;
    GridCell m_current;
    GridEditor* m_editor = nullptr;
    GridRangeList m_selection;
    Anchor m_anchor;

    Mouse m_mouse;
    GridCell m_hoverCell;
    HCURSOR m_cursor = nullptr;
    std::unique_ptr<GridToolTip> m_toolTip;
    bool m_toolTipsEnabled = false;
};

} // namespace widgets
