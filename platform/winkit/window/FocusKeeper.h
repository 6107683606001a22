#pragma once

#include "base/Win32.h"

namespace winkit
{

/// Gives the focus back after a modal window. Only an owner that is a dialog remembers where it was; any other takes
/// it for itself.
class FocusKeeper
{
public:
    FocusKeeper() noexcept : m_focus(GetFocus()) {}
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

    ~FocusKeeper()
    {
        if (IsWindow(m_focus) && GetAncestor(m_focus, GA_ROOT) == GetActiveWindow())
            SetFocus(m_focus);
    }

private:
    HWND m_focus;
};

} // namespace winkit
