#pragma once

#include "base/hv/qar/StringBase.h"

#include <winkit/Geometry.h>

#include <commctrl.h>

#include <memory>

namespace winkit
{
struct WindowLink;
class WindowDispatcher;
} // namespace winkit

/// What a window is created with: `Create({.parent = Handle(), .rect = client, .id = kListId})`.
struct WindowOptions
{
    HWND parent = nullptr;
    CRect rect = {};
    UINT id = 0;
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    const wchar_t* text = L"";
};

/// Registers a window class of this module, unless it exists, and returns `name`. The class holds none of the module's
/// code, so it may outlive the module.
const wchar_t* RegisterWindowClass(const wchar_t* name, UINT style = CS_DBLCLKS, HBRUSH background = nullptr);

/// A window whose messages arrive as calls of virtual handlers.
///
/// The object owns a window that it created and destroys it with itself; by then the derived parts are gone, so a class
/// that needs its `OnDestroy` calls `DestroyWindow` in its own destructor. A handler may destroy the window or delete
/// the object: the kit touches neither afterwards. A handler may throw: see `OnHandlerFailed`.
class CWnd
{
public:
    /// Tells whether a window and its object have survived a call into foreign code, such as an event.
    class Watch
    {
    public:
        explicit Watch(const CWnd& window) noexcept : m_link(window.m_link) {}
        explicit operator bool() const noexcept;

    private:
        std::shared_ptr<winkit::WindowLink> m_link;
    };

    CWnd() noexcept = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    /// Creates a window of `WindowClass`. An exception from a handler of the creation reaches the caller.
    bool Create(const WindowOptions& options);
    /// Handles the messages of an existing window, which stays its creator's. Fails for one that has an object already.
    bool SubclassWindow(HWND window);
    void UnsubclassWindow() noexcept;
    void DestroyWindow() noexcept;

    /// Null while there is no window.
    HWND Handle() const noexcept { return m_handle; }
    /// The object of a window; null for a window without one, or whose object lives in another module.
    static CWnd* FromHandle(HWND window) noexcept;

    /// Sees a queued message of this window or one below it before it is dispatched; true consumes it.
    virtual bool PreTranslateMessage(MSG& message);
    /// Offers a queued message to its window and then to each parent, up to and including `root`; without a root, up
    /// to the top-level window. Message loops call this, and so does a control for its container's loop.
    static bool WalkPreTranslateTree(HWND root, MSG& message) noexcept;

    /// A command from a menu, an accelerator or a button; true when it was handled.
    virtual bool OnCmdMsg(UINT id);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const noexcept;
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const noexcept;

    HWND GetParent() const noexcept { return ::GetParent(m_handle); }
    HWND GetDlgItem(int id) const noexcept { return ::GetDlgItem(m_handle, id); }
    int GetDlgCtrlID() const noexcept { return ::GetDlgCtrlID(m_handle); }
    DWORD GetStyle() const noexcept { return GetWindowLongW(m_handle, GWL_STYLE); }
    void ModifyStyle(DWORD remove, DWORD add) noexcept;
    void ModifyStyleEx(DWORD remove, DWORD add) noexcept;

    String GetText() const;
    void SetText(const String& text) noexcept { ::SetWindowTextW(m_handle, text.c_str()); }
    /// The font that was set, or else the system's font for controls. It stays the setter's.
    HFONT GetFont() const noexcept;
    void SetFont(HFONT font, bool redraw = true) noexcept;

    CRect GetClientRect() const noexcept;
    CRect GetWindowRect() const noexcept;
    CPoint ClientToScreen(CPoint point) const noexcept;
    CRect ClientToScreen(CRect rect) const noexcept;
    CPoint ScreenToClient(CPoint point) const noexcept;
    CRect ScreenToClient(CRect rect) const noexcept;
    void MoveWindow(const CRect& rect) noexcept;
    /// Centres a top-level window on its visible owner, or else on the screen, and keeps it within the work area.
    void CenterWindow() noexcept;

    void ShowWindow(int command) noexcept { ::ShowWindow(m_handle, command); }
    bool IsWindowVisible() const noexcept { return ::IsWindowVisible(m_handle); }
    void EnableWindow(bool enable) noexcept { ::EnableWindow(m_handle, enable); }
    void SetFocus() noexcept;
    bool HasFocus() const noexcept { return m_handle && ::GetFocus() == m_handle; }
    void Invalidate(bool erase = true) noexcept;
    void InvalidateRect(const CRect& rect, bool erase = true) noexcept;
    void UpdateWindow() noexcept { ::UpdateWindow(m_handle); }

protected:
    /// The class that `Create` uses: by default a plain window with double clicks and the colour of a dialog.
    virtual const wchar_t* WindowClass() const;

