#include "proplist/PropertyList.h"

#include "base/hv/orv/Exception.h"
#include "framework/gui/Color.h"
#include "framework/gui/grid/OrvGridSortCtrl.h"
#include "proplist/PropertyListCells.h"
#include "resources/browser/Ids.h"
#include "resources/proplist/Ids.h"

#include <winkit/Resources.h>

using namespace widgets;

namespace
{

constexpr GridControlId kSortControl = 5001;
constexpr GridControlId kNameControl = 5002;

constexpr int kMinRowHeight = 16;
constexpr int kMinDraggedWidth = 11;
constexpr double kNameLightening = 0.7;
constexpr CSize kSortImageSize{9, 9};
constexpr COLORREF kSortImageMask = RGB(255, 255, 255);

} // namespace

int ShareOf(int total, double share)
{
    constexpr double kRoundingError = 1e-9;
    return static_cast<int>(total * share + kRoundingError);
}

CPropertyList::CPropertyList(IUnknown& owner, IPropertyListEventsClient* client) : m_owner(owner), m_client(client) {}

void CPropertyList::OnGridInitialUpdate()
{
    ToQuoGrid::OnGridInitialUpdate();
    EnableToolTips(true);
    SetRowDragOptions(sharedsource::kDragSingle);
    SetHighlightMode(sharedsource::kHighlightTinted);

    GridParams& params = Params();
    params.selection = kSelectRows | kSelectWithCtrl | kSelectWithShiftClick | kSelectWithShiftKeys;
    params.canMove = {false, false};
    params.isDragSource = true;

    GridStyle& standard = Styles()[kStandardStyle];
    standard.ellipsis = true;
    standard.wordWrap = false;
    standard.verticalScrollBar = true;
}

void CPropertyList::RegisterControls()
{
    ToQuoGrid::RegisterControls();
    RegisterControl(kEditControl, std::make_unique<CORVEditControl>(*this));
}

void CPropertyList::RegisterHeaderControls()
{
    const CImageList images = CImageList::FromBitmapResource(IDB_PROPLIST_SORT, kSortImageSize, kSortImageMask);
    const COrvGridSortCtrl::Layout layout{.margin = kOrvCellIndent, .alignment = COrvGridSortCtrl::Alignment::Right};
    RegisterControl(kSortControl, std::make_unique<COrvGridSortCtrl>(*this, layout, images.Handle(),
                                                                     sharedsource::ButtonImageIndexes{.normal = 0}));
    RegisterControl(kNameControl, std::make_unique<CPropertyListHeaderControl>(*this));
}

void CPropertyList::SetRows(ComPtr<IPropertyAccessor> rows)
{
    EndGesture();
    EndEdit(false);
    ClearSelection();
    m_sort.reset();
    m_rows = std::move(rows);
    if (!m_rows)
        m_focusedAttribute = String();

    if (!SetCurrentCell({kHeaderRow + 1, kValueCol}))
        SetCurrentCell({kHeaderRow, kNameCol});
    Redraw();
}

String CPropertyList::NameOfRow(int row)
{
    const ComPtr<IPropertyAccessor> rows = Rows();
    return rows && row > kHeaderRow && row <= rows->GetCount() ? rows->GetName(row - 1, false) : String();
}

bool CPropertyList::GetStyleRowCol(GridCell cell, GridStyle& style)
{
    if (cell.row > GetRowCount() || cell.col > kValueCol)
        return false;

    const bool isHeader = cell.row == kHeaderRow;
    style.leftBorder = style.rightBorder = GridPen{isHeader ? PS_SOLID : PS_DOT, 1, GetDarkenedButtonFace()};
    style.readOnly = true;
    if (isHeader)
        SetHeaderStyle(cell.col, style);
    else
        SetPropertyStyle(cell, style);
    AddTruncatedTextTip(style, cell);
    return true;
}

void CPropertyList::SetHeaderStyle(int col, GridStyle& style)
{
    style.horizontalAlignment = DT_LEFT;
    style.value.emplace((col == kNameCol ? LoadText(IDS_BROWSER_PROPERTIES) : GetCaption()).view());
    if (col == kValueCol)
        style.control = kEditControl;
    else if (m_rows)
        style.control = kSortControl;
}

void CPropertyList::SetPropertyStyle(GridCell cell, GridStyle& style)
{
    const ComPtr<IPropertyAccessor> rows = Rows();
    if (!rows)
        return;
    if (cell.col == kValueCol)
    {
        style.value.emplace(rows->GetValueText(cell.row - 1).view());
        return;
    }
    style.value.emplace(rows->GetName(cell.row - 1, m_useDisplayNames).view());
    style.control = kNameControl;
    style.interior = GridBrush{LightenColor(GetSysColor(COLOR_BTNFACE), kNameLightening)};
}

String CPropertyList::GetCaption()
{
    try
    {
        const ComPtr<IPropertyAccessor> rows = Rows();
        return rows ? rows->GetObjectCaption() + L" (" + rows->GetTypeCaption(m_useDisplayNames) + L")" : String();
    }
    catch (const hv::orv::Exception&)
    {
        // The object is gone from its store.
        m_rows.reset();
        Invalidate();
        return {};
    }
}

int CPropertyList::GetRowHeight(int)
{
    return CalcMinRowHeight(kMinRowHeight);
}

int CPropertyList::GetColWidth(int col)
{
    if (col > kValueCol)
        return ToQuoGrid::GetColWidth(col);
    return ShareOf(GetClientRect().Width(), col == kNameCol ? m_nameShare : 1 - m_nameShare);
}

void CPropertyList::OnColWidthChanged(int col, ResizeCause cause, int width)
{
    ToQuoGrid::OnColWidthChanged(col, cause, width);
    if (cause != ResizeCause::UserDrag || width < kMinDraggedWidth || col > kValueCol)
        return;

    const double share = static_cast<double>(width) / GetClientRect().Width();
    m_nameShare = col == kNameCol ? share : 1 - share;
    Redraw();
}

void CPropertyList::OnHeaderButtonClicked(GridCell cell)
{
    if (cell.row != kHeaderRow || !m_rows)
        return;

    // A second click on a column turns the direction round; the other column takes the direction as it is.
    const bool ascending = !m_sort || (m_sort->col == cell.col ? !m_sort->ascending : m_sort->ascending);
    m_sort = SortState{cell.col, ascending};
    if (cell.col == kNameCol)
        Rows()->SortByName(ascending, m_useDisplayNames);
    else
        Rows()->SortByValue(ascending);

    // The selected rows hold other properties now.
    ClearSelection();
    Redraw();
}
