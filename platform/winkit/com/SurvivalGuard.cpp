#include "SurvivalGuard.h"

namespace winkit
{

namespace
{

/// The timer's identifier is the object, and stands for a reference to it.
void CALLBACK ReleaseLater(HWND timerWindow, UINT, UINT_PTR id, DWORD) noexcept
{
    KillTimer(timerWindow, id);
    DestroyWindow(timerWindow);
    Adopt(reinterpret_cast<CCmdTarget*>(id)).reset();
}

} // namespace

SurvivalGuard::~SurvivalGuard()
{
    // COM tells the number of references only as the result of a change.
    m_object->AddRef();
    const bool isLastReference = m_object->Release() == 1;
    if (!isLastReference)
        return;

    const HWND timerWindow =
        CreateWindowExW(0, L"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    // Without a timer the object stays for good, which is the lesser harm.
    SetTimer(timerWindow, reinterpret_cast<UINT_PTR>(m_object.detach()), USER_TIMER_MINIMUM, &ReleaseLater);
}

} // namespace winkit
