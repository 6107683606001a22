#include "browser/query/FilterListCtrl.h"

#include "browser/query/Conditions.h"
#include "browser/query/InPlaceEditors.h"
#include "browser/query/OperandList.h"
#include "resources/query/Ids.h"

#include <winkit/Resources.h>

#include <algorithm>
#include <utility>

namespace
{

/// The drop-down list and the time picker are higher than a row.
constexpr int kTallEditorRise = 4;
/// What the operators and the names keep when the time picker needs room: the drop-down list of the operators still
/// shows "<=" beside its button.
constexpr int kLeastOperatorWidth = 45;
constexpr int kLeastNameWidth = 30;

} // namespace

bool CFilterListCtrl::CreateGrid(const CRect& rect, HWND parent, UINT id)
{
    if (!CreateReport(rect, parent, id))
        return false;
    SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    return true;
}

bool CFilterListCtrl::Create(const CRect& rect, HWND parent, UINT id)
{
    constexpr int kSpareWidth = 10;
    constexpr int kLeastWidth = 60;
    if (!CreateGrid(rect, parent, id))
        return false;

    m_keepCreatedColumns = true;
    const int width = std::max(rect.Width() / 3 - kSpareWidth, kLeastWidth);
    InsertColumn(eAttributeColumn, LoadText(IDS_QUERY_ATTRIBUTE_COLUMN), width);
    InsertColumn(eOperatorColumn, LoadText(IDS_QUERY_OPERATOR_COLUMN), width);
    InsertColumn(eOperandColumn, LoadText(IDS_QUERY_OPERAND_COLUMN), width);
    return true;
}

void CFilterListCtrl::FitColumns(int width)
{
    // The view places the list under its button just after creating it; that leaves the columns as they were made.
    if (std::exchange(m_keepCreatedColumns, false))
        return;
    const int half = std::max(width - GetColumnWidth(eOperatorColumn), 0) / 2;
    SetColumnWidth(eAttributeColumn, half);
    SetColumnWidth(eOperandColumn, half);
}

void CFilterListCtrl::Toggle()
{
    if (Callback())
        Callback()->ToggleAllAttributes();
}

bool CFilterListCtrl::IsExpanded() const
{
    return Callback() && Callback()->IsShowingAllAttributes();
}

void CFilterListCtrl::CreateEditor(int row, int column, const CRect& area)
{
    if (column == eAttributeColumn)
        return;

    // The keys move on from the selected row.
    SelectOnly(row);
    if (column == eOperatorColumn)
        EditOperator(row, area);
    else if (IsTimeCell(row, column))
        EditTime(row, area);
    else
        CExpandableListCtrl::CreateEditor(row, column, area);
}

void CFilterListCtrl::EditOperator(int row, const CRect& area)
{
    constexpr UINT kComboId = 6;
    constexpr int kDroppedRows = 8;
    const CRect rect(area.left, area.top - kTallEditorRise, area.right, area.bottom + kDroppedRows * area.Height());
    const String text = GetItemText(row, eOperatorColumn);
    StartEditor(std::make_unique<CInPlaceCombo>(row, eOperatorColumn, text, OfferedOperators()), rect,
                WS_VSCROLL | CBS_DROPDOWNLIST, kComboId);
}

/// The picker holds one time: the ends of a range, or several times, are edited as text.
bool CFilterListCtrl::IsTimeCell(int row, int column) const
{
    if (column != eOperandColumn || HIWORD(GetItemData(row)) != eTypeTime)
        return false;
    const std::optional<std::vector<String>> times = SplitOperands(GetItemText(row, column));
    return times && times->size() == 1;
}

/// The picker does not scroll its fields, so a cell too narrow for them is widened at the cost of the operators, whose
/// texts are short, and then of the names. The columns still fill the list, and no scroll bar comes, whose resize would
/// fit the columns anew and end the edit.
void CFilterListCtrl::MakeRoomForEditor(int row, int column)
{
    struct Donor
    {
        Column column;
        int least;
    };
    constexpr Donor kDonors[] = {{eOperatorColumn, kLeastOperatorWidth}, {eAttributeColumn, kLeastNameWidth}};
    if (!IsTimeCell(row, column))
        return;

    const int needed = CInPlaceDateTime::GetRequiredSize(GetFont()).cx + kEditorLeftMargin + kEditorRightMargin;
    for (const Donor& donor : kDonors)
    {
        const int width = GetColumnWidth(donor.column);
        const int taken = std::min(needed - GetColumnWidth(eOperandColumn), width - donor.least);
        if (taken <= 0)
            continue;
        SetColumnWidth(donor.column, width - taken);
        SetColumnWidth(eOperandColumn, GetColumnWidth(eOperandColumn) + taken);
    }
}

void CFilterListCtrl::EditTime(int row, const CRect& area)
{
    const CSize required = CInPlaceDateTime::GetRequiredSize(GetFont());
    const LONG top = area.top - kTallEditorRise;
    const CRect rect(area.left, top, area.right, std::max(area.bottom, top + required.cy));
    const String text = GetItemText(row, eOperandColumn);
    StartEditor(std::make_unique<CInPlaceDateTime>(row, eOperandColumn, text), rect, WS_TABSTOP);
}

void CFilterListCtrl::OnEndLabelEdit(int row, int column, const wchar_t* text)
{
    CExpandableListCtrl::OnEndLabelEdit(row, column, text);
    if (Callback())
        Callback()->CriteriaChanged(row);
}

bool CFilterAttribCtrl::Create(const CRect& rect, HWND parent, UINT id)
{
    return CreateGrid(rect, parent, id) &&
           InsertColumn(eAttributeColumn, LoadText(IDS_QUERY_ATTRIBUTE_COLUMN), rect.Width()) >= 0;
}

void CFilterAttribCtrl::OnKeyDown(UINT key)
{
    if (const int row = GetFirstSelected(); row >= 0 && Callback())
        Callback()->OnListKey(key, row);
    Default();
}

bool CFilterAttribCtrl::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    if (header.code != NM_CLICK)
        return CFilterListCtrl::OnReflectedNotify(header, result);
    if (Callback())
        Callback()->OnListClick(HitTestEx(reinterpret_cast<NMITEMACTIVATE&>(header).ptAction));
    return true;
}
