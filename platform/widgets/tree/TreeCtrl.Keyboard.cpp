#include <widgets/TreeCtrl.h>

#include <algorithm>

namespace widgets
{
namespace
{

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view start) noexcept
{
    const int length = static_cast<int>(start.size());
    return text.size() >= start.size() &&
           CompareStringOrdinal(text.data(), length, start.data(), length, TRUE) == CSTR_EQUAL;
}

} // namespace

void TreeCtrl::OnSetFocus(HWND)
{
    Repaint();
    // Without a current item nothing would show the user where the key has led.
    if (IsKeyDown(VK_TAB) && !CurrentItem() && m_topRow < m_items.RowCount())
        Select(m_items.ItemAt(m_topRow), SelectionChange::Keep);
}

UINT TreeCtrl::OnGetDlgCode(const MSG* message)
{
    constexpr UINT kCode = DLGC_WANTARROWS | DLGC_WANTCHARS;
    const bool isOwnKey = message && message->message == WM_KEYDOWN && IsOwnKey(static_cast<UINT>(message->wParam));
    return isOwnKey ? kCode | DLGC_WANTMESSAGE : kCode;
}

bool TreeCtrl::IsOwnKey(UINT key) const
{
    switch (key)
    {
    case VK_BACK:
    case VK_ADD:
    case VK_SUBTRACT:
    case VK_MULTIPLY:
        return true;
    case VK_SPACE:
        return CurrentItem() && IsKeyDown(VK_CONTROL);
    default:
        return false;
    }
}

void TreeCtrl::OnKeyDown(UINT key)
{
    if (const std::optional<int> row = RowForKey(key))
        return MoveTo(m_items.ItemAt(std::max(std::min(*row, m_items.RowCount() - 1), 0)));

    const TreeItem current = CurrentItem();
    switch (key)
    {
    case VK_LEFT:
        return m_items.IsExpanded(current) ? Collapse(current) : MoveTo(m_items.Parent(current));
    case VK_RIGHT:
        return m_items.IsExpanded(current) ? MoveTo(m_items.FirstChild(current)) : ExpandAndReveal(current);
    case VK_BACK:
        return MoveTo(m_items.Parent(current));
    case VK_ADD:
        return ExpandAndReveal(current);
    case VK_SUBTRACT:
        return Collapse(current);
    case VK_MULTIPLY:
        return ExpandBranch(current);
    case VK_SPACE:
        // As in the system's lists: Ctrl+Space picks the current item out of the selection, or adds it.
        if (current && IsKeyDown(VK_CONTROL))
            return Select(current, SelectionChange::Toggle);
        return CWnd::OnKeyDown(key);
    default:
        return CWnd::OnKeyDown(key);
    }
}

/// The row that a key moves to, which may be out of range. Paging goes to the edge of the page first.
std::optional<int> TreeCtrl::RowForKey(UINT key)
{
    UpdateLayout();
    const int row = m_items.RowOf(m_current);
    const int step = std::max(RowsPerPage() - 1, 1);
    const int bottomRow = m_topRow + RowsPerPage() - 1;
    const bool inView = row >= m_topRow && row <= bottomRow;
    switch (key)
    {
    case VK_UP:
        return row - 1;
    case VK_DOWN:
        return row + 1;
    case VK_PRIOR:
        return inView && row > m_topRow ? m_topRow : row - step;
    case VK_NEXT:
        return inView && row < bottomRow ? bottomRow : row + step;
    case VK_HOME:
        return 0;
    case VK_END:
        return m_items.RowCount() - 1;
    default:
        return std::nullopt;
    }
}

void TreeCtrl::MoveTo(TreeItem item)
{
    if (!item)
        return;

    const bool control = IsKeyDown(VK_CONTROL);
    EnsureVisible(item);
    // A key at the end of its way moves nothing, and there is no selection for it to narrow down.
    if (item == m_current && m_items.SelectedCount() == 0)
        return;

    if (IsKeyDown(VK_SHIFT))
        Select(item, control ? SelectionChange::AddRange : SelectionChange::ReplaceWithRange);
    else
        Select(item, control ? SelectionChange::Keep : SelectionChange::Replace);
}

/// Goes to the next row that starts with what is being typed. One letter typed over and over steps through its rows.
void TreeCtrl::OnChar(wchar_t character)
{
    constexpr DWORD kTypingPause = 1000;
    constexpr std::wstring_view kCommandCharacters = L" +-*";

    const DWORD now = GetMessageTime();
    if (now - std::exchange(m_typedAt, now) > kTypingPause)
        m_typed.clear();
    if (character < L' ' || (m_typed.empty() && kCommandCharacters.find(character) != std::wstring_view::npos))
        return;
    m_typed += character;

    const bool steps = m_typed.find_first_not_of(character) == std::wstring::npos;
    const std::wstring_view start(m_typed.data(), steps ? 1 : m_typed.size());
    const int firstRow = std::max(m_items.RowOf(m_current) + (steps ? 1 : 0), 0);
    for (int passed = 0; passed < m_items.RowCount(); ++passed)
    {
        const TreeItem item = m_items.ItemAt((firstRow + passed) % m_items.RowCount());
        if (StartsWithIgnoringCase(GetItemText(item, 0), start))
        {
            EnsureVisible(item);
            return Select(item, SelectionChange::Replace);
        }
    }
}

} // namespace widgets
