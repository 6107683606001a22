/*
 * Chooses the window style for editing text inside a cell and handles the keys, characters and
 * pasted text that reach that edit window. The cell's style decides whether line breaks count as
 * content. If they do and the text has one, Home, End, Up and Down are left to the base class.
 * Otherwise an active editor moves the caret within its one line and passes Up and Down to the
 * grid.
 */
#include "framework/gui/grid/ToBaseGridEditCtrl.h"

#include <widgets/Grid.h>
#include <widgets/GridClipboard.h>

namespace sharedsource
{
namespace
{
constexpr wchar_t kCtrlC = 3;
}

bool ToBaseGridEditCtrl::ScrollsThroughLines() const
{
    // Both settings may be unset, and an unset one fails its comparison, so the cell must state
    // both.
    return GetCellStyle().verticalScrollBar == true && GetCellStyle().wordWrap == false;
}

bool ToBaseGridEditCtrl::ContainsLineBreak(const std::wstring& text) const
{
    return ScrollsThroughLines() && text.find(L"\r\n") != std::wstring::npos;
}

void ToBaseGridEditCtrl::StripLineBreaks(std::wstring& text) const
{
    if (!ScrollsThroughLines() && GetCellStyle().allowEnter != true)
        std::erase_if(text, [](wchar_t character) { return character == L'\r' || character == L'\n'; });
}

bool ToBaseGridEditCtrl::Paste()
{
    if ((GetGrid().Params().pastesCells && widgets::ClipboardHoldsCells()) || !CanEdit())
        return false;

    std::optional<std::wstring> text = widgets::ReadClipboardText(GetGrid().Handle());
    if (text && CanReplaceSel(*text))
    {
        StripLineBreaks(*text);
        ReplaceSel(*text);
    }
    // True even if `CanReplaceSel` refused the text; false here means that the clipboard gave
    // none.
    return text.has_value();
}

DWORD ToBaseGridEditCtrl::CalcEditStyle(CRect& rect, int textHeight)
{
    const widgets::GridStyle& cell = GetCellStyle();
    // Measured before `rect` grows, so the checks below judge the cell's real size.
    const CSize room = rect.Size();
    rect.bottom = std::max<int>(rect.bottom, rect.top + textHeight + 1);

    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL |
                        (*cell.allowEnter ? ES_WANTRETURN : 0);
    const DWORD aligned = style | GetAlignmentStyle();
    if (ContainsLineBreak(*cell.value))
        return aligned | WS_VSCROLL | ES_AUTOHSCROLL;
    if (*cell.wordWrap && *cell.verticalScrollBar)
        return aligned | WS_VSCROLL;
    // Wrapping needs a third of a line to spare: text 15 high wants more than 20 of room. A lower
    // cell scrolls sideways instead.
    if (*cell.wordWrap && textHeight < room.cy - textHeight / 3)
        return aligned;

    // An edit window scrolls sideways only when it is aligned to the left.
    const widgets::GridFont& font = GetGrid().GetCellFont(cell);
    const bool fits = font.TextWidth(*cell.value) <= room.cx - font.MaxCharWidth();
    return (fits ? aligned : style) | ES_AUTOHSCROLL;
}

bool ToBaseGridEditCtrl::OnCellKeyDown(UINT key)
{
    const bool handled = GridEditControl::OnCellKeyDown(key);
    if (key == VK_END && !IsKeyDown(VK_CONTROL) && IsActive() && !HasLineBreaks())
        MoveCaretTo(GetWindowTextLengthW(Handle()));
    return handled;
}

void ToBaseGridEditCtrl::MoveCaretTo(int position)
{
    // With Shift held, the selection's start stays as the anchor: from 5, Shift+Home calls
    // `SetSel(5, 0)`.
    SetSel(IsKeyDown(VK_SHIFT) ? GetSel().start : position, position);
}

void ToBaseGridEditCtrl::OnKeyDown(UINT key)
{
    const bool isOneLine = IsActive() && !HasLineBreaks();
    if (isOneLine && (key == VK_HOME || key == VK_END))
        MoveCaretTo(key == VK_HOME ? 0 : GetWindowTextLengthW(Handle()));
    else if (isOneLine && (key == VK_UP || key == VK_DOWN))
        GetGrid().ProcessKeys(*this, WM_KEYDOWN, key);
    else if ((key == VK_LEFT || key == VK_RIGHT) && (IsKeyDown(VK_CONTROL) || IsKeyDown(VK_SHIFT)))
        Default();
    else
        GridEditControl::OnKeyDown(key);
}

void ToBaseGridEditCtrl::OnChar(wchar_t character)
{
    if (character == kCtrlC && IsKeyDown(VK_CONTROL) && CanCopy())
        return Copy();
    // A comma typed on the main keyboard stays a comma, because the keypad key is not down then.
    if (character == L',' && IsKeyDown(VK_DECIMAL) && GetDecimalChar() != 0)
        character = GetDecimalChar();
    GridEditControl::OnChar(character);
}

} // namespace sharedsource
