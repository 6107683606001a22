#include "WindowDispatcher.h"

#include "base/ScopeExit.h"
#include "base/UniqueHandle.h"

#include <mutex>
#include <unordered_map>
#include <utility>

namespace winkit
{
namespace
{

/// The links of all threads, by window.
class LinkTable
{
public:
    /// Never destroyed: windows that static objects own still get messages while the module unloads.
    static LinkTable& Instance() noexcept
    {
        alignas(LinkTable) static std::byte storage[sizeof(LinkTable)];
        static LinkTable* const table = new (storage) LinkTable;
        return *table;
    }

    void Add(HWND window, std::shared_ptr<WindowLink> link)
    {
        const std::lock_guard lock(m_mutex);
        m_links[window] = std::move(link);
    }

    void Remove(HWND window) noexcept
    {
        const std::lock_guard lock(m_mutex);
        m_links.erase(window);
        if (m_links.empty())
            m_links = Links(); // Frees the buckets, which no destructor will.
    }

    std::shared_ptr<WindowLink> Find(HWND window) noexcept
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_links.find(window);
        return found == m_links.end() ? nullptr : found->second;
    }

private:
    using Links = std::unordered_map<HWND, std::shared_ptr<WindowLink>>;

    std::mutex m_mutex;
    Links m_links;
};

struct PendingCreation
{
    CWnd& object;
    std::shared_ptr<WindowLink> link;
    UniqueHandle<HHOOK, &UnhookWindowsHookEx> hook;
};

thread_local PendingCreation* t_pendingCreation = nullptr;
thread_local WindowCall* t_innermostCall = nullptr;

void RegisterCommonControls() noexcept
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    [[maybe_unused]] static const bool registered = InitCommonControlsEx(&classes);
}

/// The system makes one of these on its own when a thread creates its first window.
bool IsInputMethodWindow(HWND window) noexcept
{
    wchar_t name[8]{};
    GetClassNameW(window, name, std::size(name));
    return (GetClassLongW(window, GCL_STYLE) & CS_IME) || lstrcmpiW(name, L"IME") == 0;
}

/// Wine sends no WM_DESTROY to the children of a window that refuses its creation, though they may be complete.
void DestroyChildren(HWND parent) noexcept
{
    for (HWND child; (child = GetWindow(parent, GW_CHILD)) && DestroyWindow(child);)
        continue;
}

} // namespace

WindowCall::WindowCall(std::shared_ptr<WindowLink> link, UINT message, WPARAM wParam, LPARAM lParam) noexcept
    : m_link(std::move(link)),
      m_object(m_link->object),
      m_message(message),
      m_wParam(wParam),
      m_lParam(lParam),
      m_outer(std::exchange(t_innermostCall, this))
{
    ++m_link->runningCalls;
}

WindowCall::~WindowCall()
{
    t_innermostCall = m_outer;
    if (--m_link->runningCalls == 0 && !m_link->handle)
        WindowDispatcher::Finish(*m_link);
}

WindowCall* WindowCall::Into(const CWnd* object) noexcept
{
    WindowCall* call = t_innermostCall;
    while (call && call->m_object != object)
        call = call->m_outer;
    return call;
}

LRESULT WindowCall::RunDefault() noexcept
{
    if (m_link->handle)
        m_defaultResult = CallWindowProcW(m_link->original, m_link->handle, m_message, m_wParam, m_lParam);
    return m_defaultResult;
}

bool WindowDispatcher::Create(CWnd& object, const std::function<void()>& create)
{
    if (object.m_handle)
        return false;
    RegisterCommonControls();

    const auto link = std::make_shared<WindowLink>();
    link->owned = true;
    link->creating = true;
    const WindowCall call(link);
    {
        PendingCreation pending{object, link, {}};
        pending.hook.reset(SetWindowsHookExW(WH_CBT, &CreationHook, nullptr, GetCurrentThreadId()));
        if (!pending.hook)
            return false;
        const ScopedValue<PendingCreation*> current(t_pendingCreation, &pending);
        create();
    }
    link->creating = false;
    if (link->handle && !link->creationFailure)
        return true;

    if (link->handle)
        ::DestroyWindow(link->handle);
    if (link->object)
        Detach(*link->object);
    if (link->creationFailure)
        std::rethrow_exception(std::exchange(link->creationFailure, nullptr));
    return false;
}