    /// Calls the handlers below. Override it for a message that has none, and pass the others on.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// Gives the message being handled to the window's own procedure. It is what every handler does unless overridden.
    LRESULT Default() noexcept;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    /// Called inside the `catch` block for an exception that left a handler. Shows its text in a message box.
    virtual void OnHandlerFailed();
    /// The window is gone and none of its handlers is running any more: an object that owns itself deletes itself here.
    /// Not called for a window whose creation failed.
    virtual void PostNcDestroy() {}

    /// Runs after the default handling; false makes the creation fail.
    virtual bool OnCreate(const CREATESTRUCTW&) { return true; }
    virtual void OnDestroy() { Default(); }
    virtual void OnSize(UINT /*type*/, CSize /*client*/) { Default(); }
    virtual void OnGetMinMaxInfo(MINMAXINFO&) { Default(); }
    virtual void OnPaint() { Default(); }
    virtual bool OnEraseBackground(HDC) { return Default(); }
    /// Runs after the default handling, when `GetFont` answers the new font.
    virtual void OnSetFont(HFONT) {}
    virtual void OnSetFocus(HWND /*previous*/) { Default(); }
    virtual void OnKillFocus(HWND /*next*/) { Default(); }
    virtual void OnTimer(UINT_PTR /*id*/) { Default(); }
    virtual void OnHScroll(UINT /*code*/, HWND /*bar*/) { Default(); }
    virtual void OnVScroll(UINT /*code*/, HWND /*bar*/) { Default(); }

    virtual UINT OnGetDlgCode(const MSG* /*orNull*/) { return static_cast<UINT>(Default()); }
    virtual void OnKeyDown(UINT /*key*/) { Default(); }
    virtual void OnKeyUp(UINT /*key*/) { Default(); }
    virtual void OnChar(wchar_t) { Default(); }
    virtual void OnHelp(const HELPINFO* /*orNull*/) { Default(); }

    // `keys` holds MK_ flags. Points are in client coordinates, unless they are called `screen`.
    virtual void OnLButtonDown(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnLButtonUp(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnLButtonDblClk(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnRButtonDown(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnRButtonUp(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnRButtonDblClk(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnMouseMove(UINT /*keys*/, CPoint) { Default(); }
    virtual void OnMouseWheel(UINT /*keys*/, int /*delta*/, CPoint /*screen*/) { Default(); }
    virtual void OnCaptureChanged(HWND /*next*/) { Default(); }
    virtual bool OnSetCursor(HWND /*under*/, UINT /*hitTest*/) { return Default(); }
    /// `screen` is (-1, -1) when the menu was asked for with the keyboard.
    virtual void OnContextMenu(HWND /*clicked*/, CPoint /*screen*/) { Default(); }

    // A control's notification goes to the control's own object first, then to its parent's; true ends its way.
    virtual bool OnReflectedNotify(NMHDR&, LRESULT& /*result*/) { return false; }
    virtual bool OnNotify(NMHDR&, LRESULT& /*result*/) { return false; }
    /// A click that is not handled here goes on to `OnCmdMsg`.
    virtual bool OnControlCommand(UINT /*id*/, UINT /*code*/) { return false; }

private:
    friend class winkit::WindowDispatcher;

    LRESULT RouteCommand(WPARAM wParam, HWND control);
    LRESULT RouteNotification(NMHDR& header);

    HWND m_handle = nullptr;
    std::shared_ptr<winkit::WindowLink> m_link;
};

/// The text of any window.
String WindowText(HWND window);
String WindowClassName(HWND window);

/// Whether Shift, Ctrl or another key was down when the message being handled was made.
inline bool IsKeyDown(int key) noexcept
{
    return GetKeyState(key) < 0;
}

/// Keeps a window from painting for the length of a scope, and repaints it afterwards. Locks may nest.
class [[nodiscard]] CRedrawLock
{
public:
    explicit CRedrawLock(const CWnd& window) noexcept;
    CRedrawLock(const CRedrawLock&) = delete;
    CRedrawLock& operator=(const CRedrawLock&) = delete;
    ~CRedrawLock();

private:
    std::shared_ptr<winkit::WindowLink> m_link;
};
