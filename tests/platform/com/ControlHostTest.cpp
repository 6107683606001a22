#include "platform/com/SampleServer.h"
#include "support/Input.h"
#include "support/Popups.h"
#include "support/Screen.h"

#include <winkit/ControlHost.h>
#include <winkit/Dialog.h>
#include <winkit/Font.h>

#include <exdisp.h>
#include <exdispid.h>

namespace
{

using ControlHost = SampleServer;

/// An edit field, the sample control in place of a static, and a button.
class HostingDialog final : public CDialog
{
public:
    static constexpr int kField = 10, kControl = 11;

    HostingDialog()
    {
        m_template.header.style = WS_POPUP | WS_CAPTION;
        m_template.header.cx = m_template.header.cy = 200;
        InitModalIndirect(&m_template.header, nullptr);
    }

    CControlHost host;

private:
    bool OnInitDialog() override
    {
        SetFont(m_font.get());
        AddItem(WC_EDITW, kField);
        const HWND placeholder = AddItem(WC_STATICW, kControl);
        AddItem(WC_BUTTONW, IDOK);
        EXPECT_TRUE(host.CreateControlInPlaceOf(__uuidof(SampleControl), placeholder));
        ::SetFocus(GetDlgItem(kField));
        return false;
    }

    HWND AddItem(const wchar_t* windowClass, INT_PTR id)
    {
        return CreateWindowExW(0, windowClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, m_top += 40, 200, 30,
                               Handle(), reinterpret_cast<HMENU>(id), nullptr, nullptr);
    }

    struct alignas(DWORD)
    {
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
    } m_template{};
    UniqueFont m_font = MakeFont({.lfHeight = -17, .lfFaceName = L"Liberation Mono"});
    int m_top = 0;
};

TEST_F(ControlHost, AControlInADialogHasItsFontItsPlaceAndItsKeys)
{
    HostingDialog dialog;
    int shortcuts = 0;
    dialog.host.OnEvent(eSampleShortcut, [&](const DispatchArguments&) { ++shortcuts; });
    const ExpectedDialog user(L"", [&](HWND window) {
        EXPECT_EQ(GetDlgItem(window, HostingDialog::kControl), dialog.host.Handle());
        EXPECT_EQ(dialog.GetItemRect(HostingDialog::kControl), CRect(10, 80, 210, 110));
        const HWND field = FindChildOfClass(dialog.host.Handle(), WC_EDITW);
        EXPECT_EQ(GetLogFont(reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0))).lfHeight, -17);

        PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), field);
        PressKey('K', {VK_CONTROL});
        PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), GetDlgItem(window, IDOK));
        PressKey(VK_TAB, {VK_SHIFT});
        EXPECT_EQ(GetFocus(), field);
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(shortcuts, 1);
    EXPECT_TRUE(CanUnload());
}

TEST_F(ControlHost, AnEventHandlersExceptionLeavesTheModalDialog)
{
    HostingDialog dialog;
    dialog.host.OnEvent(eSampleClosing, [](const DispatchArguments&) { throw std::out_of_range("handler"); });
    const ExpectedDialog user(L"", [&](HWND) { dialog.host.GetDispatch().Call(L"AskToClose"); });
    EXPECT_THROW(dialog.DoModal(), std::out_of_range);
}

TEST_F(ControlHost, LeavesNoWindowForAClassThatIsNoControl)
{
    const TestWindow window;
    CControlHost host;
    EXPECT_FALSE(host.CreateControl(__uuidof(SamplePage), window.Filling()));
    EXPECT_FALSE(host.Handle());
    EXPECT_EQ(host.GetDispatch().Get(L"Caption").status, E_POINTER);
}

TEST_F(ControlHost, HostsTheSystemsWebBrowser)
{
    const TestWindow window;
    CControlHost host;
    std::vector<bool> statusBar;
    host.OnEvent(DISPID_ONSTATUSBAR,
                 [&](const DispatchArguments& arguments) { statusBar.push_back(arguments.ToBool(0)); });
    ASSERT_TRUE(host.CreateControl(__uuidof(WebBrowser), window.Filling()));

    const HWND browser = GetWindow(host.Handle(), GW_CHILD);
    EXPECT_TRUE(IsWindowVisible(browser));
    host.MoveWindow({20, 20, 320, 220});
    CRect rect;
    GetWindowRect(browser, &rect);
    EXPECT_EQ(rect, host.GetWindowRect());

    EXPECT_TRUE(Succeeded(host.GetDispatch().Put(L"StatusBar", false)));
    EXPECT_TRUE(Succeeded(host.GetDispatch().Put(L"StatusBar", true)));
    EXPECT_EQ(statusBar, (std::vector{false, true}));

    host.DestroyWindow();
    EXPECT_FALSE(IsWindow(browser));
    EXPECT_FALSE(host.GetControlUnknown());
}

} // namespace
