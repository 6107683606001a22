#pragma once

#include <widgets/GridRange.h>
#include <widgets/GridStyle.h>

#include <chrono>

namespace widgets
{

/// What the user may select, and how.
enum SelectionFlags : unsigned
{
    kSelectRows = 0x01,
    kSelectCols = 0x02,
    kSelectTable = 0x04,
    kSelectCells = 0x08,
    kSelectWithCtrl = 0x10,
    kSelectWithShiftClick = 0x20,
    kSelectWithShiftKeys = 0x40,
    kSelectAnything = 0xFF,
};

constexpr unsigned SelectLinesFlag(Axis axis)
{
    return axis == Axis::Rows ? kSelectRows : kSelectCols;
}

enum class ScrollBarMode
{
    Hidden,
    Shown,
    /// Shown while lines lie outside the window.
    Automatic,
    /// The bar's visibility is left to whoever owns the window.
    Unmanaged,
};

struct ScrollBarSetting
{
    ScrollBarMode mode = ScrollBarMode::Automatic;
    /// Scrolls back when the window has grown, or lines have gone, so far that there is room after the last line.
    bool scrollsBack = true;
};

struct GridParams
{
    unsigned selection = kSelectAnything;
    /// Lines from 0 up to this one are headers.
    PerAxis<int> lastHeader;
    /// Selected lines can be moved by dragging their headers.
    PerAxis<bool> canMove{true, true};
    bool canResizeCols = true;

    bool hasScrollBars = true;
    PerAxis<ScrollBarSetting> scrollBars;
    GridPen gridLine{PS_SOLID, 1, SystemColor(COLOR_BTNFACE)};

    /// The grid implements `StartDrag`.
    bool isDragSource = false;
    /// A drag may start from the cells that are already selected.
    bool dragEnabled = false;
    /// Cells copied from a grid are pasted as cells, even while a cell is being edited.
    bool pastesCells = true;

    /// How often a long operation shows that it runs, and looks for the Esc key.
    std::chrono::milliseconds longOperationInterval{250};
};

} // namespace widgets
