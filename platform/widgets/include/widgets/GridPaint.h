#pragma once

#include "base/UniqueHandle.h"

#include <widgets/GridStyle.h>

#include <deque>
#include <string_view>

namespace widgets
{

/// The font of a cell, with its measures on the screen.
class GridFont
{
public:
    explicit GridFont(const LOGFONTW& description);

    const LOGFONTW& Description() const { return m_description; }
    HFONT Handle() const { return m_font.get(); }
    int LineHeight() const { return m_metrics.tmHeight + m_metrics.tmExternalLeading; }
    int MaxCharWidth() const { return m_metrics.tmMaxCharWidth; }
    /// The width of `text` as one line.
    int TextWidth(std::wstring_view text) const;
    /// The height of `text` when its words are wrapped at `width`.
    int WrappedHeight(std::wstring_view text, int width) const;

private:
    LOGFONTW m_description;
    UniqueFont m_font;
    UniqueMemoryDC m_measure;
    TEXTMETRICW m_metrics{};
};

/// Makes each of a grid's few fonts once. References stay valid for the life of the cache.
class GridFontCache
{
public:
    /// `style` must be composed.
    const GridFont& Get(const GridStyle& style);

private:
    std::deque<GridFont> m_fonts;
};

// The parts of a cell. Every `style` must be composed.

/// The pixels that borders, grid lines and the 3D frame take at each side of a cell.
RECT CellFrame(const GridStyle& style);
/// What the frame leaves of a cell.
RECT CellInterior(const RECT& cell, const GridStyle& style);
/// How far below the top a text starts that leaves `spare` pixels of the height free.
int AlignmentOffset(UINT verticalAlignment, int spare);

void DrawCellBackground(HDC dc, const RECT& cell, const GridStyle& style);
/// Grid lines take a cell's right and bottom pixels, where it has no border.
void DrawCellFrame(HDC dc, const RECT& cell, const GridStyle& style, const GridPen& gridLine);
void DrawCellText(HDC dc, RECT rect, std::wstring_view text, const GridStyle& style, const GridFont& font);

} // namespace widgets
