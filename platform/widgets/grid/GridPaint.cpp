/*
 * Measures text and paints a cell's background, frame and text. GridFontCache supplies the fonts,
 * and CellFrame tells how much room the borders take. Measuring and painting share kWrapFormat,
 * CellFrame and AlignmentOffset, so computed sizes match what is drawn. Styles must be composed
 * beforehand, since their optional attributes are read without a check.
 */
#include <widgets/GridPaint.h>

#include <winkit/Painting.h>

#include <algorithm>
#include <cstring>

namespace widgets
{
namespace
{

constexpr UINT kWrapFormat = DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;

// What follows the terminating null of a face name may differ between equal fonts, so only the
// fields before the name are compared as raw memory.
bool IsSameFont(const LOGFONTW& a, const LOGFONTW& b)
{
    return std::memcmp(&a, &b, offsetof(LOGFONTW, lfFaceName)) == 0 &&
           std::wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

/// A `PS_DOT` pen draws dashes, so dotted lines are filled with a chequered brush instead.
void FillDotted(HDC dc, const RECT& rect, COLORREF dots, COLORREF gaps)
{
    static constexpr WORD kChequers[] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    static const UniqueBitmap pattern(CreateBitmap(8, 8, 1, 1, kChequers));
    static const UniqueBrush brush(CreatePatternBrush(pattern.get()));
    // A monochrome pattern brush takes its two colours from the device context, so one shared
    // brush serves all colours. Both settings remain changed afterwards.
    SetTextColor(dc, ResolveColor(dots));
    SetBkColor(dc, ResolveColor(gaps));
    FillRect(dc, &rect, brush.get());
}

void DrawLine(HDC dc, const RECT& rect, const GridPen& pen, COLORREF background)
{
    if (pen.style == PS_DOT)
        FillDotted(dc, rect, pen.color, background);
    else if (pen.style != PS_NULL)
        FillSolidRect(dc, rect, ResolveColor(pen.color));
}

} // namespace

GridFont::GridFont(const LOGFONTW& description)
    : m_description(description), m_font(CreateFontIndirectW(&description)), m_measure(CreateCompatibleDC(nullptr))
{
    // The font stays selected here, so later measuring needs no window's device context.
    SelectObject(m_measure.get(), m_font.get());
    GetTextMetricsW(m_measure.get(), &m_metrics);
}

int GridFont::TextWidth(std::wstring_view text) const
{
    return TextExtent(m_measure.get(), text).cx;
}

int GridFont::WrappedHeight(std::wstring_view text, int width) const
{
    RECT rect{0, 0, width, 0};
    DrawTextW(m_measure.get(), text.data(), static_cast<int>(text.size()), &rect, kWrapFormat | DT_CALCRECT);
    // An empty text still counts as one line.
    return std::max<int>(rect.bottom, LineHeight());
}

const GridFont& GridFontCache::Get(const GridStyle& style)
{
    LOGFONTW description = *style.font;
    // FW_DONTCARE leaves the weight to the font itself. Any other weight is put in before the
    // lookup, so a bold variant gets an entry of its own.
    if (*style.fontWeight != FW_DONTCARE)
        description.lfWeight = *style.fontWeight;

    const auto matches = [&](const GridFont& font) { return IsSameFont(font.Description(), description); };
    const auto known = std::ranges::find_if(m_fonts, matches);
    return known != m_fonts.end() ? *known : m_fonts.emplace_back(description);
}

// The result holds four thicknesses, not a position. Right and bottom count at least the grid
// line, which DrawCellFrame draws where a border is missing: a raised cell without a right border
// has 1 + 1 = 2 there, and with one of width 3 it has 4.
RECT CellFrame(const GridStyle& style)
{
    constexpr int kGridLine = 1;
    const int raised = *style.raised ? 1 : 0;
    return {style.leftBorder->Thickness() + raised, style.topBorder->Thickness() + raised,
            std::max(style.rightBorder->Thickness(), kGridLine) + raised,
            std::max(style.bottomBorder->Thickness(), kGridLine) + raised};
}

RECT CellInterior(const RECT& cell, const GridStyle& style)
{
    const RECT frame = CellFrame(style);
    return {cell.left + frame.left, cell.top + frame.top, cell.right - frame.right, cell.bottom - frame.bottom};
}

int AlignmentOffset(UINT verticalAlignment, int spare)
{
    // Text that is too tall starts at the top, so that its beginning stays visible. Of 10 spare
    // pixels, DT_VCENTER puts 5 above the text and DT_BOTTOM all 10.
    if (spare <= 0 || verticalAlignment == DT_TOP)
        return 0;
    return verticalAlignment == DT_VCENTER ? spare / 2 : spare;
}

void DrawCellBackground(HDC dc, const RECT& cell, const GridStyle& style)
{
    FillSolidRect(dc, cell, ResolveColor(style.interior->color));
    if (!style.interior->hatched)
        return;
    const UniqueBrush hatch(CreateHatchBrush(HS_BDIAGONAL, GetSysColor(COLOR_BTNSHADOW)));
    // Transparent mode keeps the fill from above visible between the hatch lines.
    SetBkMode(dc, TRANSPARENT);
    FillRect(dc, &cell, hatch.get());
}

void DrawCellFrame(HDC dc, const RECT& cell, const GridStyle& style, const GridPen& gridLine)
{
    if (*style.raised)
    {
        RECT frame = CellInterior(cell, style);
        // Growing the interior by 1 gives the ring that CellFrame reserves for the raised edge,
        // inside the borders.
        InflateRect(&frame, 1, 1);
        DrawEdge(dc, &frame, BDR_RAISEDINNER, BF_RECT);
    }

    const GridPen& left = *style.leftBorder;
    const GridPen& top = *style.topBorder;
    // Only right and bottom fall back to the grid line; at the left and top, the neighbouring
    // cell's line already separates the two.
    const GridPen& right = style.rightBorder->Thickness() ? *style.rightBorder : gridLine;
    const GridPen& bottom = style.bottomBorder->Thickness() ? *style.bottomBorder : gridLine;
    const COLORREF background = style.interior->color;
    // Later lines cover earlier ones where they meet, so the corners belong to the left and right
    // borders.
    DrawLine(dc, {cell.left, cell.top, cell.right, cell.top + top.Thickness()}, top, background);
    DrawLine(dc, {cell.left, cell.bottom - bottom.Thickness(), cell.right, cell.bottom}, bottom, background);
    DrawLine(dc, {cell.left, cell.top, cell.left + left.Thickness(), cell.bottom}, left, background);
    DrawLine(dc, {cell.right - right.Thickness(), cell.top, cell.right, cell.bottom}, right, background);
}

void DrawCellText(HDC dc, RECT rect, std::wstring_view text, const GridStyle& style, const GridFont& font)
{
    // Text and rectangle can both be empty, for instance in a cell narrower than its frame and
    // margins.
    if (text.empty() || IsRectEmpty(&rect))
        return;

    UINT format = *style.horizontalAlignment | (*style.ellipsis ? DT_END_ELLIPSIS : 0);
    if (*style.wordWrap)
    {
        // `DrawText` aligns only single lines vertically.
        const int spare = rect.bottom - rect.top - font.WrappedHeight(text, rect.right - rect.left);
        rect.top += AlignmentOffset(*style.verticalAlignment, spare);
        format |= kWrapFormat;
    }
    else
        format |= DT_SINGLELINE | DT_NOPREFIX | *style.verticalAlignment;

    const CSelectedObject selectedFont(dc, font.Handle());
    DrawLabel(dc, text, rect, format, ResolveColor(*style.textColor));
}

} // namespace widgets
