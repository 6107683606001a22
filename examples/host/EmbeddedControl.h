#pragma once

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"

#include <functional>

/// An ActiveX control in a child window, held by the system's ATL container. Nothing here knows our module.
class EmbeddedControl
{
public:
    /// Is told the name of each event.
    using Listener = std::function<void(const String& event)>;

    /// `events` identifies the control's event interface. Throws `HResultError`.
    EmbeddedControl(HWND parent, const wchar_t* progId, REFIID events, Listener listener);
    EmbeddedControl(const EmbeddedControl&) = delete;
    EmbeddedControl& operator=(const EmbeddedControl&) = delete;
    ~EmbeddedControl();

    HWND Window() const noexcept { return m_window; }

    template <class Interface>
    ComPtr<Interface> As() const noexcept
    {
        return Query<Interface>(m_control);
    }

    /// Offers the control a key that is meant for it; true when it has used the key.
    bool TranslateKey(MSG& message) const noexcept;

private:
    ComPtr<IUnknown> m_control;
    ComPtr<IConnectionPoint> m_connection;
    DWORD m_cookie = 0;
    HWND m_window = nullptr;
};
