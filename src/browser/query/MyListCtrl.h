#pragma once

#include <winkit/ListCtrl.h>

#include <memory>

class IInPlaceEditor;

/// A report list whose cells are edited in place. The arrow keys take the editor from cell to cell.
class CMyListCtrl : public CListCtrl
{
public:
    /// Opens the cell's editor, if it has one.
    void EditSubLabel(int row, int column);
    /// Stores what the open editor holds, if there is one.
    void EndEdit();
    /// Ignores case, and keeps equal rows in their order. No two rows may have the same data.
    void SortByColumn(int column, bool descending);

protected:
    static constexpr UINT kEditorId = 7;
    /// Between the editor and the edges of its cell.
    static constexpr int kEditorLeftMargin = 4;
    static constexpr int kEditorRightMargin = 3;

    /// Widens the column, if its editor needs more room than the cell has, before the editor is placed in it.
    virtual void MakeRoomForEditor(int /*row*/, int /*column*/) {}
    /// Opens the editor of a cell, for which `area` is free; by default an edit box.
    virtual void CreateEditor(int row, int column, const CRect& area);
    /// `text` is null when the edit was cancelled.
    virtual void OnEndLabelEdit(int row, int column, const wchar_t* text);

    void StartEditor(std::unique_ptr<IInPlaceEditor> editor, const CRect& rect, DWORD style, UINT id = kEditorId);

    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnKeyDown(UINT key) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;

private:
    void MoveColumn(int step);
    void MoveRow(int step);
    CRect RevealCell(int row, int column);

    int m_currentColumn = 1;
    /// From when it has opened until it has reported its result.
    IInPlaceEditor* m_editor = nullptr;
};
