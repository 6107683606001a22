#include <winkit/OleDropSource.h>

#include "base/ScopeExit.h"

#include <winkit/Mouse.h>
#include <winkit/Wnd.h>

#include <optional>

namespace
{

/// Whether the waiting input starts a drag or rules it out; nothing while that is open.
std::optional<bool> JudgeInput(CPoint start) noexcept
{
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE) ||
           PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE))
    {
        switch (message.message)
        {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            return false;
        case WM_KEYDOWN:
            if (message.wParam == VK_ESCAPE)
                return false;
            break;
        case WM_MOUSEMOVE:
            if (IsDragDistance(CPoint(message.pt) - start))
                return true;
            break;
        }
    }
    return std::nullopt;
}

} // namespace

bool COleDropSource::OnBeginDrag(HWND window) noexcept
{
    if (!IsKeyDown(VK_LBUTTON) && !IsKeyDown(VK_RBUTTON))
        return false;
    m_dropButton = IsKeyDown(VK_LBUTTON) ? MK_LBUTTON : MK_RBUTTON;

    const CPoint start = PointerPosition();

    SetCapture(window ? window : GetFocus());
    const ScopeExit release([] { ReleaseCapture(); });
    const ULONGLONG end = GetTickCount64() + DD_DEFDRAGDELAY;
    for (;;)
    {
        if (const std::optional<bool> verdict = JudgeInput(start))
            return *verdict;
        const ULONGLONG now = GetTickCount64();
        if (now >= end)
            return true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_MOUSE | QS_KEY);
    }
}

HRESULT COleDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keys) noexcept
{
    const DWORD cancelButton = m_dropButton == MK_LBUTTON ? MK_RBUTTON : MK_LBUTTON;
    if (escapePressed || (keys & cancelButton))
        return DRAGDROP_S_CANCEL;
    return keys & m_dropButton ? S_OK : DRAGDROP_S_DROP;
}

HRESULT COleDropSource::GiveFeedback(DWORD) noexcept
{
    return DRAGDROP_S_USEDEFAULTCURSORS;
}
