#pragma once

#include "base/UniqueHandle.h"
#include "base/hv/qar/StringBase.h"

#include <winkit/Geometry.h>

/// Owns a popup menu.
class CMenu
{
public:
    /// An empty menu; throws `std::bad_alloc` when it cannot be made.
    CMenu();

    HMENU Handle() const noexcept { return m_menu.get(); }

    /// `flags` holds MF_GRAYED, MF_CHECKED and their like.
    void AppendItem(UINT id, const String& text, UINT flags = 0) noexcept;
    void AppendSeparator(UINT flags = 0) noexcept;

    /// Shows the menu and returns the chosen command, 0 for none.
    UINT Choose(HWND owner, CPoint screen) const noexcept;

private:
    UniqueMenu m_menu;
};
