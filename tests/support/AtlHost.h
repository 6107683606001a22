#pragma once

#include "support/EventRecorder.h"
#include "support/TestWindow.h"

#include <vector>

/// A top-level window that a control fills, inside a container that is not ours: the `AtlAxWin` of the system's
/// atl.dll. Like a real host, it offers the control its keys through `IOleInPlaceActiveObject`. With
/// `PassKeysToDialogManager`, it then gives every key that the control did not take to `IsDialogMessage`, as a host
/// whose window is a form does; the commands that the dialog manager sends it (IDOK for Enter) are recorded.
///
/// The constructors throw `HResultError` when the control cannot be created.
class AtlHost : public TestWindow
{
public:
    /// A registered control, by its ProgID.
    explicit AtlHost(const wchar_t* progId, CSize client = {640, 480});
    /// A control that the test has made, and initialised or loaded.
    explicit AtlHost(const ComPtr<IUnknown>& control, CSize client = {640, 480});
    ~AtlHost() override;

    const ComPtr<IUnknown>& Control() const { return m_control; }
    DispatchDriver Dispatch() const { return DispatchDriver(m_control); }
    HWND ControlWindow() const;
    EventRecorder& Events() { return m_events; }

    template <class Interface>
    ComPtr<Interface> As() const
    {
        return Query<Interface>(m_control);
    }

    /// Closes the control and lets go of it, as a host does when its form closes. Recorded events are kept.
    void CloseControl();

    bool PreTranslateMessage(MSG& message) override;

    void PassKeysToDialogManager(bool pass = true) { m_dialogManager = pass; }
    /// The identifiers of the commands without a control (IDOK, IDCANCEL) that reached the host window, oldest first.
    const std::vector<UINT>& HostCommands() const { return m_hostCommands; }
    /// The keys that went down and that the control left to the host when it was offered them, oldest first.
    const std::vector<WPARAM>& KeysLeft() const { return m_keysLeft; }

protected:
    void OnSize(UINT type, CSize client) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    ComPtr<IUnknown> m_control;
    EventRecorder m_events;
    HWND m_container = nullptr;
    bool m_dialogManager = false;
    std::vector<UINT> m_hostCommands;
    std::vector<WPARAM> m_keysLeft;
};

/// A new control of a registered class, initialised with its defaults but not yet in a container.
ComPtr<IUnknown> NewControl(const wchar_t* progId);
