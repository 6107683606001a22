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

void CMenu::AppendSeparator() noexcept
{
    AppendMenuW(Handle(), MF_SEPARATOR, 0, nullptr);
}

void CMenu::AppendSubmenu(CMenu submenu, const String& text, UINT flags) noexcept
{
    // A menu destroys its submenus.
    if (AppendMenuW(Handle(), MF_POPUP | flags, reinterpret_cast<UINT_PTR>(submenu.Handle()), text.c_str()))
        static_cast<void>(submenu.m_menu.detach());
}

UINT CMenu::Choose(HWND owner, CPoint screen, UINT flags) const noexcept
{
    return TrackPopupMenu(Handle(), flags | TPM_RETURNCMD, screen.x, screen.y, 0, owner, nullptr);
}

void CMenu::Track(HWND owner, CPoint screen, UINT flags) const noexcept
{
    if (const UINT command = Choose(owner, screen, flags))
        SendMessageW(owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}
