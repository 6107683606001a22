/*
 * Reads list views through control messages and works a filter dialog with clicks and key presses.
 * Rows are found by the text of their first cell: a name becomes an index, the index a screen
 * point, and the dialog's user clicks there. Choosing or filling in a row first makes sure that it
 * is listed, because a list may be in its reduced form. The list handles are looked up once, when
 * the user object is made, so it has to be made while the dialog is open.
 */
#include "browser/query/DialogUser.h"

#include "browser/query/ExpandableListView.h"
#include "main/Text.h"
#include "support/Screen.h"
#include "support/TestWindow.h"

#include <winkit/SplitterWnd.h>

namespace
{

void Append(std::wstring& text, std::wstring_view separator, std::wstring_view item)
{
    // The separator goes only between two pieces that are not empty, so a row with the cells "s",
    // "<>" and "" reads "s <>", with no blank at the end.
    if (!text.empty() && !item.empty())
        text += separator;
    text += item;
}

HWND ListOfPane(HWND dialog, int column)
{
    const HWND splitter = GetDlgItem(FindChildWithText(dialog, L"FilterFrameWnd"), kFirstPaneId);
    return GetDlgItem(GetDlgItem(splitter, CSplitterWnd::IdFromRowCol(0, column)), CExpandableListView::kListId);
}

void Reveal(const SeenList& list, std::wstring_view name)
{
    // The button switches between the long and the short list, so it is pressed only when the name
    // is missing; pressing it otherwise could hide the row.
    for (int row = 0; row < list.Count(); ++row)
    {
        if (list.Text(row) == name)
            return;
    }
    DialogUser::Toggle(list);
}

void TypeTime(std::wstring_view time)
{
    for (const wchar_t character : time)
    {
        // "2024-03-01" types 2024, steps right, types 03, steps right and types 01.
        if (std::iswdigit(character))
            TypeText({&character, 1});
        else
            PressKey(VK_RIGHT);
    }
}

} // namespace

std::wstring SeenList::Text(int row, int column) const
{
    wchar_t text[256]{};
    ListView_GetItemText(m_list, row, column, text, std::size(text));
    return text;
}

std::wstring SeenList::Rows(int columns) const
{
    // The default of INT_MAX is cut down to the columns that the header has.
    columns = std::min(columns, Header_GetItemCount(ListView_GetHeader(m_list)));
    std::wstring rows;
    for (int row = 0; row < Count(); ++row)
    {
        std::wstring cells;
        for (int column = 0; column < columns; ++column)
            Append(cells, L" ", Text(row, column));
        Append(rows, L", ", cells);
    }
    return rows;
}

std::wstring SeenList::Headings() const
{
    std::wstring headings;
    for (int column = 0; column < Header_GetItemCount(ListView_GetHeader(m_list)); ++column)
    {
        wchar_t text[256]{};
        LVCOLUMNW description{.mask = LVCF_TEXT, .pszText = text, .cchTextMax = std::size(text)};
        ListView_GetColumn(m_list, column, &description);
        Append(headings, L", ", text);
    }
    return headings;
}

std::wstring SeenList::SortArrows() const
{
    const HWND header = ListView_GetHeader(m_list);
    std::wstring arrows;
    for (int column = 0; column < Header_GetItemCount(header); ++column)
    {
        HDITEMW item{.mask = HDI_FORMAT};
        Header_GetItem(header, column, &item);
        arrows += item.fmt & HDF_SORTUP     ? (item.fmt & HDF_SORTDOWN ? L'?' : L'^')
                  : item.fmt & HDF_SORTDOWN ? L'v'
                                            : L'-';
    }
    return arrows;
}

std::wstring SeenList::Selected() const
{
    std::wstring names;
    // The search starts after the given row, so -1 lets row 0 be found; the same -1 as a result
    // ends the loop.
    for (int row = -1; (row = ListView_GetNextItem(m_list, row, LVNI_SELECTED)) >= 0;)
        Append(names, L", ", Text(row));
    return names;
}

