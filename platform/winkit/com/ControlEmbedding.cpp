#include "ControlEmbedding.h"

#include "ControlParts.h"
#include "Himetric.h"
#include "ReturnNothing.h"
#include "TaskText.h"

#include <winkit/Resources.h>

namespace winkit
{

namespace
{

constexpr CSize kInitialSize(100, 50);

} // namespace

ControlEmbedding::ControlEmbedding(COleControl& control) noexcept
    : ControlPart(control), m_extent(PixelsToHimetric(kInitialSize))
{
}

IUnknown* ControlEmbedding::Find(REFIID iid) noexcept
{
    if (iid == IID_IViewObject)
        return ControlPart::Find(IID_IViewObject2);
    return ControlPart::Find(iid == IID_IOleWindow ? IID_IOleInPlaceObject : iid);
}

void ControlEmbedding::InvalidateView() noexcept
{
    if (m_isActive)
        m_control.Invalidate();
    else if (const ComPtr<IAdviseSink> sink = m_viewSink)
    {
        if (m_viewFlags & ADVF_ONLYONCE)
            m_viewSink.reset();
        sink->OnViewChange(DVASPECT_CONTENT, -1);
    }
}

HRESULT ControlEmbedding::SetClientSite(IOleClientSite* site) noexcept
{
    if (m_site == site)
        return S_OK;
    const ComPtr<COleControl> keepAlive(&m_control);
    InPlaceDeactivate();
    m_site = site;
    return site ? OnAmbientPropertyChange(DISPID_UNKNOWN) : S_OK;
}

HRESULT ControlEmbedding::GetClientSite(IOleClientSite** site) noexcept
{
    return ReturnObject(site, [&] { return m_site; });
}

HRESULT ControlEmbedding::Close(DWORD saveOption) noexcept
{
    const ComPtr<COleControl> keepAlive(&m_control);
    InPlaceDeactivate();
    if (saveOption != OLECLOSE_NOSAVE && m_site && m_control.m_parts->persistence.IsDirty() == S_OK)
        m_site->SaveObject();
    if (m_advisees)
        m_advisees->SendOnClose();
    return S_OK;
}

HRESULT ControlEmbedding::GetMoniker(DWORD, DWORD, IMoniker** moniker) noexcept
{
    return ReturnNothing(moniker, E_NOTIMPL);
}

HRESULT ControlEmbedding::GetClipboardData(DWORD, IDataObject** data) noexcept
{
    return ReturnNothing(data, E_NOTIMPL);
}

HRESULT ControlEmbedding::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, LPCRECT position) noexcept
{
    const ComPtr<COleControl> keepAlive(&m_control);
    return GuardHResult([&] { return m_control.OnDoVerb(verb, parent, position); });
}

HRESULT ControlEmbedding::EnumVerbs(IEnumOLEVERB** verbs) noexcept
{
    return verbs ? OleRegEnumVerbs(m_control.GetClass().clsid, verbs) : E_POINTER;
}

HRESULT ControlEmbedding::GetUserClassID(CLSID* clsid) noexcept
{
    return ReturnValue(clsid, [&] { return m_control.GetClass().clsid; });
}

HRESULT ControlEmbedding::GetUserType(DWORD, LPOLESTR* name) noexcept
{
    return ReturnValue(name, [&] { return MakeTaskText(LoadText(m_control.GetClass().name)).detach(); });
}

HRESULT ControlEmbedding::SetExtent(DWORD aspect, SIZEL* size) noexcept
{
    if (!size)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    m_extent = *size;
    return S_OK;
}

HRESULT ControlEmbedding::GetExtent(DWORD aspect, SIZEL* size) noexcept
{
    return aspect == DVASPECT_CONTENT ? ReturnValue(size, [&] { return m_extent; }) : DV_E_DVASPECT;
}

HRESULT ControlEmbedding::Advise(IAdviseSink* sink, DWORD* cookie) noexcept
{
    const HRESULT created = m_advisees ? S_OK : CreateOleAdviseHolder(m_advisees.put());
    return FAILED(created) ? created : m_advisees->Advise(sink, cookie);
}

HRESULT ControlEmbedding::Unadvise(DWORD cookie) noexcept
{
    return m_advisees ? m_advisees->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

HRESULT ControlEmbedding::EnumAdvise(IEnumSTATDATA** connections) noexcept
{
    return m_advisees ? m_advisees->EnumAdvise(connections) : ReturnNothing(connections, S_OK);
}

HRESULT ControlEmbedding::GetMiscStatus(DWORD, DWORD* status) noexcept
{
    return ReturnValue(status, [&] { return m_control.GetClass().control->miscStatus; });
}

HRESULT ControlEmbedding::GetControlInfo(CONTROLINFO* info) noexcept
{
    // No mnemonics.
    return ReturnValue(info, [] { return CONTROLINFO{sizeof(CONTROLINFO)}; });
}

HRESULT ControlEmbedding::OnAmbientPropertyChange(DISPID property) noexcept
{
    return GuardHResult([&] {
        if (property == DISPID_AMBIENT_FONT || property == DISPID_UNKNOWN)
            m_control.m_parts->font.SetAmbient(m_control.GetAmbientProperty(DISPID_AMBIENT_FONT).ToObject().get());
    });
}

HRESULT ControlEmbedding::FreezeEvents(BOOL freeze) noexcept
{
    m_control.m_parts->connections.Freeze(freeze);
    return S_OK;
}

HRESULT ControlEmbedding::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                               BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) noexcept
{
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    if (!bounds)
        return E_INVALIDARG;
    return GuardHResult([&] {
        const CSavedDC saved(dc);
        m_control.OnDraw(dc, {bounds->left, bounds->top, bounds->right, bounds->bottom});
    });
}

HRESULT ControlEmbedding::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) noexcept
{
    return ReturnNothing(colors, S_FALSE);
}

HRESULT ControlEmbedding::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) noexcept
{
    m_viewSink = sink;
    m_viewAspects = aspects;
    m_viewFlags = flags;
    if (flags & ADVF_PRIMEFIRST)
        InvalidateView();
    return S_OK;
}

HRESULT ControlEmbedding::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) noexcept
{
    if (aspects)
        *aspects = m_viewAspects;
    if (flags)
        *flags = m_viewFlags;
    return sink ? ReturnObject(sink, [&] { return m_viewSink; }) : S_OK;
}

HRESULT ControlEmbedding::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* size) noexcept
{
    return GetExtent(aspect, size);
}

} // namespace winkit
