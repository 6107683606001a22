#pragma once

#include <winkit/Geometry.h>

/// Where the pointer is now, in screen coordinates.
CPoint PointerPosition() noexcept;

/// Whether a pointer that has moved so far with a button down is dragging.
bool IsDragDistance(CSize moved) noexcept;

/// Turns the steps of the mouse wheel, however fine, into whole lines.
class CWheelCounter
{
public:
    /// The lines to scroll down for a WM_MOUSEWHEEL; one notch goes a page at the most.
    int Turn(int delta, int linesPerPage) noexcept;

private:
    /// The part of a line that is left over, in units of `WHEEL_DELTA`.
    int m_rest = 0;
};
