/*
 * Edits a cell with a system drop-down list whose rows may show several tab-separated columns, the
 * first being the cell's value. CreateEditor makes the window, measures the columns and fills the
 * list from the style's choices; GetValue maps the selected index back into those same choices.
 * The system keeps the strings but leaves drawing to DrawChoice, which WindowProc calls for the
 * draw message and which uses the tab stops that MeasureColumns left behind.
 */
#include <widgets/GridComboControl.h>

#include <widgets/Grid.h>
#include <widgets/GridClipboard.h>
#include <winkit/Painting.h>

#include <numeric>

namespace widgets
{
namespace
{

constexpr int kListedChoices = 10;
constexpr int kColumnGap = 12;
constexpr int kTextMargin = 2;

// A choice without a tab comes back whole: "DE\tGermany" gives "DE", and so does "DE".
std::wstring FirstColumn(const std::wstring& choice)
{
    return choice.substr(0, choice.find(L'\t'));
}

} // namespace

bool GridComboControl::CreateEditor(const CRect& rect)
{
    const GridStyle& style = GetCellStyle();
    const GridFont& font = GetGrid().GetCellFont(style);
    CRect withList = rect;
    // The height a combo box is created with includes its dropped list, so the room for that is
    // added below the cell.
    withList.bottom += kListedChoices * font.LineHeight();
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    if (*style.readOnly || !Create({.parent = GetGrid().Handle(), .rect = withList, .id = m_windowId, .style = kStyle}))
        return false;

    SetFont(font.Handle());
    SendMessage(CB_SETITEMHEIGHT, 0, font.LineHeight());
    // Index -1 means the closed selection field, whose height is set apart from that of the list's
    // items.
    SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), font.LineHeight());
    // This call also fills m_tabStops for DrawChoice. The scroll bar takes its room from the list,
    // hence the extra width.
    SendMessage(CB_SETDROPPEDWIDTH, MeasureColumns() + GetSystemMetrics(SM_CXVSCROLL));
    for (const std::wstring& choice : *style.choices)
    {
        // Without CBS_SORT the items keep the order of the choices, so an item's index is also its
        // index in style.choices.
        const LRESULT index = SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice.c_str()));
        // If several choices share the value, the last one ends up selected. If none does, nothing
        // is selected and GetValue returns the cell's old value.
        if (FirstColumn(choice) == *style.value)
            SendMessage(CB_SETCURSEL, index);
    }
    return true;
}

int GridComboControl::MeasureColumns()
{
    const GridFont& font = GetGrid().GetCellFont(GetCellStyle());
    std::vector<int> widths;
    for (const std::wstring& choice : *GetCellStyle().choices)
    {
        for (const std::vector<std::wstring>& columns : SplitTextTable(choice))
        {
            widths.resize(std::max(widths.size(), columns.size()));
            for (size_t column = 0; column < columns.size(); ++column)
                widths[column] = std::max(widths[column], font.TextWidth(columns[column]) + kColumnGap);
        }
    }
    // Turns the column widths into right edges: 40, 60 and 30 become 40, 100 and 130, the last
    // being the total width.
    std::partial_sum(widths.begin(), widths.end(), widths.begin());
    m_tabStops = std::move(widths);
    return m_tabStops.empty() ? 0 : m_tabStops.back();
}

std::wstring GridComboControl::GetValue() const
{
    const LRESULT index = SendMessage(CB_GETCURSEL);
    return index == CB_ERR ? *GetCellStyle().value : FirstColumn(GetCellStyle().choices->at(index));
}

void GridComboControl::DrawChoice(const DRAWITEMSTRUCT& item) const
{
    const bool selected = item.itemState & ODS_SELECTED;
    const CSavedDC saved(item.hDC, item.rcItem);
    FillSolidRect(item.hDC, item.rcItem, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const std::vector<std::wstring>& choices = *GetCellStyle().choices;
    // An empty selection field is drawn with itemID -1, which as an unsigned number fails this
    // test, so only the background appears.
    if (item.itemID >= choices.size())
        return;

    const std::wstring text =
        item.itemState & ODS_COMBOBOXEDIT ? FirstColumn(choices[item.itemID]) : choices[item.itemID];
    const int left = item.rcItem.left + kTextMargin;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // Tabs are counted from the text's own left edge, so stops measured from 0 fit unchanged.
    TabbedTextOutW(item.hDC, left, item.rcItem.top, text.c_str(), static_cast<int>(text.size()),
                   static_cast<int>(m_tabStops.size()), m_tabStops.data(), left);
}

LRESULT GridComboControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != OCM_DRAWITEM)
        return GridEditor::WindowProc(message, wParam, lParam);
    DrawChoice(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return TRUE;
}

void GridComboControl::OnKeyDown(UINT key)
{
    // Enter and Esc close the list first.
    if (SendMessage(CB_GETDROPPEDSTATE))
        Default();
    else
        GridEditor::OnKeyDown(key);
}

} // namespace widgets
