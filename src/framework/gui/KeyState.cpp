#include "framework/gui/KeyState.h"

#include <utility>

DWORD GetKeyStateFlags() noexcept
{
    constexpr std::pair<int, DWORD> kFlags[] = {{VK_CONTROL, MK_CONTROL}, {VK_SHIFT, MK_SHIFT},
                                                {VK_MENU, MK_ALT},        {VK_LBUTTON, MK_LBUTTON},
                                                {VK_RBUTTON, MK_RBUTTON}, {VK_MBUTTON, MK_MBUTTON}};
    DWORD flags = 0;
    for (const auto& [key, flag] : kFlags)
    {
        if (GetAsyncKeyState(key) < 0)
            flags |= flag;
    }
    return flags;
}
