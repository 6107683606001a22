#include <winkit/Wnd.h>

#include "WindowDispatcher.h"

#include "base/Guard.h"
#include "base/ScopeExit.h"

#include <winkit/MessageBox.h>

// After a call of a handler the object may be gone: from then on only locals and the link are used.

using winkit::WindowCall;
using winkit::WindowDispatcher;

namespace
{

/// Calls the object of `window` from outside its own messages. A failure is that object's, and counts as handled.
template <class Handler>
bool OfferTo(HWND window, Handler&& handler) noexcept
{
    const auto link = WindowDispatcher::Find(window);
    if (!link || !link->object)
        return false;

    const WindowCall call(link);
    try
    {
        return handler(*link->object);
    }
    catch (...)
    {
        WindowDispatcher::ReportFailure(*link);
        return true;
    }
}

} // namespace

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto link = m_link;
    const WindowCall* const call = WindowCall::Into(this);
    const auto code = static_cast<UINT>(wParam);
    const auto window = reinterpret_cast<HWND>(wParam);
    const CPoint point = CPoint::FromLParam(lParam);

    switch (message)
    {
    case WM_CREATE:
        return Default() != -1 && OnCreate(*reinterpret_cast<const CREATESTRUCTW*>(lParam)) ? 0 : -1;
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_SIZE:
        OnSize(code, {LOWORD(lParam), HIWORD(lParam)});
        break;
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
        break;
    case WM_PAINT:
        OnPaint();
        break;
    case WM_ERASEBKGND:
        return OnEraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_SETFONT:
        link->font = reinterpret_cast<HFONT>(wParam);
        Default();
        if (LOWORD(lParam))
            Invalidate();
        OnSetFont(GetFont());
        break;
    case WM_GETFONT:
        if (const LRESULT own = Default())
            return own;
        return reinterpret_cast<LRESULT>(link->font);
    case WM_SETFOCUS:
        OnSetFocus(window);
        break;
    case WM_KILLFOCUS:
        OnKillFocus(window);
        break;
    case WM_TIMER:
        OnTimer(wParam);
        break;
    case WM_HSCROLL:
        OnHScroll(LOWORD(wParam), reinterpret_cast<HWND>(lParam));
        break;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam), reinterpret_cast<HWND>(lParam));
        break;
    case WM_GETDLGCODE:
        return OnGetDlgCode(reinterpret_cast<const MSG*>(lParam));
    case WM_KEYDOWN:
        OnKeyDown(code);
        break;
    case WM_KEYUP:
        OnKeyUp(code);
        break;
    case WM_CHAR:
        OnChar(static_cast<wchar_t>(wParam));
        break;
    case WM_HELP:
        OnHelp(reinterpret_cast<const HELPINFO*>(lParam));
        return TRUE;
    case WM_LBUTTONDOWN:
        OnLButtonDown(code, point);
        break;
    case WM_LBUTTONUP:
        OnLButtonUp(code, point);
        break;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(code, point);
        break;
    case WM_RBUTTONDOWN:
        OnRButtonDown(code, point);
        break;
    case WM_RBUTTONUP:
        OnRButtonUp(code, point);
        break;
    case WM_RBUTTONDBLCLK:
        OnRButtonDblClk(code, point);
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(code, point);
        break;
    case WM_MOUSEWHEEL:
        OnMouseWheel(GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam), point);
        break;
    case WM_CAPTURECHANGED:
        OnCaptureChanged(reinterpret_cast<HWND>(lParam));
        break;
    case WM_SETCURSOR:
        return OnSetCursor(window, LOWORD(lParam));
    case WM_CONTEXTMENU:
        OnContextMenu(window, point);
        break;
    case WM_COMMAND:
        return RouteCommand(wParam, reinterpret_cast<HWND>(lParam));
    case WM_NOTIFY:
        return lParam ? RouteNotification(*reinterpret_cast<NMHDR*>(lParam)) : Default();
    default:
        return Default();
    }
    return call ? call->DefaultResult() : 0;
}

LRESULT CWnd::Default() noexcept
{
    WindowCall* const call = WindowCall::Into(this);
    return call ? call->RunDefault() : 0;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    return m_handle ? CallWindowProcW(m_link->original, m_handle, message, wParam, lParam) : 0;
}

LRESULT CWnd::RouteCommand(WPARAM wParam, HWND control)
{
    const Watch alive(*this);
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (control && (OnControlCommand(id, code) || !alive))
        return 0;
    if ((!control || code == BN_CLICKED) && (OnCmdMsg(id) || !alive))
        return 0;
    return Default();
}

LRESULT CWnd::RouteNotification(NMHDR& header)
{
    const Watch alive(*this);
    LRESULT result = 0;
    if (OfferTo(header.hwndFrom, [&](CWnd& sender) { return sender.OnReflectedNotify(header, result); }) || !alive)
        return result;
    if (OnNotify(header, result) || !alive)
        return result;
    return Default();
}

bool CWnd::OnCmdMsg(UINT)
{
    return false;
}

bool CWnd::PreTranslateMessage(MSG&)
{
    return false;
}

bool CWnd::WalkPreTranslateTree(HWND root, MSG& message) noexcept
{
    for (HWND window = message.hwnd; window; window = ::GetParent(window))
    {
        if (OfferTo(window, [&](CWnd& object) { return object.PreTranslateMessage(message); }))
            return true;
        if (window == root || !(GetWindowLongW(window, GWL_STYLE) & WS_CHILD))
            break;
    }
    return false;
}

void CWnd::OnHandlerFailed()
{
    // The message box dispatches messages, and a failing timer would open one box after another.
    thread_local bool reporting = false;
    if (reporting)
        return;
    const ScopedValue<bool> scope(reporting, true);
    ShowMessageBox(m_handle, CurrentFailure().message);
}
