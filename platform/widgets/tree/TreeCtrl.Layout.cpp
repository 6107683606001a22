#include <widgets/TreeCtrl.h>

#include <winkit/Font.h>

#include <algorithm>

namespace widgets
{
namespace
{

void SetScrollBar(HWND window, int bar, int total, int page, int position) noexcept
{
    // A page of 0 would make the system show a bar for an empty window.
    const SCROLLINFO info{.cbSize = sizeof info,
                          .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                          .nMax = page > 0 ? std::max(total - 1, 0) : 0,
                          .nPage = static_cast<UINT>(std::max(page, 1)),
                          .nPos = position};

    // The system draws the bar again even when nothing has changed, which takes longer than painting the rows.
    SCROLLINFO shown{.cbSize = sizeof shown, .fMask = info.fMask};
    const bool known = GetScrollInfo(window, bar, &shown);
    if (!known || shown.nMax != info.nMax || shown.nPage != info.nPage || shown.nPos != info.nPos)
        SetScrollInfo(window, bar, &info, TRUE);
}

} // namespace

void TreeCtrl::OnSize(UINT, CSize)
{
    Repaint();
}

void TreeCtrl::OnSetFont(HFONT)
{
    m_metrics = {};
    Repaint();
}

void TreeCtrl::UpdateLayout()
{
    if (m_metrics.rowHeight == 0)
        Measure();

    // A scroll bar that comes or goes changes the size, which may in turn call for the other one.
    constexpr int kMostPasses = 3;
    for (int pass = 0; pass < kMostPasses && std::exchange(m_layoutStale, false); ++pass)
    {
        if (const int row = m_items.RowOf(m_topItem); row != TreeModel::kNoRow)
            m_topRow = row;
        m_topRow = std::clamp(m_topRow, 0, std::max(m_items.RowCount() - RowsPerPage(), 0));
        m_topItem = m_items.ItemAt(m_topRow);
        if (Handle())
            UpdateScrollBars();
    }
}

void TreeCtrl::Measure()
{
    constexpr int kLeastIndent = 19;
    constexpr int kRowSpacing = 2;
    constexpr int kHeaderSpacing = 6;

    const int textHeight = FontHeight(GetFont());
    m_metrics.image = ImageSize(m_images);
    m_metrics.stateImage = ImageSize(m_stateImages);
    m_metrics.rowHeight = std::max<int>({textHeight, m_metrics.image.cy, m_metrics.stateImage.cy}) + kRowSpacing;
    m_metrics.headerHeight = textHeight + kHeaderSpacing;
    m_metrics.indent = std::max(kLeastIndent, m_metrics.rowHeight);
}

void TreeCtrl::UpdateScrollBars()
{
    SetScrollBar(Handle(), SB_VERT, m_items.RowCount(), RowsPerPage(), m_topRow);

    const int width = GetClientRect().Width();
    m_columnOffset = std::clamp(m_columnOffset, 0, std::max(m_columns.TotalWidth() - width, 0));
    SetScrollBar(Handle(), SB_HORZ, m_columns.TotalWidth(), width, m_columnOffset);
}

int TreeCtrl::RowsPerPage() const noexcept
{
    return std::max((GetClientRect().Height() - m_metrics.headerHeight) / m_metrics.rowHeight, 1);
}

void TreeCtrl::ScrollToRow(int row)
{
    m_topRow = row;
    m_topItem = {};
    Repaint();
    UpdateLayout();
}

void TreeCtrl::ScrollToColumnOffset(int x)
{
    m_columnOffset = x;
    Repaint();
    UpdateLayout();
}

void TreeCtrl::ScrollRowIntoView(int row)
{
    if (row == TreeModel::kNoRow)
        return;

    UpdateLayout();
    const int top = std::clamp(m_topRow, row - RowsPerPage() + 1, row);
    if (top != m_topRow)
        ScrollToRow(top);
}

/// Where a scroll message asks to go, which may be out of range.
int TreeCtrl::ScrolledPosition(int bar, UINT code, int line) const noexcept
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    GetScrollInfo(Handle(), bar, &info);
    const int page = static_cast<int>(info.nPage);
    switch (code)
    {
    case SB_LINEUP:
        return info.nPos - line;
    case SB_LINEDOWN:
        return info.nPos + line;
    case SB_PAGEUP:
        return info.nPos - page;
    case SB_PAGEDOWN:
        return info.nPos + page;
    case SB_TOP:
        return info.nMin;
    case SB_BOTTOM:
        return info.nMax;
    case SB_THUMBTRACK:
        return info.nTrackPos;
    default:
        return info.nPos;
    }
}

