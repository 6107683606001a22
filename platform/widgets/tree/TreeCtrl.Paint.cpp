#include <widgets/TreeCtrl.h>

#include "ImageStamps.h"

#include <winkit/Font.h>
#include <winkit/Painting.h>

namespace widgets
{
namespace
{

constexpr UINT kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

} // namespace

/// Draws the rows that are in view, and the header.
class TreeCtrl::Painter
{
public:
    Painter(const TreeCtrl& tree, HDC dc)
        : m_tree(tree),
          m_items(tree.m_items),
          m_metrics(tree.m_metrics),
          m_dc(dc),
          m_font(dc, tree.GetFont()),
          m_images(dc, tree.m_images, m_metrics.image),
          m_stateImages(dc, tree.m_stateImages, m_metrics.stateImage),
          m_style(tree.GetStyle()),
          m_hasFocus(tree.HasFocus())
    {
    }

    void Draw(const CRect& area)
    {
        FillSolidRect(m_dc, area, GetSysColor(COLOR_WINDOW));
        for (int row = m_tree.m_topRow; row < m_items.RowCount(); ++row)
        {
            const CRect bounds = m_tree.RowRect(row);
            if (bounds.top >= area.bottom)
                break;
            if (bounds.bottom > area.top)
                DrawRow(m_items.ItemAt(row), bounds);
        }
        DrawHeader(area.right);
    }

private:
    void DrawHeader(int right) const
    {
        const TreeColumns& columns = m_tree.m_columns;
        CRect cell(0, 0, -m_tree.m_columnOffset, m_metrics.headerHeight);
        for (int column = 0; column < columns.Count(); ++column)
        {
            cell.left = std::exchange(cell.right, cell.right + columns.Width(column));
            DrawHeading(cell, columns.Heading(column));
        }
        cell.left = std::exchange(cell.right, right + 2 * GetSystemMetrics(SM_CXEDGE));
        DrawHeading(cell, {});
    }

