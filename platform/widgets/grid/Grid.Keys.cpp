#include <widgets/Grid.h>

#include <widgets/GridEditor.h>

namespace widgets
{

bool Grid::ProcessKeys(CWnd& sender, UINT message, WPARAM key)
{
    if (message == WM_KEYUP)
        return false;

    const GridCell current = GetCurrentCell();
    if (&sender == this && current.IsValid() && m_mouse.gesture == Gesture::None)
    {
        auto* editor = dynamic_cast<GridEditor*>(&GetControl(*ComposeStyle(current).control));
        if (editor && message == WM_CHAR)
            return editor->OnCellChar(static_cast<wchar_t>(key));
        if (editor && editor->OnCellKeyDown(static_cast<UINT>(key)))
            return true;
    }
    return message == WM_KEYDOWN && OnGridKeyDown(static_cast<UINT>(key));
}

/// F2 opens the current cell's editor, where a dialog or a container would otherwise take it for itself.
UINT Grid::OnGetDlgCode(const MSG* message)
{
    constexpr UINT kCode = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (!message || message->message != WM_KEYDOWN || message->wParam != VK_F2 || !GetCurrentCell().IsValid())
        return kCode;
    const bool hasEditor = dynamic_cast<GridEditor*>(&GetControl(*ComposeStyle(GetCurrentCell()).control));
    return hasEditor ? kCode | DLGC_WANTMESSAGE : kCode;
}

bool Grid::OnGridKeyDown(UINT key)
{
    if (m_mouse.gesture != Gesture::None)
    {
        if (key == VK_ESCAPE)
            EndGesture();
        return true;
    }

    const bool control = IsKeyDown(VK_CONTROL);
    switch (key)
    {
    case VK_UP:
    case VK_DOWN:
        MoveByKey(Axis::Rows, (key == VK_UP ? -1 : 1) * (control ? GetRowCount() : 1));
        return true;
    case VK_LEFT:
    case VK_RIGHT:
        MoveByKey(Axis::Cols, (key == VK_LEFT ? -1 : 1) * (control ? GetColCount() : 1));
        return true;
    case VK_PRIOR:
    case VK_NEXT:
        MoveByKey(Axis::Rows, (key == VK_PRIOR ? -1 : 1) * LayOut(Axis::Rows).PageSize());
        return true;
    case VK_HOME:
    case VK_END: {
        const Axis axis = control || GetColCount() <= m_params.lastHeader.cols + 1 ? Axis::Rows : Axis::Cols;
        MoveByKey(axis, (key == VK_HOME ? -1 : 1) * GetLineCount(axis));
        return true;
    }
    case VK_DELETE:
        return ClearCells(GetSelectionOrCurrentCell());
    case 'C':
        return control && Copy();
    case 'V':
        return control && Paste();
    default:
        return false;
    }
}

void Grid::MoveByKey(Axis axis, int distance)
{
    if (!GetCurrentCell().IsValid())
    {
        SetCurrentCell({LayOut(Axis::Rows).ScrollPosition(), LayOut(Axis::Cols).ScrollPosition()});
        return;
    }

    if (IsKeyDown(VK_SHIFT) && Allows(kSelectWithShiftKeys))
    {
        Anchor anchor = m_anchor;
        MoveCurrentCell(axis, distance);
        m_anchor = std::move(anchor);
        ExtendSelection(m_current, false, true);
        return;
    }

    // Cleared beforehand, because `OnCurrentCellMoved` may select something.
    GridRangeList selection = m_selection;
    if (CanSelect(nullptr, false, true))
        ClearSelection();
    if (!MoveCurrentCell(axis, distance))
        SetSelection(std::move(selection));
}

} // namespace widgets
