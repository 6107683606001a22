#include <winkit/Mouse.h>

#include <algorithm>
#include <cstdlib>

CPoint PointerPosition() noexcept
{
    CPoint pointer;
    GetCursorPos(&pointer);
    return pointer;
}

bool IsDragDistance(CSize moved) noexcept
{
    return std::abs(moved.cx) > GetSystemMetrics(SM_CXDRAG) || std::abs(moved.cy) > GetSystemMetrics(SM_CYDRAG);
}

int CWheelCounter::Turn(int delta, int linesPerPage) noexcept
{
    constexpr UINT kUsualLinesPerNotch = 3;
    UINT linesPerNotch = kUsualLinesPerNotch;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &linesPerNotch, 0);

    m_rest -= delta * static_cast<int>(std::min<UINT>(linesPerNotch, linesPerPage));
    const int lines = m_rest / WHEEL_DELTA;
    m_rest %= WHEEL_DELTA;
    return lines;
}
