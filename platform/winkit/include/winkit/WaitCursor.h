#pragma once

#include "base/Win32.h"

/// Shows the hourglass for the length of a scope. Scopes may nest.
class [[nodiscard]] CWaitCursor
{
public:
    CWaitCursor() noexcept : m_previous(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor() { SetCursor(m_previous); }

private:
    HCURSOR m_previous;
};