LRESULT CALLBACK WindowDispatcher::CreationHook(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    const LRESULT refused = CallNextHookEx(nullptr, code, wParam, lParam);
    const auto window = reinterpret_cast<HWND>(wParam);
    PendingCreation* const pending = t_pendingCreation;
    if (refused || code != HCBT_CREATEWND || !pending || !pending->hook || IsInputMethodWindow(window))
        return refused;

    pending->hook.reset();
    try
    {
        Attach(pending->object, pending->link, window);
        return FALSE;
    }
    catch (...)
    {
        pending->link->creationFailure = std::current_exception();
        return TRUE;
    }
}

bool WindowDispatcher::Subclass(CWnd& object, HWND window)
{
    if (object.m_handle || !IsWindow(window))
        return false;
    const auto known = Find(window);
    if (known && known->object)
        return false;

    Attach(object, known ? known : std::make_shared<WindowLink>(), window);
    return true;
}

void WindowDispatcher::Attach(CWnd& object, const std::shared_ptr<WindowLink>& link, HWND window)
{
    Detach(object);
    if (!link->handle)
    {
        LinkTable::Instance().Add(window, link);
        link->handle = window;
        link->original =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
    }
    link->object = &object;
    object.m_link = link;
    object.m_handle = window;
}

void WindowDispatcher::Detach(CWnd& object) noexcept
{
    const auto link = std::exchange(object.m_link, nullptr);
    object.m_handle = nullptr;
    if (!link)
        return;
    link->object = nullptr;
    link->owned = false;

    // Whoever subclassed the window after us still calls our procedure; the link then stays and passes messages on.
    if (link->handle && GetWindowLongPtrW(link->handle, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Procedure))
    {
        SetWindowLongPtrW(link->handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(link->original));
        LinkTable::Instance().Remove(std::exchange(link->handle, nullptr));
    }
}

std::shared_ptr<WindowLink> WindowDispatcher::Find(HWND window) noexcept
{
    return window ? LinkTable::Instance().Find(window) : nullptr;
}

LRESULT CALLBACK WindowDispatcher::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    const auto link = Find(window);
    if (!link)
        return DefWindowProcW(window, message, wParam, lParam);

    WindowCall call(link, message, wParam, lParam);
    const LRESULT result = link->object ? Deliver(*link, message, wParam, lParam) : call.RunDefault();
    if (message == WM_CREATE && result == -1)
        DestroyChildren(window);
    if (message == WM_NCDESTROY)
    {
        LinkTable::Instance().Remove(window);
        link->handle = nullptr;
        if (link->object)
            link->object->m_handle = nullptr;
    }
    return result;
}

LRESULT WindowDispatcher::Deliver(WindowLink& link, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    try
    {
        return link.object->WindowProc(message, wParam, lParam);
    }
    catch (...)
    {
        // An area that stays invalid would be painted, and fail, for ever.
        if (message == WM_PAINT && link.handle)
            ValidateRect(link.handle, nullptr);
        ReportFailure(link);
        return message == WM_CREATE ? -1 : 0;
    }
}

void WindowDispatcher::ReportFailure(WindowLink& link) noexcept
{
    try
    {
        if (link.creating && !link.creationFailure)
            link.creationFailure = std::current_exception();
        else if (!link.creating && link.object)
            link.object->OnHandlerFailed();
    }
    catch (...)
    {
        // The report has failed as well, and there is nobody left to tell.
    }
}

void WindowDispatcher::Finish(WindowLink& link) noexcept
{
    CWnd* const object = link.object;
    if (!object)
        return;
    Detach(*object);
    try
    {
        object->PostNcDestroy();
    }
    catch (...)
    {
        // The window is gone, and the object may be.
    }
}

} // namespace winkit
