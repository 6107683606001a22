#pragma once

#include <winkit/WaitCursor.h>

#include <chrono>
#include <string>

namespace widgets
{

class Grid;

inline constexpr wchar_t kSortRowsText[] = L"Sort Rows";

/// The scope of work that may take long. Once it has, the grid names it and the user can cancel it with Esc.
class [[nodiscard]] GridLongOperation
{
public:
    GridLongOperation(Grid& grid, std::wstring name);
    GridLongOperation(const GridLongOperation&) = delete;
    GridLongOperation& operator=(const GridLongOperation&) = delete;
    ~GridLongOperation();

    /// Cheap enough to ask at every step.
    bool IsCanceled();

private:
    Grid& m_grid;
    std::wstring m_name;
    std::chrono::steady_clock::time_point m_lastCheck = std::chrono::steady_clock::now();
    CWaitCursor m_waitCursor;
};

} // namespace widgets