    void DrawHeading(CRect cell, std::wstring_view text) const
    {
        if (cell.IsEmpty())
            return;
        DrawEdge(m_dc, &cell, EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
        DrawCellText(cell, text, COLOR_BTNTEXT);
    }

    void DrawRow(TreeItem item, const CRect& bounds)
    {
        const TreeColumns& columns = m_tree.m_columns;
        DrawTreeCell(item, CRect(bounds.TopLeft(), CSize(columns.Width(0), bounds.Height())));
        for (int column = 1; column < columns.Count(); ++column)
        {
            const CPoint origin(bounds.left + columns.Left(column), bounds.top);
            const CRect cell(origin, CSize(columns.Width(column), bounds.Height()));
            DrawCellText(cell, m_tree.GetItemText(item, column), COLOR_WINDOWTEXT);
        }
    }

    void DrawTreeCell(TreeItem item, const CRect& bounds)
    {
        const CSavedDC clipped(m_dc, bounds);
        const RowParts parts = m_tree.PartsOf(item, bounds);
        if (!parts.button.IsEmpty() && (m_style & TVS_HASLINES))
            DrawLines(item, parts.button, bounds.left);
        if (!parts.button.IsEmpty() && (m_style & TVS_HASBUTTONS) && m_tree.CanExpand(item))
            DrawButton(parts.button.Center(), m_items.IsExpanded(item));

        const TreeItemLook look = m_tree.LookOf(m_items.Data(item));
        m_stateImages.Draw(look.stateImage, parts.stateIcon);
        m_images.Draw(look.image, parts.icon);
        DrawItemLabel(item, parts.cell);
    }

    /// The item's own elbow, and the lines that pass it on their way to the next siblings of its ancestors.
    void DrawLines(TreeItem item, const CRect& button, int left) const
    {
        const CPoint joint = button.Center();
        const bool isFirstOfAll = item == m_items.FirstChild({});
        DrawLine({joint.x, joint.y, button.right, joint.y + 1});
        DrawLine({joint.x, isFirstOfAll ? joint.y : button.top, joint.x + 1,
                  m_items.NextSibling(item) ? button.bottom : joint.y});

        for (int x = joint.x - m_metrics.indent; x > left; x -= m_metrics.indent)
        {
            item = m_items.Parent(item);
            if (m_items.NextSibling(item))
                DrawLine({x, button.top, x + 1, button.bottom});
        }
    }

    void DrawLine(const CRect& line) const { FillSolidRect(m_dc, line, GetSysColor(COLOR_3DSHADOW)); }

    void DrawButton(CPoint center, bool expanded) const
    {
        const CRect dot(center, CSize(1, 1));
        const int radius = m_metrics.rowHeight / 4;
        FillSolidRect(m_dc, dot.Inflated(radius, radius), GetSysColor(COLOR_3DSHADOW));
        FillSolidRect(m_dc, dot.Inflated(radius - 1, radius - 1), GetSysColor(COLOR_WINDOW));
        FillSolidRect(m_dc, dot.Inflated(radius - 2, 0), GetSysColor(COLOR_WINDOWTEXT));
        if (!expanded)
            FillSolidRect(m_dc, dot.Inflated(0, radius - 2), GetSysColor(COLOR_WINDOWTEXT));
    }

    void DrawItemLabel(TreeItem item, const CRect& cell) const
    {
        const bool selected = m_items.IsSelected(item);
        const bool highlighted = item == m_tree.m_dropTarget || (selected && m_hasFocus);
        const bool shaded = selected && (m_style & TVS_SHOWSELALWAYS);
        const bool framed = item == m_tree.m_current && m_hasFocus;
        const CRect label = highlighted || shaded || framed ? m_tree.LabelRect(item, cell) : cell;

        if (highlighted || shaded)
            FillSolidRect(m_dc, label, highlighted ? GetSysColor(COLOR_HIGHLIGHT) : InactiveSelectionColor());
        DrawCellText(cell, m_tree.GetItemText(item, 0), highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
        if (framed)
            DrawFocusFrame(m_dc, label);
    }

    void DrawCellText(const CRect& cell, std::wstring_view text, int systemColor) const
    {
        const CRect room = cell.Inflated(-kTextMargin, 0);
        if (!text.empty() && !room.IsEmpty())
            DrawLabel(m_dc, text, room, kCellFormat, GetSysColor(systemColor));
    }

    const TreeCtrl& m_tree;
    const TreeModel& m_items;
    const Metrics& m_metrics;
    HDC m_dc;
    CSelectedObject m_font;
    ImageStamps m_images;
    ImageStamps m_stateImages;
    DWORD m_style;
    bool m_hasFocus;
};

void TreeCtrl::OnPaint()
{
    UpdateLayout();
    m_repaintPending = false;

    const CPaintDC target(Handle());
    const CRect area = target.UpdateRect();
    if (area.IsEmpty())
        return;
    const CBufferedDC dc(target, area);
    Painter(*this, dc).Draw(area);
}

CImageList TreeCtrl::CreateDragImage(TreeItem item)
{
    constexpr COLORREF kTransparent = RGB(255, 0, 255);
    if (!m_items.Contains(item))
        return {};

    UpdateLayout();
    const std::wstring_view text = GetItemText(item, 0);
    const CRect icon(0, 0, m_metrics.image.cx, m_metrics.rowHeight);
    const CRect label(icon.right, 0, icon.right + MeasureText(GetFont(), text).cx + 2 * kTextMargin, icon.bottom);
    const CSize size(label.right, label.bottom);

    const CClientDC screen(nullptr);
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen, size.cx, size.cy));
    {
        const UniqueMemoryDC dc(CreateCompatibleDC(screen));
        const CSelectedObject canvas(dc.get(), bitmap.get());
        const CSelectedObject font(dc.get(), GetFont());
        FillSolidRect(dc.get(), icon, kTransparent);
        if (const int index = LookOf(m_items.Data(item)).image; m_images && index >= 0)
            ImageList_Draw(m_images, index, dc.get(), 0, (size.cy - m_metrics.image.cy) / 2, ILD_TRANSPARENT);
        FillSolidRect(dc.get(), label, GetSysColor(COLOR_HIGHLIGHT));
        DrawLabel(dc.get(), text, label.Inflated(-kTextMargin, 0), kCellFormat, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }

    CImageList image(size, ILC_COLOR24 | ILC_MASK, 1, 0);
    image.Add(bitmap.get(), kTransparent);
    return image;
}

} // namespace widgets
