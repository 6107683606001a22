#pragma once

#include <widgets/GridEditor.h>

namespace widgets
{

/// The text cell. The editor of a read-only cell still lets the user select and copy.
class GridEditControl : public GridEditor
{
public:
    using GridEditor::GridEditor;

    struct Selection
    {
        int start;
        int end;
    };
    Selection GetSel() const;
    /// The caret goes to `end`, which may lie before `start`, and is scrolled into view.
    void SetSel(int start, int end);
    /// Where the selection ends, in the edit window's client coordinates.
    CPoint GetCaretPoint() const;

    bool CanCopy() const;
    void Copy() { SendMessage(WM_COPY); }
    /// False leaves the clipboard to the grid, if it holds cells.
    virtual bool Paste();

    /// End opens a cell that can be written to, as F2 does.
    bool OnCellKeyDown(UINT key) override;

protected:
    /// The style of the edit window for the cell being opened. `rect` comes as the room that the cell has for its
    /// text, which needs `textHeight` there, and leaves as the window's rectangle.
    virtual DWORD CalcEditStyle(CRect& rect, int textHeight);
    /// The `ES_` flag for the cell's horizontal alignment.
    DWORD GetAlignmentStyle() const;

    bool CanEdit() const { return IsActive() && !*GetCellStyle().readOnly; }
    /// Whether the grid would accept the text that `ReplaceSel` would give.
    bool CanReplaceSel(const std::wstring& text) const;
    void ReplaceSel(const std::wstring& text);

    bool CreateEditor(const CRect& rect) override;
    std::wstring GetValue() const override { return std::wstring(GetText().view()); }

    const wchar_t* WindowClass() const override { return WC_EDITW; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnKeyDown(UINT key) override;
    void OnChar(wchar_t character) override;
};

} // namespace widgets