void TreeCtrl::OnVScroll(UINT code, HWND)
{
    UpdateLayout();
    ScrollToRow(ScrolledPosition(SB_VERT, code, 1));
}

void TreeCtrl::OnHScroll(UINT code, HWND)
{
    UpdateLayout();
    ScrollToColumnOffset(ScrolledPosition(SB_HORZ, code, m_metrics.indent));
}

void TreeCtrl::OnMouseWheel(UINT, int delta, CPoint)
{
    UpdateLayout();
    ScrollToRow(m_topRow + m_wheel.Turn(delta, RowsPerPage()));
}

CRect TreeCtrl::RowRect(int row) const
{
    const CPoint origin(-m_columnOffset, m_metrics.headerHeight + (row - m_topRow) * m_metrics.rowHeight);
    return {origin, CSize(m_columns.TotalWidth(), m_metrics.rowHeight)};
}

TreeCtrl::RowParts TreeCtrl::PartsOf(TreeItem item, const CRect& row) const
{
    const TreeItemLook look = LookOf(m_items.Data(item));
    const int steps = m_items.Level(item) + (GetStyle() & TVS_LINESATROOT ? 1 : 0);

    int x = row.left + std::max(steps - 1, 0) * m_metrics.indent;
    const auto take = [&](int width) {
        x += width;
        return CRect(x - width, row.top, x, row.bottom);
    };

    constexpr int kIconGap = 2;
    RowParts parts;
    parts.button = take(steps > 0 ? m_metrics.indent : 0);
    parts.stateIcon = take(look.stateImage > 0 ? m_metrics.stateImage.cx : 0);
    parts.icon = take(m_images ? m_metrics.image.cx + kIconGap : 0);
    parts.cell = take(std::max<int>(row.left + m_columns.Width(0) - x, 0));
    return parts;
}

/// The part of the cell in column 0 that the text and its highlight take.
CRect TreeCtrl::LabelRect(TreeItem item, const CRect& cell) const
{
    const int width = MeasureText(GetFont(), GetItemText(item, 0)).cx + 2 * kTextMargin;
    return {cell.TopLeft(), CSize(std::min(width, cell.Width()), cell.Height())};
}

CRect TreeCtrl::GetCellRect(TreeItem item, int column)
{
    const int row = m_items.RowOf(item);
    if (row == TreeModel::kNoRow || column < 0 || column >= m_columns.Count())
        return {};

    UpdateLayout();
    const CRect bounds = RowRect(row);
    if (column == 0)
        return PartsOf(item, bounds).cell;
    return {CPoint(bounds.left + m_columns.Left(column), bounds.top), CSize(m_columns.Width(column), bounds.Height())};
}

CRect TreeCtrl::GetTextRect(TreeItem item, int column)
{
    const CRect cell = GetCellRect(item, column);
    const int width = MeasureText(GetFont(), GetItemText(item, column)).cx;
    return {CPoint(cell.left + kTextMargin, cell.top), CSize(width, cell.Height())};
}

bool TreeCtrl::IsTextCut(TreeItem item, int column)
{
    const CRect room = GetCellRect(item, column).Inflated(-kTextMargin, 0).Intersection(GetClientRect());
    const CRect text = GetTextRect(item, column);
    return text.left < room.left || text.right > room.right;
}

TreeHit TreeCtrl::HitTest(CPoint point)
{
    using Area = TreeHit::Area;

    UpdateLayout();
    if (!GetClientRect().Contains(point))
        return {};

    const int column = m_columns.ColumnAt(point.x + m_columnOffset);
    if (point.y < m_metrics.headerHeight)
    {
        const int divider = m_columns.DividerAt(point.x + m_columnOffset);
        return divider == TreeColumns::kNone ? TreeHit{Area::Header, {}, column} : TreeHit{Area::Divider, {}, divider};
    }

    const int row = m_topRow + (point.y - m_metrics.headerHeight) / m_metrics.rowHeight;
    const TreeItem item = m_items.ItemAt(row);
    if (!item)
        return {};
    if (column != 0)
        return {column == TreeColumns::kNone ? Area::Beside : Area::Label, item, column};

    const RowParts parts = PartsOf(item, RowRect(row));
    Area area = Area::Beside;
    if (parts.button.Contains(point) && (GetStyle() & TVS_HASBUTTONS) && CanExpand(item))
        area = Area::Button;
    else if (parts.stateIcon.Contains(point))
        area = Area::StateIcon;
    else if (parts.icon.Contains(point))
        area = Area::Icon;
    else if (LabelRect(item, parts.cell).Contains(point))
        area = Area::Label;
    return {area, item, column};
}

} // namespace widgets
