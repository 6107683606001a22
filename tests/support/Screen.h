#pragma once

// What the user sees. Pending painting is done first.

#include <winkit/Geometry.h>

#include <vector>

/// The pixels of a window's client area, its children included.
class Picture
{
public:
    explicit Picture(HWND window);

    COLORREF At(CPoint client) const;
    /// How many pixels of `area` have this colour.
    int Count(COLORREF color, const CRect& area) const;
    int Count(COLORREF color) const { return Count(color, {{}, m_size}); }
    /// Whether all of `area` has one colour, as it has when nothing was drawn there.
    bool IsPlain(const CRect& area) const;

    bool operator==(const Picture&) const = default;

private:
    CSize m_size;
    std::vector<DWORD> m_pixels;
};

/// Saves the screen as `name`.png in the folder that the environment variable PORV_PHOTOS names, if it is set.
void Photograph(const wchar_t* name);
