/*
 * Hosts an ActiveX control in a window of the system's ATL library and reports its events by name.
 * The constructor creates and initializes the control, connects an `EventSink`, and only then
 * attaches the control to its window, so events raised while attaching already reach the listener.
 * The sink finds the name of each event in the control's type library. The destructor cuts the
 * connection before it destroys the window.
 */
#include "EmbeddedControl.h"

#include "base/Guard.h"
#include "base/com/RefCounted.h"

namespace
{

// `Function` is a function type with its calling convention. Nothing checks it against the export,
// so it must match exactly.
template <class Function>
Function* AtlFunction(const char* name)
{
    static const HMODULE atl = LoadLibraryW(L"atl.dll");
    const auto function = reinterpret_cast<void*>(GetProcAddress(atl, name));
    if (!function)
        ThrowHResult(HRESULT_FROM_WIN32(GetLastError()));
    return reinterpret_cast<Function*>(function);
}

/// The description of one of the interfaces in the control's type library.
ComPtr<ITypeInfo> Describe(const ComPtr<IUnknown>& control, REFIID iid)
{
    ComPtr<ITypeInfo> description;
    ComPtr<ITypeLib> library;
    UINT index = 0;
    // This first description only leads to the type library, where the one for `iid` is then
    // looked up.
    ThrowIfFailed(Query<IDispatch>(control)->GetTypeInfo(0, LOCALE_USER_DEFAULT, description.put()));
    ThrowIfFailed(description->GetContainingTypeLib(library.put(), &index));
    ThrowIfFailed(library->GetTypeInfoOfGuid(iid, description.put()));
    return description;
}

/// Events arrive as calls of `Invoke`, with their arguments in `DISPPARAMS`.
class EventSink final : public ComObject<IDispatch>
{
public:
    EventSink(REFIID events, ComPtr<ITypeInfo> description, EmbeddedControl::Listener listener)
        : m_events(events), m_description(std::move(description)), m_listener(std::move(listener))
    {
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) noexcept override
    {
        // `Invoke` is noexcept, so an exception from the lookup or the listener must not get past
        // this guard; it would end the program.
        return GuardHResult([&] {
            Bstr name;
            ThrowIfFailed(m_description->GetDocumentation(event, name.put(), nullptr, nullptr, nullptr));
            m_listener(name.ToString());
        });
    }

private:
    void* FindInterface(REFIID iid) noexcept override
    {
        // A control asks its sink for the event interface itself. That is a dispatch interface
        // with the same table of methods as `IDispatch`, so the same pointer answers for both.
        return ComObject::FindInterface(iid == m_events ? IID_IDispatch : iid);
    }

    IID m_events;
    ComPtr<ITypeInfo> m_description;
    EmbeddedControl::Listener m_listener;
};

} // namespace

EmbeddedControl::EmbeddedControl(HWND parent, const wchar_t* progId, REFIID events, Listener listener)
{
    CLSID classId;
    ThrowIfFailed(CLSIDFromProgID(progId, &classId));
    ThrowIfFailed(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, m_control.put_void()));
    // A control that keeps a state must have it initialized or loaded before it is used.
    ThrowIfFailed(As<IPersistStreamInit>()->InitNew());

    const auto sink = MakeObject<EventSink>(events, Describe(m_control, events), std::move(listener));
    ThrowIfFailed(As<IConnectionPointContainer>()->FindConnectionPoint(events, m_connection.put()));
    // The connection point holds its own reference to the sink. The cookie is what `Unadvise`
    // needs to end the connection.
    ThrowIfFailed(m_connection->Advise(sink.get(), &m_cookie));

    // This registers the window class "AtlAxWin", without which the next call would fail.
    AtlFunction<BOOL WINAPI()>("AtlAxWinInit")();
    // The style lets the Tab key find the control's window inside this one.
    m_window = CreateWindowExW(WS_EX_CONTROLPARENT, L"AtlAxWin", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                               100, 100, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    const auto attach = AtlFunction<HRESULT WINAPI(IUnknown*, HWND, IUnknown**)>("AtlAxAttachControl");
    ComPtr<IUnknown> container;
    // The window keeps the container alive, so the reference received here may go at the end of
    // the constructor.
    ThrowIfFailed(attach(m_control.get(), m_window, container.put()));
}

EmbeddedControl::~EmbeddedControl()
{
    // Disconnected first, so that nothing the control raises while its window goes reaches the
    // listener.
    m_connection->Unadvise(m_cookie);
    DestroyWindow(m_window);
}

bool EmbeddedControl::TranslateKey(MSG& message) const noexcept
{
    // `IsChild` holds for windows at any depth below this one, so a key typed in a field inside
    // the control counts as its own.
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    return isKey && IsChild(m_window, message.hwnd) &&
           As<IOleInPlaceActiveObject>()->TranslateAccelerator(&message) == S_OK;
}
