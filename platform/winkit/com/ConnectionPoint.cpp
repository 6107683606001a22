#include "ConnectionPoint.h"

#include "Enumerator.h"
#include "SurvivalGuard.h"

namespace winkit
{

namespace
{

CONNECTDATA HandOutConnection(const ConnectionPoint::Connection& connection) noexcept
{
    return {ComPtr(connection.sink).detach(), connection.cookie};
}

IConnectionPoint* HandOutPoint(const ComPtr<IConnectionPoint>& point) noexcept
{
    return ComPtr(point).detach();
}

using ConnectionEnumerator = Enumerator<IEnumConnections, ConnectionPoint::Connection, &HandOutConnection>;
using PointEnumerator = Enumerator<IEnumConnectionPoints, ComPtr<IConnectionPoint>, &HandOutPoint>;

} // namespace

HRESULT ConnectionPoint::QueryInterface(REFIID iid, void** object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = iid == IID_IUnknown || iid == IID_IConnectionPoint ? ComPtr<IConnectionPoint>(this).detach() : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) noexcept
{
    return ReturnValue(iid, [&] { return m_iid; });
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) noexcept
{
    return ReturnObject(container, [&] { return Query<IConnectionPointContainer>(&m_control); });
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) noexcept
{
    if (!sink)
        return E_POINTER;
    return ReturnValue(cookie, [&] {
        ComPtr<IUnknown> outgoing;
        if (FAILED(sink->QueryInterface(m_iid, outgoing.put_void())) && m_isDispatch)
            outgoing = Query<IDispatch>(sink);
        if (!outgoing)
            ThrowHResult(CONNECT_E_CANNOTCONNECT);
        m_connections.push_back({++m_lastCookie, outgoing});
        return m_lastCookie;
    });
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) noexcept
{
    const auto found = std::ranges::find(m_connections, cookie, &Connection::cookie);
    if (found == m_connections.end())
        return CONNECT_E_NOCONNECTION;

    // Releasing the sink may call back, so the list must be in order by then.
    const ComPtr<IUnknown> sink = std::move(found->sink);
    m_connections.erase(found);
    return S_OK;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections) noexcept
{
    return ReturnObject(connections, [&] { return MakeObject<ConnectionEnumerator>(m_connections); });
}

bool ConnectionPoint::IsConnected(DWORD cookie) const noexcept
{
    return std::ranges::find(m_connections, cookie, &Connection::cookie) != m_connections.end();
}

ControlConnections::ControlConnections(COleControl& control) noexcept
    : ControlPart(control),
      m_events(control, control.GetClass().control->events, true),
      m_changes(control, IID_IPropertyNotifySink, false)
{
}

void ControlConnections::Fire(DISPID event, DispatchDriver::Arguments arguments)
{
    if (m_freezes > 0)
        return;
    const SurvivalGuard guard(m_control);
    m_events.ForEachSink<IDispatch>(
        [&](IDispatch* sink) { DispatchDriver(ComPtr(sink)).Invoke(event, DISPATCH_METHOD, arguments); });
}

void ControlConnections::NotifyChanged(DISPID property)
{
    const SurvivalGuard guard(m_control);
    m_changes.ForEachSink<IPropertyNotifySink>([&](IPropertyNotifySink* sink) { sink->OnChanged(property); });
}

void ControlConnections::Freeze(bool freeze) noexcept
{
    if (freeze)
        ++m_freezes;
    else if (m_freezes > 0)
        --m_freezes;
}

HRESULT ControlConnections::EnumConnectionPoints(IEnumConnectionPoints** points) noexcept
{
    return ReturnObject(points, [&] {
        return MakeObject<PointEnumerator>(std::vector<ComPtr<IConnectionPoint>>{&m_events, &m_changes});
    });
}

HRESULT ControlConnections::FindConnectionPoint(REFIID iid, IConnectionPoint** point) noexcept
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    for (ConnectionPoint* candidate : {&m_events, &m_changes})
    {
        if (candidate->GetIID() == iid)
            return ReturnObject(point, [&] { return candidate; });
    }
    return CONNECT_E_NOCONNECTION;
}

} // namespace winkit
