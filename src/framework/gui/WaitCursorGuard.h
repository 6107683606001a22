#pragma once

#include <winkit/WaitCursor.h>

#include <optional>

/// Shows the wait cursor for the length of a scope, on behalf of a control or window; does nothing without one.
class [[nodiscard]] CWaitCursorGuard
{
public:
    explicit CWaitCursorGuard(const void* target) noexcept
    {
        if (target)
            m_cursor.emplace();
    }

private:
    std::optional<CWaitCursor> m_cursor;
};
