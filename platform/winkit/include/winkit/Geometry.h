#pragma once

// Points, sizes and rectangles that start out as zero and can be passed wherever the system's own are.

#include "base/Win32.h"

struct CSize : SIZE
{
    constexpr CSize() noexcept : SIZE{} {}
    constexpr CSize(LONG width, LONG height) noexcept : SIZE{width, height} {}
    constexpr CSize(SIZE size) noexcept : SIZE(size) {}

    friend constexpr bool operator==(CSize a, CSize b) noexcept { return a.cx == b.cx && a.cy == b.cy; }
    friend constexpr CSize operator+(CSize a, CSize b) noexcept { return {a.cx + b.cx, a.cy + b.cy}; }
    friend constexpr CSize operator-(CSize a, CSize b) noexcept { return {a.cx - b.cx, a.cy - b.cy}; }
};

struct CPoint : POINT
{
    constexpr CPoint() noexcept : POINT{} {}
    constexpr CPoint(LONG left, LONG top) noexcept : POINT{left, top} {}
    constexpr CPoint(POINT point) noexcept : POINT(point) {}

    /// The point of a mouse message; its coordinates are signed.
    static constexpr CPoint FromLParam(LPARAM packed) noexcept
    {
        return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
    }
    constexpr LPARAM ToLParam() const noexcept { return MAKELPARAM(x, y); }

    friend constexpr bool operator==(CPoint a, CPoint b) noexcept { return a.x == b.x && a.y == b.y; }
    friend constexpr CPoint operator+(CPoint point, CSize by) noexcept { return {point.x + by.cx, point.y + by.cy}; }
    friend constexpr CPoint operator-(CPoint point, CSize by) noexcept { return {point.x - by.cx, point.y - by.cy}; }
    friend constexpr CSize operator-(CPoint a, CPoint b) noexcept { return {a.x - b.x, a.y - b.y}; }
};

/// The right and bottom edges lie outside the rectangle.
struct CRect : RECT
{
    constexpr CRect() noexcept : RECT{} {}
    constexpr CRect(LONG x1, LONG y1, LONG x2, LONG y2) noexcept : RECT{x1, y1, x2, y2} {}
    constexpr CRect(const RECT& rect) noexcept : RECT(rect) {}
    constexpr CRect(CPoint origin, CSize size) noexcept
        : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy}
    {
    }

    constexpr int Width() const noexcept { return right - left; }
    constexpr int Height() const noexcept { return bottom - top; }
    constexpr CSize Size() const noexcept { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const noexcept { return {left, top}; }
    constexpr CPoint BottomRight() const noexcept { return {right, bottom}; }
    constexpr CPoint Center() const noexcept { return {left + Width() / 2, top + Height() / 2}; }
    constexpr bool IsEmpty() const noexcept { return right <= left || bottom <= top; }

    constexpr bool Contains(CPoint point) const noexcept
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    [[nodiscard]] constexpr CRect Offset(int dx, int dy) const noexcept
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }

    /// Moves every edge outward, or inward for negative amounts.
    [[nodiscard]] constexpr CRect Inflated(int dx, int dy) const noexcept
    {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }

    [[nodiscard]] CRect Intersection(const RECT& other) const noexcept
    {
        CRect common;
        IntersectRect(&common, this, &other);
        return common;
    }

    friend constexpr bool operator==(const CRect& a, const CRect& b) noexcept
    {
        return a.TopLeft() == b.TopLeft() && a.BottomRight() == b.BottomRight();
    }
};
