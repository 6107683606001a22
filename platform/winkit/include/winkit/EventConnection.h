#pragma once

#include <winkit/DispatchDriver.h>

#include <functional>

/// Receives the events of an object for as long as it lives.
class EventConnection
{
public:
    /// An exception that leaves the handler is answered to the object as an HRESULT.
    using Handler = std::function<void(DISPID event, const DispatchArguments& arguments)>;

    EventConnection() noexcept;
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection();

    /// Connects to the default event interface of `source`; false when it has none or refuses.
    bool Connect(IUnknown* source, Handler handler);
    /// May be called by the handler.
    void Disconnect() noexcept;

private:
    class Sink;

    ComPtr<Sink> m_sink;
    ComPtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
};
