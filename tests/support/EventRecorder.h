#pragma once

#include <winkit/EventConnection.h>

#include <map>
#include <vector>

/// Listens to a control's events as a host does, and keeps them.
class EventRecorder
{
public:
    struct Event
    {
        DISPID id;
        /// In the order of their declaration, as they came in; those passed by reference as plain values.
        std::vector<Variant> arguments;
    };

    using Handler = std::function<void(const DispatchArguments& arguments)>;

    /// Fails the test when `source` offers no events.
    explicit EventRecorder(IUnknown* source);

    /// Also runs `handler` for this event, to call back or to answer through `DispatchArguments::Set`.
    void On(DISPID id, Handler handler) { m_handlers[id] = std::move(handler); }

    const std::vector<Event>& All() const { return m_events; }
    std::vector<Event> Of(DISPID id) const;
    std::vector<DISPID> Ids() const;
    void Clear() { m_events.clear(); }
    void Disconnect() { m_connection.Disconnect(); }

private:
    void Record(DISPID id, const DispatchArguments& arguments);

    std::vector<Event> m_events;
    std::map<DISPID, Handler> m_handlers;
    EventConnection m_connection;
};
