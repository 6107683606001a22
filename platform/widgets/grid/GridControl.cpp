/*
 * Gives the controls their shared cell geometry: the text rectangle, the width a text needs, and
 * the painting and hit test of a button. Painting and hit test both place the button within
 * CellInterior, so a click counts where the button was drawn.
 */
#include <widgets/GridControl.h>

#include <widgets/Grid.h>

namespace widgets
{
namespace
{
constexpr int kTextMargin = 3;
}

RECT GridControl::GetCellRect(const RECT& rect, const GridStyle& style) const
{
    RECT text = CellInterior(rect, style);
    InflateRect(&text, -kTextMargin, 0);
    return text;
}

int GridControl::GetPreferredWidth(const GridStyle& style) const
{
    // What an empty cell lacks for a text rectangle is what the frame, the margins and any button take.
    const RECT text = GetCellRect({}, style);
    // With a frame of 0 on the left and 1 on the right, the margins make left 3 and right -4,
    // which adds 7 to the text's width.
    return m_grid.GetCellFont(style).TextWidth(*style.value) + text.left - text.right;
}

void GridControl::Draw(HDC dc, const RECT& rect, GridCell cell, const GridStyle& style)
{
    DrawCellText(dc, GetCellRect(rect, style), *style.value, style, m_grid.GetCellFont(style));
    if (m_button)
    {
        const GridButton::State state{.pressed = cell == m_grid.GetPressedCell(),
                                      .focused = cell == m_grid.GetCurrentCell() && m_grid.HasFocus()};
        m_button->Draw(dc, m_button->GetRect(CellInterior(rect, style)), cell, state);
    }
}

bool GridControl::IsOnButton(GridCell cell, POINT point) const
{
    if (!m_button)
        return false;
    const RECT button = m_button->GetRect(CellInterior(m_grid.RectOf(cell), m_grid.ComposeStyle(cell)));
    return PtInRect(&button, point);
}

} // namespace widgets
