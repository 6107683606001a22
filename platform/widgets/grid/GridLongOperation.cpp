/*
 * Lets a long loop show its name in the grid and be stopped with Esc. The loop polls IsCanceled,
 * which does its work at most once per interval.
 */
#include <widgets/GridLongOperation.h>

#include <widgets/Grid.h>

namespace widgets
{

GridLongOperation::GridLongOperation(Grid& grid, std::wstring name) : m_grid(grid), m_name(std::move(name)) {}

GridLongOperation::~GridLongOperation()
{
    m_grid.SetStatusText({});
}

bool GridLongOperation::IsCanceled()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastCheck < m_grid.Params().longOperationInterval)
        return false;
    m_lastCheck = now;

    m_grid.SetStatusText(m_name);
    m_grid.UpdateWindow();
    MSG message;
    // Key presses taken before Esc are dropped; other input stays queued.
    while (PeekMessageW(&message, m_grid.Handle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE))
    {
        if (message.wParam == VK_ESCAPE)
            return true;
    }
    return false;
}

} // namespace widgets
