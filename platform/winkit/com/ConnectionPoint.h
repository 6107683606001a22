#pragma once

#include "ControlPart.h"

#include <vector>

namespace winkit
{

/// The sinks of one outgoing interface of a control. It has its own identity and the control's reference count.
class ConnectionPoint final : public ControlPart<IConnectionPoint>
{
public:
    struct Connection
    {
        DWORD cookie;
        /// Points to the outgoing interface.
        ComPtr<IUnknown> sink;
    };

    ConnectionPoint(COleControl& control, REFIID iid, bool isDispatch) noexcept
        : ControlPart(control), m_iid(iid), m_isDispatch(isDispatch)
    {
    }

    const IID& GetIID() const noexcept { return m_iid; }

    /// Calls `notify` for each sink that is connected now and still is when its turn comes.
    template <class Sink, class Notify>
    void ForEachSink(Notify notify)
    {
        for (const Connection& connection : std::vector(m_connections))
        {
            if (IsConnected(connection.cookie))
                notify(static_cast<Sink*>(connection.sink.get()));
        }
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override;
    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) noexcept override;
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** container) noexcept override;
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) noexcept override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) noexcept override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** connections) noexcept override;

private:
    bool IsConnected(DWORD cookie) const noexcept;

    IID m_iid;
    bool m_isDispatch;
    DWORD m_lastCookie = 0;
    std::vector<Connection> m_connections;
};

/// A control's two connection points: its events, and the notifications of changed properties.
class ControlConnections final : public ControlPart<IConnectionPointContainer>
{
public:
    explicit ControlConnections(COleControl& control) noexcept;

    void Fire(DISPID event, DispatchDriver::Arguments arguments);
    void NotifyChanged(DISPID property);

    /// Events are dropped until each freeze has been lifted.
    void Freeze(bool freeze) noexcept;

    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) noexcept override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) noexcept override;

private:
    ConnectionPoint m_events;
    ConnectionPoint m_changes;
    unsigned m_freezes = 0;
};

} // namespace winkit
