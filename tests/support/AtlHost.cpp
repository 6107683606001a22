#include "support/AtlHost.h"

#include "support/Exports.h"
#include "support/Pump.h"

ComPtr<IUnknown> NewControl(const wchar_t* progId)
{
    CLSID clsid{};
    ComPtr<IPersistStreamInit> control;
    ThrowIfFailed(CLSIDFromProgID(progId, &clsid));
    ThrowIfFailed(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IPersistStreamInit, control.put_void()));
    ThrowIfFailed(control->InitNew());
    return Query<IUnknown>(control);
}

AtlHost::AtlHost(const wchar_t* progId, CSize client) : AtlHost(NewControl(progId), client) {}

AtlHost::AtlHost(const ComPtr<IUnknown>& control, CSize client)
    : TestWindow(client), m_control(control), m_events(control.get())
{
    // Never freed: it owns a window class.
    static const HMODULE atl = LoadLibraryW(L"atl.dll");
    FindExport<BOOL WINAPI()>(atl, "AtlAxWinInit")();
    m_container = CreateWindowExW(0, L"AtlAxWin", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, client.cx,
                                  client.cy, Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);

    const auto attach = FindExport<HRESULT WINAPI(IUnknown*, HWND, IUnknown**)>(atl, "AtlAxAttachControl");
    ComPtr<IUnknown> site;
    ThrowIfFailed(attach(m_control.get(), m_container, site.put()));
    PumpMessages();
    ExpectUnbrokenControlParents(Handle());
}

AtlHost::~AtlHost()
{
    CloseControl();
}

HWND AtlHost::ControlWindow() const
{
    HWND window = nullptr;
    const auto inPlace = As<IOleInPlaceObject>();
    return inPlace && SUCCEEDED(inPlace->GetWindow(&window)) ? window : nullptr;
}

void AtlHost::CloseControl()
{
    m_events.Disconnect();
    if (const HWND container = std::exchange(m_container, nullptr))
        ::DestroyWindow(container);
    m_control.reset();
}

bool AtlHost::PreTranslateMessage(MSG& message)
{
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST)
        return false;
    // A control that is linked into the test has been offered the message by the test's loop already.
    if (!FromHandle(ControlWindow()))
    {
        const auto active = As<IOleInPlaceActiveObject>();
        if (active && active->TranslateAccelerator(&message) == S_OK)
            return true;
        if (message.message == WM_KEYDOWN)
            m_keysLeft.push_back(message.wParam);
    }
    return m_dialogManager && IsDialogMessageW(Handle(), &message);
}

LRESULT AtlHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && lParam == 0 && HIWORD(wParam) == BN_CLICKED)
        m_hostCommands.push_back(LOWORD(wParam));
    return TestWindow::WindowProc(message, wParam, lParam);
}

void AtlHost::OnSize(UINT, CSize client)
{
    ::MoveWindow(m_container, 0, 0, client.cx, client.cy, TRUE);
}
