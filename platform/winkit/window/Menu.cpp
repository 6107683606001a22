#include <winkit/Menu.h>

#include <new>

CMenu::CMenu() : m_menu(CreatePopupMenu())
{
    if (!m_menu)
        throw std::bad_alloc();
}

void CMenu::AppendItem(UINT id, const String& text, UINT flags) noexcept
{
    AppendMenuW(Handle(), MF_STRING | flags, id, text.c_str());
}

void CMenu::AppendSeparator(UINT flags) noexcept
{
    AppendMenuW(Handle(), MF_SEPARATOR | flags, 0, nullptr);
}

UINT CMenu::Choose(HWND owner, CPoint screen) const noexcept
{
    return TrackPopupMenu(Handle(), TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, 0, owner, nullptr);
}
