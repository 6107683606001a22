#include "ControlSite.h"

#include "ReturnNothing.h"

#include <winkit/Font.h>
#include <winkit/OleFont.h>

namespace winkit
{

void* ControlSite::FindInterface(REFIID iid) noexcept
{
    if (iid == IID_IOleInPlaceUIWindow)
        return ComObject::FindInterface(IID_IOleInPlaceFrame);
    return ComObject::FindInterface(iid == IID_IOleWindow ? IID_IOleInPlaceSite : iid);
}

HRESULT ControlSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) noexcept
{
    return ReturnNothing(moniker, E_NOTIMPL);
}

HRESULT ControlSite::GetContainer(IOleContainer** container) noexcept
{
    return ReturnNothing(container, E_NOINTERFACE);
}

HRESULT ControlSite::GetExtendedControl(IDispatch** control) noexcept
{
    return ReturnNothing(control, E_NOTIMPL);
}

HRESULT ControlSite::GetWindow(HWND* window) noexcept
{
    return ReturnValue(window, [&] { return m_host; });
}

HRESULT ControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                      RECT* clip, OLEINPLACEFRAMEINFO* frameInfo) noexcept
{
    if (!document || !position || !clip || !frameInfo)
        return E_POINTER;
    *document = nullptr;
    GetClientRect(m_host, position);
    *clip = *position;
    *frameInfo = {.cb = frameInfo->cb, .hwndFrame = GetAncestor(m_host, GA_ROOT)};
    return ReturnObject(frame, [&] { return this; });
}

HRESULT ControlSite::GetTypeInfoCount(UINT* count) noexcept
{
    return ReturnValue(count, [] { return 0; });
}

HRESULT ControlSite::Invoke(DISPID property, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* value, EXCEPINFO*,
                            UINT*) noexcept
{
    const HRESULT result = ReturnVariant(value, [&] { return GetAmbientProperty(property); });
    return SUCCEEDED(result) && value->vt == VT_EMPTY ? DISP_E_MEMBERNOTFOUND : result;
}

Variant ControlSite::GetAmbientProperty(DISPID property) const
{
    switch (property)
    {
    case DISPID_AMBIENT_USERMODE:
        return Variant(true);
    case DISPID_AMBIENT_UIDEAD:
    case DISPID_AMBIENT_SHOWGRABHANDLES:
    case DISPID_AMBIENT_SHOWHATCHING:
    case DISPID_AMBIENT_MESSAGEREFLECT:
        return Variant(false);
    case DISPID_AMBIENT_LOCALEID:
        return Variant(static_cast<long>(GetThreadLocale()));
    case DISPID_AMBIENT_BACKCOLOR:
        return Variant(static_cast<long>(GetSysColor(COLOR_BTNFACE)));
    case DISPID_AMBIENT_FORECOLOR:
        return Variant(static_cast<long>(GetSysColor(COLOR_BTNTEXT)));
    case DISPID_AMBIENT_FONT: {
        const auto font = reinterpret_cast<HFONT>(SendMessageW(GetParent(m_host), WM_GETFONT, 0, 0));
        return Variant(static_cast<IDispatch*>(CreateOleFont(GetLogFont(font)).get()));
    }
    default:
        return Variant();
    }
}

} // namespace winkit
