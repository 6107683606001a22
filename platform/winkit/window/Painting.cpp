#include <winkit/Painting.h>

CBufferedDC::CBufferedDC(HDC target, const CRect& area) noexcept : m_target(target), m_area(area)
{
    if (!area.IsEmpty())
        m_bitmap.reset(CreateCompatibleBitmap(target, area.Width(), area.Height()));
    if (m_bitmap)
        m_buffer.reset(CreateCompatibleDC(target));
    if (!m_buffer)
        return;

    SelectObject(m_buffer.get(), m_bitmap.get());
    SelectObject(m_buffer.get(), GetCurrentObject(target, OBJ_FONT));
    SetWindowOrgEx(m_buffer.get(), area.left, area.top, nullptr);
    // Keeps dotted lines and patterns in step with what was painted earlier.
    SetBrushOrgEx(m_buffer.get(), -area.left, -area.top, nullptr);
}

CBufferedDC::~CBufferedDC()
{
    if (m_buffer)
        BitBlt(m_target, m_area.left, m_area.top, m_area.Width(), m_area.Height(), m_buffer.get(), m_area.left,
               m_area.top, SRCCOPY);
}

COLORREF InactiveSelectionColor() noexcept
{
    const COLORREF tint = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF ground = GetSysColor(COLOR_WINDOW);
    const auto mix = [](int ofTint, int ofGround) { return (ofTint + 3 * ofGround) / 4; };
    return RGB(mix(GetRValue(tint), GetRValue(ground)), mix(GetGValue(tint), GetGValue(ground)),
               mix(GetBValue(tint), GetBValue(ground)));
}

void FillSolidRect(HDC dc, const CRect& rect, COLORREF color) noexcept
{
    if (rect.IsEmpty())
        return;
    const COLORREF previous = SetBkColor(dc, color);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SetBkColor(dc, previous);
}

void DrawFocusFrame(HDC dc, const CRect& rect) noexcept
{
    // The frame is drawn by inverting, with a pattern in these two colours.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    DrawFocusRect(dc, &rect);
}

void DrawLabel(HDC dc, std::wstring_view text, CRect rect, UINT format, COLORREF color) noexcept
{
    if (text.empty())
        return;
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(dc, color);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, format);
    SetTextColor(dc, previousColor);
    SetBkMode(dc, previousMode);
}

CSize TextExtent(HDC dc, std::wstring_view text) noexcept
{
    CSize size;
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}
