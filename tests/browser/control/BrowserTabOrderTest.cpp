#include "browser/control/HostedBrowser.h"

#include <winkit/Controls.h>

namespace
{

/// Gives a host's window the keys of a dialog, after its control has had them.
class DialogKeys final : public TestWindow
{
    bool PreTranslateMessage(MSG& message) override
    {
        return message.message == WM_KEYDOWN && IsDialogMessageW(Handle(), &message);
    }
};

TEST(BrowserTabOrder, LeadsIntoTheControlThroughItsPanesAndOutAgain)
{
    DialogKeys form;
    CEdit field;
    field.Create({.parent = form.Handle(), .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP});

    HostedBrowser browser;
    ASSERT_EQ(browser.Open(), S_OK);
    browser.host.ModifyStyle(WS_POPUP | WS_OVERLAPPEDWINDOW, WS_CHILD);
    SetParent(browser.host.Handle(), form.Handle());
    for (HWND window = GetParent(browser.host.ControlWindow()); window != form.Handle(); window = GetParent(window))
        SetWindowLongW(window, GWL_EXSTYLE, WS_EX_CONTROLPARENT);

    const std::vector<HWND> stops = {browser.WindowOf(Pane::UpperTree), browser.WindowOf(Pane::LowerTree),
                                     FindChildOfClass(form.Handle(), WC_TABCONTROLW),
                                     browser.WindowOf(Pane::AttributeList)};
    const auto walk = [&](const HeldKeys& held) {
        std::vector<HWND> visited;
        field.SetFocus();
        for (PressKey(VK_TAB, held); !field.HasFocus() && visited.size() <= stops.size(); PressKey(VK_TAB, held))
            visited.push_back(GetFocus());
        return visited;
    };
    EXPECT_EQ(walk({}), stops);
    EXPECT_EQ(walk({VK_SHIFT}), std::vector(stops.rbegin(), stops.rend()));
    // Each tree has made its root current, to show the focus.
    EXPECT_EQ(browser.host.Events().Of(BrowserEvent::FocusChanged).size(), 2u);

    browser.BrowseTree()->put_CanSplit(FALSE);
    browser.Control()->put_ShowAttributeList(FALSE);
    browser.Control()->put_ShowSearchList(FALSE);
    EXPECT_EQ(walk({}), (std::vector{stops[0], stops[2], browser.WindowOf(Pane::PropertyList)}));
}

} // namespace
