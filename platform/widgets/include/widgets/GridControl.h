#pragma once

#include <widgets/GridRange.h>
#include <widgets/GridStyle.h>

#include <memory>

namespace widgets
{

class Grid;

/// A part of a cell that can be pressed.
class GridButton
{
public:
    struct State
    {
        bool pressed = false;
        /// The cell is the current cell of a grid that has the focus.
        bool focused = false;
    };

    virtual ~GridButton() = default;

    /// Where the button lies within a cell's interior.
    virtual RECT GetRect(const RECT& interior) const = 0;
    virtual void Draw(HDC dc, const RECT& rect, GridCell cell, State state) = 0;
};

/// Draws cells, and as it stands is the static text cell. One control serves all the cells whose style names it; the
/// grid owns it. Every `style` is composed, and every point and rectangle is in the grid's client coordinates.
class GridControl
{
public:
    explicit GridControl(Grid& grid) : m_grid(grid) {}
    GridControl(const GridControl&) = delete;
    GridControl& operator=(const GridControl&) = delete;
    virtual ~GridControl() = default;

    /// Where the text goes in a cell that takes `rect`.
    virtual RECT GetCellRect(const RECT& rect, const GridStyle& style) const;
    /// The width at which the cell shows its whole text on one line.
    int GetPreferredWidth(const GridStyle& style) const;
    /// Draws text and button; the grid draws background and frame.
    virtual void Draw(HDC dc, const RECT& rect, GridCell cell, const GridStyle& style);

    /// The pointer moved over `cell` with no button held. True when the control has set the grid's cursor.
    virtual bool OnMouseOver(GridCell /*cell*/, POINT /*point*/) { return false; }
    /// The pointer has left `cell` for `point`.
    virtual void OnMouseLeft(GridCell /*cell*/, POINT /*point*/) {}

    bool IsOnButton(GridCell cell, POINT point) const;

protected:
    Grid& GetGrid() const { return m_grid; }
    void SetButton(std::unique_ptr<GridButton> button) { m_button = std::move(button); }

private:
    Grid& m_grid;
    std::unique_ptr<GridButton> m_button;
};

} // namespace widgets
