#pragma once

#include <winkit/Wnd.h>

#include <exception>
#include <functional>

namespace winkit
{

/// Ties a window to its object. Either may go first, and the link outlives both while a message is on its way.
struct WindowLink
{
    CWnd* object = nullptr;
    HWND handle = nullptr;
    WNDPROC original = nullptr;
    bool owned = false;
    bool creating = false;
    std::exception_ptr creationFailure;
    int runningCalls = 0;
    HFONT font = nullptr;
    int redrawLocks = 0;
    bool hiddenBeforeLock = false;
};

/// One running call into a window's object. The calls of a thread form a stack, in which `Default` finds its message;
/// `PostNcDestroy` waits for the last call into its object to end.
class WindowCall
{
public:
    explicit WindowCall(std::shared_ptr<WindowLink> link, UINT message = WM_NULL, WPARAM wParam = 0,
                        LPARAM lParam = 0) noexcept;
    WindowCall(const WindowCall&) = delete;
    WindowCall& operator=(const WindowCall&) = delete;
    ~WindowCall();

    /// The innermost call into `object`, which need not be alive any more; null when there is none.
    static WindowCall* Into(const CWnd* object) noexcept;

    LRESULT RunDefault() noexcept;
    /// What the default handling answered; 0 when it has not run.
    LRESULT DefaultResult() const noexcept { return m_defaultResult; }

private:
    std::shared_ptr<WindowLink> m_link;
    const CWnd* m_object;
    UINT m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
    LRESULT m_defaultResult = 0;
    WindowCall* m_outer;
};

/// Attaches objects to windows and carries messages to them. Every window is subclassed, whatever its class.
class WindowDispatcher
{
public:
    /// Attaches `object`, before its first message, to the window that `create` makes.
    static bool Create(CWnd& object, const std::function<void()>& create);
    static bool Subclass(CWnd& object, HWND window);
    static void Detach(CWnd& object) noexcept;
    static std::shared_ptr<WindowLink> Find(HWND window) noexcept;

    /// Hands the exception being handled to whoever is responsible for the window.
    static void ReportFailure(WindowLink& link) noexcept;
    /// Tells the object of a destroyed window that it is free to go.
    static void Finish(WindowLink& link) noexcept;

private:
    static void Attach(CWnd& object, const std::shared_ptr<WindowLink>& link, HWND window);
    static LRESULT Deliver(WindowLink& link, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam) noexcept;
};

} // namespace winkit
