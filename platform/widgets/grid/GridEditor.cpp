#include <widgets/GridEditor.h>

#include <widgets/Grid.h>

namespace widgets
{

bool GridEditor::IsActive() const
{
    return GetGrid().GetActiveEditor() == this;
}

bool GridEditor::Open(const CRect& rect, const GridStyle& composed)
{
    // The system's controls take their style only when they are made.
    DestroyWindow();
    m_style = composed;
    return CreateEditor(rect);
}

std::optional<std::wstring> GridEditor::GetChangedValue() const
{
    std::wstring value = GetValue();
    return value != *m_style.value ? std::optional(std::move(value)) : std::nullopt;
}

bool GridEditor::IsCurrentCellReadOnly() const
{
    return *GetGrid().ComposeStyle(GetGrid().GetCurrentCell()).readOnly;
}

bool GridEditor::OnCellKeyDown(UINT key)
{
    return key == VK_F2 && GetGrid().BeginEdit();
}

bool GridEditor::OnCellChar(wchar_t character)
{
    if (character < L' ' || IsCurrentCellReadOnly() || !GetGrid().BeginEdit())
        return false;
    SendMessage(WM_CHAR, character);
    return true;
}

/// Every key is the open editor's. The windows around it would otherwise take some for their own before it sees them:
/// a grid's or a browser's accelerators Ctrl+C and Ctrl+V, a dialog's Enter and Esc.
bool GridEditor::PreTranslateMessage(MSG& message)
{
    const bool isKey = message.message == WM_KEYDOWN || message.message == WM_KEYUP || message.message == WM_CHAR;
    if (!isKey || !IsActive())
        return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void GridEditor::OnKeyDown(UINT key)
{
    if (key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB)
        GetGrid().EndEdit(key != VK_ESCAPE);
    else
        Default();
}

void GridEditor::OnKeyUp(UINT key)
{
    if (!GetGrid().ProcessKeys(*this, WM_KEYUP, key))
        Default();
}

void GridEditor::OnContextMenu(HWND, CPoint screen)
{
    // The menu key belongs to the grid; only the mouse opens the window's own menu.
    if (screen != CPoint(-1, -1))
        Default();
}

void GridEditor::OnKillFocus(HWND)
{
    Default();
    if (IsActive())
        GetGrid().EndEdit(true);
}

} // namespace widgets
