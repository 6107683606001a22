#pragma once

#include "base/Win32.h"

#include <vector>

namespace winkit
{

/// The windows inside a control that the Tab key visits: those with WS_TABSTOP that are shown and enabled, at any
/// depth, in the direction that the Shift key chooses just now.
class TabStops
{
public:
    explicit TabStops(HWND control);

    /// Gives the focus to the first stop; false when there is none.
    bool Enter() const noexcept;
    /// Gives the focus to the stop after the one that is or holds `window`; false when there is none.
    bool StepFrom(HWND window) const noexcept;

private:
    void Collect(HWND parent);

    std::vector<HWND> m_stops;
};

} // namespace winkit
