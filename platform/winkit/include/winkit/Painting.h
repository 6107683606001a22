#pragma once

// Device contexts that give themselves back. Each converts to `HDC`, for the system's drawing functions.

#include "base/UniqueHandle.h"

#include <winkit/Geometry.h>

#include <string_view>

/// The device context of a WM_PAINT.
class CPaintDC
{
public:
    explicit CPaintDC(HWND window) noexcept : m_window(window) { BeginPaint(window, &m_paint); }
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;
    ~CPaintDC() { EndPaint(m_window, &m_paint); }

    operator HDC() const noexcept { return m_paint.hdc; }
    CRect UpdateRect() const noexcept { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

/// The device context of a window's client area; of the screen for a null window.
class CClientDC
{
public:
    explicit CClientDC(HWND window) noexcept : m_window(window), m_dc(GetDC(window)) {}
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;
    ~CClientDC() { ReleaseDC(m_window, m_dc); }

    operator HDC() const noexcept { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

/// Collects the drawing of `area`, in the target's coordinates, and copies it there in one go when it is destroyed, so
/// that nothing flickers. All of the area must be painted. Short of memory it draws straight on the target.
class CBufferedDC
{
public:
    CBufferedDC(HDC target, const CRect& area) noexcept;
    CBufferedDC(const CBufferedDC&) = delete;
    CBufferedDC& operator=(const CBufferedDC&) = delete;
    ~CBufferedDC();

    operator HDC() const noexcept { return m_buffer ? m_buffer.get() : m_target; }

private:
    HDC m_target;
    CRect m_area;
    UniqueBitmap m_bitmap; // Outlives the context that it is selected into.
    UniqueMemoryDC m_buffer;
};

/// Selects a font, pen, brush or bitmap for the length of a scope.
class [[nodiscard]] CSelectedObject
{
public:
    CSelectedObject(HDC dc, HGDIOBJ object) noexcept : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    CSelectedObject(const CSelectedObject&) = delete;
    CSelectedObject& operator=(const CSelectedObject&) = delete;
    ~CSelectedObject() { SelectObject(m_dc, m_previous); }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

/// Undoes, at the end of a scope, every change of colours, objects and clipping.
class [[nodiscard]] CSavedDC
{
public:
    explicit CSavedDC(HDC dc) noexcept : m_dc(dc), m_state(SaveDC(dc)) {}
    /// Also confines drawing to `clip` until then.
    CSavedDC(HDC dc, const CRect& clip) noexcept : CSavedDC(dc)
    {
        IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    }
    CSavedDC(const CSavedDC&) = delete;
    CSavedDC& operator=(const CSavedDC&) = delete;
    ~CSavedDC() { RestoreDC(m_dc, m_state); }

private:
    HDC m_dc;
    int m_state;
};

/// Behind the selection of a window without the focus. The colour of buttons would hardly show in light colour schemes.
COLORREF InactiveSelectionColor() noexcept;

void FillSolidRect(HDC dc, const CRect& rect, COLORREF color) noexcept;
/// The dotted frame around what has the focus. Changes the colours of `dc`.
void DrawFocusFrame(HDC dc, const CRect& rect) noexcept;
/// Draws in the selected font without a background; `format` holds DT_ flags.
void DrawLabel(HDC dc, std::wstring_view text, CRect rect, UINT format, COLORREF color) noexcept;
/// The size of one line in the selected font.
CSize TextExtent(HDC dc, std::wstring_view text) noexcept;
