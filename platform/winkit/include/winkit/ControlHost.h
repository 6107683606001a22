#pragma once

#include <winkit/EventConnection.h>
#include <winkit/Wnd.h>

#include <map>

namespace winkit
{
class ControlSite;
}

/// A child window that holds one windowed ActiveX control of any maker. The control fills the window, has the font of
/// the window's parent as its ambient font, takes part in a dialog's tab order, and is closed with the window.
class CControlHost : public CWnd
{
public:
    using EventHandler = std::function<void(const DispatchArguments& arguments)>;

    CControlHost() noexcept;
    ~CControlHost() override;

    /// False, and no window, when the control cannot be created or activated.
    bool CreateControl(REFCLSID clsid, const WindowOptions& options);
    /// Replaces an item of a dialog template, such as an empty static, and takes over its identifier, rectangle and
    /// place in the tab order. The item stays when the control cannot be created.
    bool CreateControlInPlaceOf(REFCLSID clsid, HWND placeholder);

    /// Empty while there is no control.
    ComPtr<IUnknown> GetControlUnknown() const noexcept { return m_control; }
    DispatchDriver GetDispatch() const noexcept { return DispatchDriver(m_control); }

    /// Sets the handler of an event, before or after the control is created. An exception that leaves it counts as
    /// one from a message handler of the parent window.
    void OnEvent(DISPID event, EventHandler handler) { m_handlers[event] = std::move(handler); }

    bool PreTranslateMessage(MSG& message) override;

protected:
    void OnDestroy() override;
    void OnSize(UINT type, CSize client) override;
    void OnSetFocus(HWND previous) override;

private:
    void Embed(REFCLSID clsid);
    void CloseControl() noexcept;
    void HandleEvent(DISPID event, const DispatchArguments& arguments);
    HWND GetControlWindow() const noexcept;

    ComPtr<winkit::ControlSite> m_site;
    ComPtr<IOleObject> m_control;
    EventConnection m_events;
    std::map<DISPID, EventHandler> m_handlers;
};
