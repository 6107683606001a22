#include "support/Pump.h"

#include "base/Guard.h"

#include <gtest/gtest.h>
#include <winkit/Wnd.h>

#include <map>

namespace
{

constexpr UINT kPollMs = 10;

std::map<UINT_PTR, std::function<void()>> g_idleActions;

void CALLBACK RunIdleAction(HWND, UINT, UINT_PTR id, DWORD) noexcept
{
    try
    {
        // A copy, since the action may end its timer.
        if (const auto found = g_idleActions.find(id); found != g_idleActions.end())
            std::function<void()>(found->second)();
    }
    catch (...)
    {
        ADD_FAILURE() << "Unexpected exception: " << CurrentFailure().message;
    }
}

/// Stands in for the loop of a dialog that the system or another module runs.
bool TranslateForeignDialogKey(MSG& message)
{
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    return isKey && !CWnd::FromHandle(root) && WindowClassName(root) == L"#32770" && IsDialogMessageW(root, &message);
}

} // namespace

void PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        if (CWnd::WalkPreTranslateTree(nullptr, message) || TranslateForeignDialogKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);

        // Timers come last of all, and on a slow machine they never run out.
        if (message.message == WM_TIMER && !HIWORD(GetQueueStatus(QS_ALLINPUT & ~QS_TIMER)))
            break;
    }
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;)
    {
        PumpMessages();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
}

IdleTimer::IdleTimer(std::function<void()> action) : m_id(SetTimer(nullptr, 0, kPollMs, &RunIdleAction))
{
    g_idleActions[m_id] = std::move(action);
}

IdleTimer::~IdleTimer()
{
    KillTimer(nullptr, m_id);
    g_idleActions.erase(m_id);
}
