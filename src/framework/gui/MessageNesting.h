#pragma once

#include "base/ScopeExit.h"

#include <winkit/Wnd.h>

/// Counts how deep a window is in its own messages, so that what a message leaves half done can wait until the window
/// is out of all of them: a list view, for one, takes a row's state away and gives it to another in two steps.
class CMessageNesting
{
public:
    /// Has `handle` take the message, then runs `settle` once this was the outermost message and the window still
    /// lives.
    template <class Handle, class Settle>
    LRESULT Run(const CWnd& window, Handle&& handle, Settle&& settle)
    {
        const CWnd::Watch alive(window);
        LRESULT result = 0;
        {
            ++m_depth;
            const ScopeExit leave([&] {
                if (alive)
                    --m_depth;
            });
            result = handle();
        }
        if (alive && m_depth == 0)
            settle();
        return result;
    }

private:
    int m_depth = 0;
};
