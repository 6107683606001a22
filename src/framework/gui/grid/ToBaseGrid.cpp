#include "framework/gui/grid/ToBaseGrid.h"

#include "base/ScopeExit.h"
#include "framework/gui/grid/SortKeys.h"
#include "framework/gui/grid/ToBaseGridEditCtrl.h"
#include "framework/gui/grid/ToTabbedComboBox.h"

#include <widgets/GridLongOperation.h>

#include <charconv>
#include <cmath>
#include <string_view>

namespace sharedsource
{

using namespace widgets;

void ToBaseGrid::OnGridInitialUpdate()
{
    Grid::OnGridInitialUpdate();
    RegisterControls();
    RegisterExtraControls();
}

void ToBaseGrid::RegisterControls()
{
    RegisterControl(kEditControl, std::make_unique<ToBaseGridEditCtrl>(*this));
    RegisterControl(kTabbedComboControl, std::make_unique<ToTabbedComboBox>(*this, kTabbedComboControl));
}

LRESULT ToBaseGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (GridToolTip* const toolTip = GetToolTip())
        toolTip->Relay(message, wParam, lParam);
    return Grid::WindowProc(message, wParam, lParam);
}

bool ToBaseGrid::IsLastVisibleCol(int col)
{
    int last = GetColCount();
    while (last > col && GetColWidth(last) <= 0)
        --last;
    return last <= col && GetColWidth(col) > 0;
}

GridCell ToBaseGrid::RowColFromPoint(CPoint point)
{
    return point.x < 0 || point.y < 0 ? GridCell() : Layout().CellAt(point);
}

int ToBaseGrid::CalcMinRowHeight(int height)
{
    const int defaultHeight = GetDefaultRowHeight();
    if (!m_minRowHeight || m_minRowHeightKey != defaultHeight)
    {
        m_minRowHeightKey = defaultHeight;
        if (GetRowCount() > 0)
        {
            // Set first, for a derived grid that lays out cells to find their styles.
            m_minRowHeight = height;
            const RECT frame = CellFrame(ComposeStyle({1, 0}));
            m_minRowHeight = height + frame.top + frame.bottom;
        }
    }
    return std::max(defaultHeight, m_minRowHeight.value_or(0));
}

bool ToBaseGrid::GetSelectionWithHeaders(GridRangeList* out)
{
    if (!IsInitialized())
        return false;

    const GridLayout layout = Layout();
    const GridRange visible{{layout.rows.VisibleDataLines(), layout.cols.VisibleDataLines()}};
    GridRangeList parts;
    for (const GridRange& range : GetSelection())
    {
        const GridRange clipped = range.Intersect(visible);
        parts.Add(clipped);
        for (const Axis axis : kAxes)
        {
            const Axis across = Across(axis);
            if (clipped.IsEmpty() || !range.IsLines(axis) || !Allows(SelectLinesFlag(axis)) ||
                layout[across].HeaderSize() == 0)
                continue;
            GridRange headers = clipped;
            headers[across] = {0, Params().lastHeader[across]};
            parts.Add(headers);
        }
    }

    if (out)
        std::ranges::for_each(parts, [&](const GridRange& part) { out->Add(part); });
    return !parts.IsEmpty();
}

bool ToBaseGrid::HasRowOrColumnSelection()
{
    return std::ranges::any_of(kAxes, [&](Axis axis) { return !GetSelection().WholeLines(axis).IsEmpty(); });
}

void ToBaseGrid::RedrawSelectionWithHeaders()
{
    GridRangeList parts;
    GetSelectionWithHeaders(&parts);
    for (const GridRange& part : parts)
        Invalidate(part);
}

bool ToBaseGrid::CanSelect(const GridRange* range, bool dragging, bool byKeyboard)
{
    if (!Grid::CanSelect(range, dragging, byKeyboard))
        return false;
    if (!range || dragging || !byKeyboard || range->GetKind() == GridRange::Kind::Table)
        return true;
    return Allows(FlagNeededFor(*range));
}

unsigned ToBaseGrid::FlagNeededFor(const GridRange& range)
{
    for (const Axis axis : kAxes)
    {
        if (range.IsLines(axis))
            return SelectLinesFlag(axis);
    }
    if (!range.IsEmpty())
        return kSelectCells;

    const GridCell current = GetCurrentCell();
    if (current == GridCell{0, 0})
        return kSelectTable;
    if (IsHeaderLine(Axis::Cols, current.col))
        return kSelectRows;
    return IsHeaderLine(Axis::Rows, current.row) ? kSelectCols : kSelectCells;
}

