/*
 * Runs a system edit control over a cell. CreateEditor places the window so that its text lies
 * where the cell showed it, then selects the whole text. After that the handlers decide whether a
 * key, character or paste goes to the edit control or to the grid, and typed text is first put to
 * the grid's AcceptsText.
 */
#include <widgets/GridEditControl.h>

#include <widgets/Grid.h>
#include <widgets/GridClipboard.h>

namespace widgets
{

GridEditControl::Selection GridEditControl::GetSel() const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

void GridEditControl::SetSel(int start, int end)
{
    SendMessage(EM_SETSEL, start, end);
    SendMessage(EM_SCROLLCARET);
}

CPoint GridEditControl::GetCaretPoint() const
{
    // The edit window knows no position behind its last character.
    const std::wstring text = GetValue();
    const int end = GetSel().end;
    if (end < std::ssize(text))
        return CPoint::FromLParam(SendMessage(EM_POSFROMCHAR, end));
    if (text.empty())
        return {};
    // The caret then stands one character width further right: a last character at 50 that is 7
    // wide gives 57.
    const int lastWidth = GetGrid().GetCellFont(GetCellStyle()).TextWidth({&text.back(), 1});
    return CPoint::FromLParam(SendMessage(EM_POSFROMCHAR, text.size() - 1)) + CSize(lastWidth, 0);
}

bool GridEditControl::CanCopy() const
{
    const Selection selection = GetSel();
    return IsActive() && selection.start != selection.end;
}

bool GridEditControl::Paste()
{
    if (!CanEdit())
        return false;
    // Sending the message instead would lead back into WindowProc, which calls Paste for it.
    DefWindowProc(WM_PASTE, 0, 0);
    return true;
}

bool GridEditControl::CanReplaceSel(const std::wstring& text) const
{
    // The grid judges the whole text that would result, not just the new part: typing 9 over the
    // "12" of "123" asks about "93".
    const Selection selection = GetSel();
    const std::wstring result = GetValue().replace(selection.start, selection.end - selection.start, text);
    return GetGrid().AcceptsText(GetGrid().GetCurrentCell(), result);
}

void GridEditControl::ReplaceSel(const std::wstring& text)
{
    SendMessage(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

DWORD GridEditControl::GetAlignmentStyle() const
{
    // The alignment is handed on as a window style without conversion, which holds only while
    // these values agree.
    static_assert(DT_LEFT == ES_LEFT && DT_CENTER == ES_CENTER && DT_RIGHT == ES_RIGHT);
    return *GetCellStyle().horizontalAlignment;
}

DWORD GridEditControl::CalcEditStyle(CRect&, int)
{
    return WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | GetAlignmentStyle();
}

bool GridEditControl::CreateEditor(const CRect& rect)
{
    const GridStyle& style = GetCellStyle();
    const GridFont& font = GetGrid().GetCellFont(style);
    CRect room = GetCellRect(rect, style);
    const int textHeight = *style.wordWrap ? font.WrappedHeight(*style.value, room.Width()) : font.LineHeight();
    // The style is needed before the rectangle is final, because a scroll bar rules out the
    // vertical shift below. In a room 40 high, a centred line of 16 moves down by 12.
    const DWORD windowStyle = CalcEditStyle(room, textHeight) | (*style.readOnly ? ES_READONLY : 0);

    // The text is not to jump when the editor opens.
    if (!(windowStyle & WS_VSCROLL))
        room.top += AlignmentOffset(*style.verticalAlignment, room.Height() - textHeight);
    if (!Create({.parent = GetGrid().Handle(), .rect = room, .id = kEditControl, .style = windowStyle}))
        return false;

    SetFont(font.Handle());
    // GetCellRect has already taken off the text margin, so the control's own would shift the
    // text.
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    // Zero lifts the default limit on typed text to the largest the control supports.
    SendMessage(EM_SETLIMITTEXT, 0);
    SetText(String(*style.value));
    // With everything selected, the character that OnCellChar sends after opening the editor
    // replaces the old value.
    SendMessage(EM_SETSEL, 0, -1);
    return true;
}

bool GridEditControl::OnCellKeyDown(UINT key)
{
    // End opens the editor as F2 does, but in a read-only cell or with Ctrl it is passed on
    // unchanged.
    const bool opens = key == VK_END && !IsKeyDown(VK_CONTROL) && !IsCurrentCellReadOnly();
    return GridEditor::OnCellKeyDown(opens ? VK_F2 : key);
}

LRESULT GridEditControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PASTE)
        return GridEditor::WindowProc(message, wParam, lParam);
    // The open edit has the first claim on the clipboard; the grid pastes only if that fails, its
    // parameters permit it and the clipboard holds cells.
    if (!Paste() && GetGrid().Params().pastesCells && ClipboardHoldsCells())
        GetGrid().Paste();
    return 0;
}

void GridEditControl::OnKeyDown(UINT key)
{
    const Selection selection = GetSel();
    // Left looks at the selection's end and Right at its start, so a selection keeps both keys in
    // the editor: with all of "abc" selected these are 3 and 0, and neither test holds. In an
    // empty text both keys leave.
    const bool leavesText = (key == VK_LEFT && selection.end == 0) ||
                            (key == VK_RIGHT && selection.start == GetWindowTextLengthW(Handle()));
    if (leavesText)
        GetGrid().ProcessKeys(*this, WM_KEYDOWN, key);
    else if (key == VK_RETURN && *GetCellStyle().allowEnter)
        Default();
    else
        GridEditor::OnKeyDown(key);
}

void GridEditControl::OnChar(wchar_t character)
{
    const bool isLineBreak = character == L'\r' || character == L'\n';
    // Control characters such as Backspace skip the grid's check, while line breaks depend on
    // allowEnter alone.
    const bool accepted = isLineBreak ? *GetCellStyle().allowEnter : character < L' ' || CanReplaceSel({character});
    // The key that ended the edit still sends its character here.
    if (IsActive() && accepted)
        DefWindowProc(WM_CHAR, character, 1);
}

} // namespace widgets
