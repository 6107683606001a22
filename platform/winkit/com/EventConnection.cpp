#include <winkit/EventConnection.h>

#include "base/Guard.h"
#include "base/ScopeExit.h"
#include "base/com/RefCounted.h"

#include <optional>

namespace
{

std::optional<IID> GetTypeGuid(ITypeInfo& type) noexcept
{
    TYPEATTR* attributes = nullptr;
    if (FAILED(type.GetTypeAttr(&attributes)))
        return std::nullopt;
    const ScopeExit release([&] { type.ReleaseTypeAttr(attributes); });
    return attributes->guid;
}

std::optional<IID> FindDefaultSource(ITypeInfo& coclass) noexcept
{
    constexpr int kDefaultSource = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE;
    int flags = 0;
    for (UINT index = 0; SUCCEEDED(coclass.GetImplTypeFlags(index, &flags)); ++index)
    {
        HREFTYPE reference = 0;
        ComPtr<ITypeInfo> source;
        if ((flags & kDefaultSource) == kDefaultSource && SUCCEEDED(coclass.GetRefTypeOfImplType(index, &reference)) &&
            SUCCEEDED(coclass.GetRefTypeInfo(reference, source.put())))
            return GetTypeGuid(*source);
    }
    return std::nullopt;
}

std::optional<IID> FindEventInterface(IUnknown* source) noexcept
{
    IID iid{};
    const auto shortcut = Query<IProvideClassInfo2>(source);
    if (shortcut && SUCCEEDED(shortcut->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &iid)))
        return iid;

    ComPtr<ITypeInfo> coclass;
    const auto provider = Query<IProvideClassInfo>(source);
    return provider && SUCCEEDED(provider->GetClassInfo(coclass.put())) ? FindDefaultSource(*coclass) : std::nullopt;
}

} // namespace

class EventConnection::Sink final : public ComObject<IDispatch>
{
public:
    Sink(REFIID events, Handler handler) noexcept : m_events(events), m_handler(std::move(handler)) {}

    /// For a source that goes on calling after it was told to stop.
    void Mute() noexcept { m_isMuted = true; }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) noexcept override
    {
        return ReturnValue(count, [] { return 0; });
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                                     UINT*) noexcept override
    {
        if (m_isMuted)
            return S_OK;
        const ComPtr<Sink> keepAlive(this);
        const DISPPARAMS given = parameters ? *parameters : DISPPARAMS{};
        return GuardHResult([&] { m_handler(event, DispatchArguments(given)); });
    }

private:
    void* FindInterface(REFIID iid) noexcept override
    {
        return ComObject::FindInterface(iid == m_events ? IID_IDispatch : iid);
    }

    IID m_events;
    Handler m_handler;
    bool m_isMuted = false;
};

EventConnection::EventConnection() noexcept = default;

EventConnection::~EventConnection()
{
    Disconnect();
}

bool EventConnection::Connect(IUnknown* source, Handler handler)
{
    Disconnect();
    const std::optional<IID> events = FindEventInterface(source);
    const auto points = Query<IConnectionPointContainer>(source);
    ComPtr<IConnectionPoint> point;
    if (!events || !points || FAILED(points->FindConnectionPoint(*events, point.put())))
        return false;

    auto sink = MakeObject<Sink>(*events, std::move(handler));
    if (FAILED(point->Advise(sink.get(), &m_cookie)))
        return false;
    m_sink = std::move(sink);
    m_point = std::move(point);
    return true;
}

void EventConnection::Disconnect() noexcept
{
    if (const ComPtr<Sink> sink = std::move(m_sink))
        sink->Mute();
    if (const ComPtr<IConnectionPoint> point = std::move(m_point))
        point->Unadvise(m_cookie);
}
