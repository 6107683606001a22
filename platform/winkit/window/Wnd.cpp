#include <winkit/Wnd.h>

#include "WindowDispatcher.h"

#include <winkit/Font.h>
#include <winkit/Resources.h>

#include <algorithm>
#include <string>

using winkit::WindowDispatcher;

namespace
{

CRect MapRect(HWND from, HWND to, CRect rect) noexcept
{
    MapWindowPoints(from, to, reinterpret_cast<POINT*>(static_cast<RECT*>(&rect)), 2);
    return rect;
}

CRect WorkAreaNear(HWND window) noexcept
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

void ModifyWindowLong(HWND window, int index, DWORD remove, DWORD add) noexcept
{
    const DWORD before = GetWindowLongW(window, index);
    const DWORD after = (before & ~remove) | add;
    if (after == before)
        return;
    SetWindowLongW(window, index, after);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool HasVisibleStyle(HWND window) noexcept
{
    return GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE;
}

} // namespace

const wchar_t* RegisterWindowClass(const wchar_t* name, UINT style, HBRUSH background)
{
    WNDCLASSW description{};
    if (GetClassInfoW(ModuleInstance(), name, &description))
        return name;

    description = {};
    description.style = style;
    description.lpfnWndProc = &DefWindowProcW;
    description.hInstance = ModuleInstance();
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    description.hbrBackground = background;
    description.lpszClassName = name;
    RegisterClassW(&description);
    return name;
}

String WindowText(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return String(text.data(), length);
}

String WindowClassName(HWND window)
{
    wchar_t name[256]{};
    GetClassNameW(window, name, std::size(name));
    return name;
}

CWnd::Watch::operator bool() const noexcept
{
    return m_link && m_link->object && m_link->handle;
}

CWnd::~CWnd()
{
    const HWND owned = m_link && m_link->owned ? m_handle : nullptr;
    WindowDispatcher::Detach(*this);
    if (owned)
        ::DestroyWindow(owned);
}

bool CWnd::Create(const WindowOptions& options)
{
    const wchar_t* const windowClass = WindowClass();
    const auto id = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(options.style & WS_CHILD ? options.id : 0));
    return WindowDispatcher::Create(*this, [&] {
        const CRect& rect = options.rect;
        CreateWindowExW(options.exStyle, windowClass, options.text, options.style, rect.left, rect.top, rect.Width(),
                        rect.Height(), options.parent, id, ModuleInstance(), nullptr);
    });
}

const wchar_t* CWnd::WindowClass() const
{
    return RegisterWindowClass(L"WinkitWindow", CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

bool CWnd::SubclassWindow(HWND window)
{
    return WindowDispatcher::Subclass(*this, window);
}

void CWnd::UnsubclassWindow() noexcept
{
    WindowDispatcher::Detach(*this);
}

void CWnd::DestroyWindow() noexcept
{
    if (m_handle)
        ::DestroyWindow(m_handle);
}

CWnd* CWnd::FromHandle(HWND window) noexcept
{
    const auto link = WindowDispatcher::Find(window);
    return link ? link->object : nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const noexcept
{
    return m_handle ? ::SendMessageW(m_handle, message, wParam, lParam) : 0;
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const noexcept
{
    return m_handle && ::PostMessageW(m_handle, message, wParam, lParam);
}

void CWnd::ModifyStyle(DWORD remove, DWORD add) noexcept
{
    ModifyWindowLong(m_handle, GWL_STYLE, remove, add);
}

void CWnd::ModifyStyleEx(DWORD remove, DWORD add) noexcept
{
    ModifyWindowLong(m_handle, GWL_EXSTYLE, remove, add);
}

String CWnd::GetText() const
{
    return WindowText(m_handle);
}

HFONT CWnd::GetFont() const noexcept
{
    const auto font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    return font ? font : DefaultGuiFont();
}

void CWnd::SetFont(HFONT font, bool redraw) noexcept
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

CRect CWnd::GetClientRect() const noexcept
{
    CRect rect;
    ::GetClientRect(m_handle, &rect);
    return rect;
}

CRect CWnd::GetWindowRect() const noexcept
{
    CRect rect;
    ::GetWindowRect(m_handle, &rect);
    return rect;
}

CPoint CWnd::ClientToScreen(CPoint point) const noexcept
{
    ::ClientToScreen(m_handle, &point);
    return point;
}

CRect CWnd::ClientToScreen(CRect rect) const noexcept
{
    return MapRect(m_handle, HWND_DESKTOP, rect);
}

CPoint CWnd::ScreenToClient(CPoint point) const noexcept
{
    ::ScreenToClient(m_handle, &point);
    return point;
}

CRect CWnd::ScreenToClient(CRect rect) const noexcept
{
    return MapRect(HWND_DESKTOP, m_handle, rect);
}

void CWnd::MoveWindow(const CRect& rect) noexcept
{
    ::MoveWindow(m_handle, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

void CWnd::CenterWindow() noexcept
{
    const HWND owner = GetWindow(m_handle, GW_OWNER);
    const CRect workArea = WorkAreaNear(owner ? owner : m_handle);
    CRect around = workArea;
    if (::IsWindowVisible(owner) && !IsIconic(owner))
        ::GetWindowRect(owner, &around);

    // A window that is too large keeps its caption on the screen.
    const CSize size = GetWindowRect().Size();
    const int left = std::max(workArea.left, std::min(around.Center().x - size.cx / 2, workArea.right - size.cx));
    const int top = std::max(workArea.top, std::min(around.Center().y - size.cy / 2, workArea.bottom - size.cy));
    SetWindowPos(m_handle, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// For the system a null window means none in `SetFocus` and all of them in `InvalidateRect`.

void CWnd::SetFocus() noexcept
{
    if (m_handle)
        ::SetFocus(m_handle);
}

void CWnd::Invalidate(bool erase) noexcept
{
    if (m_handle)
        ::InvalidateRect(m_handle, nullptr, erase);
}

void CWnd::InvalidateRect(const CRect& rect, bool erase) noexcept
{
    if (m_handle)
        ::InvalidateRect(m_handle, &rect, erase);
}

CRedrawLock::CRedrawLock(const CWnd& window) noexcept : m_link(WindowDispatcher::Find(window.Handle()))
{
    if (!m_link || m_link->redrawLocks++ > 0)
        return;
    m_link->hiddenBeforeLock = !HasVisibleStyle(m_link->handle);
    window.SendMessage(WM_SETREDRAW, FALSE);
}

CRedrawLock::~CRedrawLock()
{
    if (!m_link || --m_link->redrawLocks > 0 || !m_link->handle)
        return;

    // The default handling of WM_SETREDRAW makes a hidden window visible.
    const HWND window = m_link->handle;
    const bool hidden = m_link->hiddenBeforeLock && !HasVisibleStyle(window);
    SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    if (hidden)
        ShowWindow(window, SW_HIDE);
    else
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