int SeenList::Row(std::wstring_view name) const
{
    for (int row = 0; row < Count(); ++row)
    {
        if (Text(row) == name)
            return row;
    }
    throw std::runtime_error(testing::PrintToString(std::wstring(name)) + " is not among " +
                             testing::PrintToString(Rows(1)));
}

int SeenList::StateImage(std::wstring_view name) const
{
    // The state image's index is kept in the bits from 12 up, so a state of 0x2000 divided by
    // 0x1000 gives 2.
    return ListView_GetItemState(m_list, Row(name), LVIS_STATEIMAGEMASK) / INDEXTOSTATEIMAGEMASK(1);
}

int SeenList::Image(std::wstring_view name) const
{
    LVITEMW item{.mask = LVIF_IMAGE, .iItem = Row(name)};
    ListView_GetItem(m_list, &item);
    return item.iImage;
}

bool SeenList::ShowsImage(std::wstring_view name) const
{
    const int row = Row(name);
    // The row must be in view, because the answer is read from the pixels drawn there.
    ListView_EnsureVisible(m_list, row, FALSE);
    CRect icon;
    ListView_GetItemRect(m_list, row, &icon, LVIR_ICON);
    return !icon.IsEmpty() && !Picture(m_list).IsPlain(icon);
}

CPoint SeenList::Cell(std::wstring_view name, int column) const
{
    const int row = Row(name);
    ListView_EnsureVisible(m_list, row, FALSE);
    // The message takes its question in the rectangle it fills: the part wanted in `left` and the
    // column in `top`.
    CRect label(LVIR_LABEL, column, 0, 0);
    SendMessageW(m_list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&label));
    return ScreenPoint(m_list, {label.left + 8, label.Center().y});
}

CPoint SeenList::CheckBox(std::wstring_view name) const
{
    // The height comes from Cell, which also scrolls the row into view.
    return {ScreenPoint(m_list, {10, 0}).x, Cell(name).y};
}

CPoint SeenList::Heading(int column) const
{
    const HWND header = ListView_GetHeader(m_list);
    CRect rect;
    Header_GetItemRect(header, column, &rect);
    return ScreenPoint(header, rect.Center());
}

HWND SeenList::Editor() const
{
    // The header is a child of the list too, so it has to be passed over.
    for (HWND child = GetWindow(m_list, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (child != ListView_GetHeader(m_list))
            return child;
    }
    return nullptr;
}

DialogUser::DialogUser(HWND window) : dialog(window), left(ListOfPane(window, 0)), right(ListOfPane(window, 1)) {}

HWND DialogUser::ButtonOf(const SeenList& list)
{
    return GetDlgItem(GetParent(list.Handle()), CExpandableListView::kButtonId);
}

void DialogUser::Choose(std::wstring_view entity) const
{
    Reveal(left, entity);
    Click(left.Cell(entity));
}

void DialogUser::Enter(std::wstring_view attribute, std::wstring_view operatorText, std::wstring_view operand) const
{
    Reveal(right, attribute);
    Click(right.Cell(attribute, kOperator));
    PressKey(VK_HOME);
    // The editor is looked up again after each key, and the search gives up after eight steps
    // down.
    for (int tries = 0; tries < 8 && WindowText(right.Editor()).view() != operatorText; ++tries)
        PressKey(VK_DOWN);

    PressKey(VK_RIGHT);
    if (WindowClassName(right.Editor()) == DATETIMEPICK_CLASSW)
        TypeTime(operand);
    else
    {
        // Emptying the cell first lets an empty operand clear it, as typing nothing would change
        // nothing.
        PressKey(VK_DELETE);
        TypeText(operand);
    }
    PressKey(VK_RETURN);
}

ExpectedDialog ExpectUser(const String& title, std::function<void(const DialogUser&)> use, int button)
{
    // The callback is moved into the closure because the dialog opens only after this function has
    // returned.
    return ExpectedDialog(title, [use = std::move(use), button](HWND dialog) {
        use(DialogUser(dialog));
        if (button != 0)
            ClickItem(dialog, button);
    });
}
