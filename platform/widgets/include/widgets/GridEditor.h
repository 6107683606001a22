#pragma once

#include <widgets/GridControl.h>
#include <winkit/Wnd.h>

namespace widgets
{

/// A cell control that opens a window over the current cell. Esc drops what was entered; Enter, and leaving the cell
/// or the window, store it.
class GridEditor : public GridControl, public CWnd
{
public:
    using GridControl::GridControl;

    /// Whether its window is open.
    bool IsActive() const;

    /// For the grid, which ends the previous edit first: makes and shows the window for a cell that takes `rect`.
    bool Open(const CRect& rect, const GridStyle& composed);
    virtual void Hide() { ShowWindow(SW_HIDE); }
    /// Nothing while the window holds the value that it was opened with.
    std::optional<std::wstring> GetChangedValue() const;

    // Keys that the grid window receives while this control has the current cell; true when they were used.
    virtual bool OnCellKeyDown(UINT key);
    bool OnCellChar(wchar_t character);

protected:
    /// The style of the cell that was opened last.
    const GridStyle& GetCellStyle() const { return m_style; }
    bool IsCurrentCellReadOnly() const;

    virtual bool CreateEditor(const CRect& rect) = 0;
    virtual std::wstring GetValue() const = 0;

    UINT OnGetDlgCode(const MSG*) override { return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS; }
    bool PreTranslateMessage(MSG& message) override;
    void OnKeyDown(UINT key) override;
    void OnKeyUp(UINT key) override;
    void OnContextMenu(HWND clicked, CPoint screen) override;
    void OnKillFocus(HWND next) override;

private:
    GridStyle m_style;
};

} // namespace widgets