namespace
{

/// Whether a decimal number that lies outside the range of a double is too large rather than too close to 0, that is
/// whether its first significant digit stands for a power of ten of 0 or more. `number` has no sign and is not 0.
bool IsBeyondOne(std::string_view number)
{
    const std::size_t e = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    const auto lead =
        first < point ? static_cast<long long>(point - first - 1) : -static_cast<long long>(first - point);

    std::string_view exponent = number.substr(std::min(e + 1, number.size()));
    if (exponent.starts_with('+'))
        exponent.remove_prefix(1);
    long long power = 0;
    const auto parsed = std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    if (parsed.ec == std::errc::result_out_of_range)
        return !exponent.starts_with('-');
    return power >= -lead;
}

} // namespace

double ToBaseGrid::ParseNumber(const wchar_t* text)
{
    // `wcstod` would follow the locale that the host has set for the C library.
    std::string ascii;
    for (text += std::wcsspn(text, L" \t\r\n+"); *text > 0 && *text <= CHAR_MAX; ++text)
        ascii += static_cast<char>(*text);
    double number = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), number);
    if (error == std::errc::result_out_of_range)
    {
        // As `wcstod` does, a number past the range becomes an infinity, and one too close to 0 becomes 0.
        const bool negative = ascii.front() == '-';
        const double magnitude = IsBeyondOne({ascii.data() + negative, end}) ? HUGE_VAL : 0.0;
        number = negative ? -magnitude : magnitude;
    }
    return number;
}

bool ToBaseGrid::SortRows(const GridRange& range, std::vector<SortKey> keys)
{
    if (GetRowCount() < 2)
        return false;

    EndEdit(true);
    GridLongOperation operation(*this, kSortRowsText);
    const GridSpan rows = DataCells(range).rows;
    std::vector<SortEntry> entries;
    for (int row = rows.first; row <= rows.last; ++row)
    {
        if (operation.IsCanceled())
            return false;
        SortEntry& entry = entries.emplace_back(SortEntry{row, {}});
        for (const SortKey& key : keys)
            entry.values.push_back({.text = GetSortText({row, key.col})});
    }

    PrepareSortKeys(keys, entries, [this](const wchar_t* text) { return ParseNumber(text); });
    return ApplySort(std::move(entries), keys);
}

bool ToBaseGrid::NeedsScrollBar(int bar)
{
    return (bar == SB_VERT && HasLinesOutside(Axis::Rows)) || (bar == SB_HORZ && HasLinesOutside(Axis::Cols));
}

bool ToBaseGrid::HasLinesOutside(Axis axis)
{
    const GridAxis lines = Layout()[axis];
    return lines.ScrollPosition() > lines.FirstDataLine() || !lines.RestFits();
}

void ToBaseGrid::UpdateScrollBars(bool onlyIfCountsChanged)
{
    if (m_updatingScrollBars)
        return;
    if (IsUpdateLocked() || !IsInitialized() || !IsWindowVisible())
    {
        m_scrollBarCounts.reset();
        return;
    }
    const PerAxis<int> counts{GetRowCount(), GetColCount()};
    if (onlyIfCountsChanged && m_scrollBarCounts == counts)
        return;

    // A bar that comes or goes changes the room that the other axis has, and that in turn may bring the other bar.
    const ScopedValue updating(m_updatingScrollBars, true);
    UpdateScrollBar(Axis::Rows);
    if (UpdateScrollBar(Axis::Cols) && UpdateScrollBar(Axis::Rows))
        UpdateScrollBar(Axis::Cols);
    m_scrollBarCounts = counts;
}

bool ToBaseGrid::UpdateScrollBar(Axis axis)
{
    const ScrollBarSetting setting = Params().scrollBars[axis];
    const ScrollBarMode mode = Params().hasScrollBars ? setting.mode : ScrollBarMode::Hidden;
    if (setting.scrollsBack)
        ScrollTo(axis, Layout()[axis].ScrollPosition());

    const bool wasShown = IsScrollBarShown(axis);
    const bool show = mode == ScrollBarMode::Shown || (mode == ScrollBarMode::Unmanaged && wasShown) ||
                      (mode == ScrollBarMode::Automatic && NeedsScrollBar(axis == Axis::Rows ? SB_VERT : SB_HORZ));
    if (show != wasShown)
        ShowScrollBar(axis, show);
    if (mode != ScrollBarMode::Hidden)
        SetScrollBarRange(axis, Layout()[axis]);
    return show != wasShown;
}

} // namespace sharedsource
