#include <winkit/ControlHost.h>

#include "ControlSite.h"
#include "Himetric.h"

CControlHost::CControlHost() noexcept = default;

CControlHost::~CControlHost()
{
    DestroyWindow();
    CloseControl();
}

bool CControlHost::CreateControl(REFCLSID clsid, const WindowOptions& options)
{
    WindowOptions own = options;
    own.style |= WS_CLIPCHILDREN | WS_TABSTOP;
    if (!Create(own))
        return false;
    if (SUCCEEDED(GuardHResult([&] { Embed(clsid); })))
        return true;
    DestroyWindow();
    return false;
}

bool CControlHost::CreateControlInPlaceOf(REFCLSID clsid, HWND placeholder)
{
    const HWND parent = ::GetParent(placeholder);
    CRect rect;
    ::GetWindowRect(placeholder, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    if (!parent ||
        !CreateControl(clsid, {.parent = parent, .rect = rect, .id = static_cast<UINT>(::GetDlgCtrlID(placeholder))}))
        return false;

    SetWindowPos(Handle(), placeholder, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::DestroyWindow(placeholder);
    return true;
}

void CControlHost::Embed(REFCLSID clsid)
{
    ThrowIfFailed(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject, m_control.put_void()));
    m_site = MakeObject<winkit::ControlSite>(Handle());

    DWORD status = 0;
    m_control->GetMiscStatus(DVASPECT_CONTENT, &status);
    const bool wantsSiteFirst = status & OLEMISC_SETCLIENTSITEFIRST;
    if (wantsSiteFirst)
        ThrowIfFailed(m_control->SetClientSite(m_site.get()));
    if (const auto persistent = Query<IPersistStreamInit>(m_control))
        persistent->InitNew();
    if (!wantsSiteFirst)
        ThrowIfFailed(m_control->SetClientSite(m_site.get()));

    m_events.Connect(m_control.get(),
                     [this](DISPID event, const DispatchArguments& arguments) { HandleEvent(event, arguments); });

    const CRect client = GetClientRect();
    CSize extent = winkit::PixelsToHimetric(client.Size());
    m_control->SetExtent(DVASPECT_CONTENT, &extent);
    ThrowIfFailed(m_control->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, m_site.get(), 0, Handle(), &client));
}

void CControlHost::CloseControl() noexcept
{
    m_events.Disconnect();
    if (const ComPtr<IOleObject> control = std::move(m_control))
    {
        if (const auto inPlace = Query<IOleInPlaceObject>(control))
            inPlace->InPlaceDeactivate();
        control->Close(OLECLOSE_NOSAVE);
        control->SetClientSite(nullptr);
    }
    m_site.reset();
}

void CControlHost::HandleEvent(DISPID event, const DispatchArguments& arguments)
{
    const auto found = m_handlers.find(event);
    if (found == m_handlers.end())
        return;

    // The handler may replace itself, or destroy this host.
    const EventHandler handler = found->second;
    const Watch alive(*this);
    try
    {
        handler(arguments);
    }
    catch (...)
    {
        if (!alive)
            return;
        // The handlers are the parent's code: a modal dialog ends and throws the exception again.
        CWnd* const parent = FromHandle(GetParent());
        std::invoke(&CControlHost::OnHandlerFailed, parent ? parent : this);
    }
}

HWND CControlHost::GetControlWindow() const noexcept
{
    HWND window = nullptr;
    const auto inPlace = Query<IOleInPlaceObject>(m_control);
    return inPlace && SUCCEEDED(inPlace->GetWindow(&window)) ? window : nullptr;
}

bool CControlHost::PreTranslateMessage(MSG& message)
{
    // A control of this module has been offered the message already, on its way up to here.
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST || FromHandle(GetControlWindow()))
        return false;
    const auto active = Query<IOleInPlaceActiveObject>(m_control);
    return active && active->TranslateAccelerator(&message) == S_OK;
}

void CControlHost::OnDestroy()
{
    CloseControl();
    CWnd::OnDestroy();
}

void CControlHost::OnSize(UINT, CSize client)
{
    const auto inPlace = Query<IOleInPlaceObject>(m_control);
    if (!inPlace)
        return;
    CSize extent = winkit::PixelsToHimetric(client);
    const CRect rect({}, client);
    m_control->SetExtent(DVASPECT_CONTENT, &extent);
    inPlace->SetObjectRects(&rect, &rect);
}

void CControlHost::OnSetFocus(HWND)
{
    const ComPtr<IOleObject> control = m_control;
    if (!control)
        return;
    const Watch alive(*this);
    const CRect client = GetClientRect();
    control->DoVerb(OLEIVERB_UIACTIVATE, nullptr, m_site.get(), 0, Handle(), &client);

    // A control that was active all along may not take the focus by itself.
    if (alive && HasFocus() && GetControlWindow())
        ::SetFocus(GetControlWindow());
}
