// Keys while a value of the Properties tab is being edited.

#include "browser/control/HostedBrowser.h"
#include "support/Clipboard.h"

namespace
{

namespace Event = BrowserEvent;

/// The parameter makes the host give the keys that the control leaves to the dialog manager.
class BrowserCellEditor : public testing::TestWithParam<bool>, protected HostedBrowser
{
protected:
    BrowserCellEditor()
    {
        host.PassKeysToDialogManager(GetParam());
        OpenMeasurements();
    }
    ~BrowserCellEditor() override { OleSetClipboard(nullptr); }

    /// Shows "Cold" in the Properties tab, and opens the editor of its name with F2.
    HWND EditNameOfCold()
    {
        Click(LabelOf(kCold));
        {
            const ExpectedMenu menu(L"Properties");
            RightClick(LabelOf(kCold));
        }
        const HWND grid = WindowOf(Pane::PropertyList);
        CRect client;
        GetClientRect(grid, &client);
        // The value of the first property, "id"; "name" is next.
        Click(ScreenPoint(grid, {client.Width() * 3 / 4, 26}));
        PressKey(VK_DOWN);
        PressKey(VK_F2);
        return GetFocus();
    }
};

TEST_P(BrowserCellEditor, KeepsEveryKeyFromTheTreesAndTheHost)
{
    const HWND editor = EditNameOfCold();
    ASSERT_EQ(WindowClassName(editor), WC_EDITW);
    ASSERT_EQ(Exact(WindowText(editor)), L"Cold");
    host.Events().Clear();

    PressKey(VK_HOME);
    PressKey(VK_END, {VK_SHIFT});
    PressKey(VK_LEFT, {VK_SHIFT});
    PressKey('C', {VK_CONTROL});
    EXPECT_EQ(ClipboardText(), L"Col");
    EXPECT_FALSE(ClipboardHas(L"HV ORV Address Beam Stream"));
    Photograph(L"browser-cell-editor");

    // The value is only read.
    PressKey('X', {VK_CONTROL});
    PutOnClipboard(L"pasted");
    PressKey('V', {VK_CONTROL});
    EXPECT_EQ(Exact(WindowText(editor)), L"Cold");
    EXPECT_EQ(ClipboardText(), L"pasted");
    EXPECT_EQ(host.Events().Ids(), std::vector<DISPID>{});
    EXPECT_EQ(host.KeysLeft(), std::vector<WPARAM>{});

    // Once the editor is closed, Ctrl+C copies the row, and the browser tells the host nothing of it.
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(editor));
    EXPECT_EQ(host.HostCommands(), std::vector<UINT>{});
    PressKey('C', {VK_CONTROL});
    EXPECT_TRUE(ClipboardHas(L"HV ORV Query Conditions"));
    EXPECT_EQ(host.Events().Ids(), std::vector<DISPID>{});
}

// Enter and Tab end only the edit; once it has ended, Enter is the host's again.
TEST_P(BrowserCellEditor, EnterAndTabEndOnlyTheEdit)
{
    ASSERT_EQ(WindowClassName(EditNameOfCold()), WC_EDITW);
    const HWND grid = WindowOf(Pane::PropertyList);
    for (const WORD key : {VK_RETURN, VK_TAB})
    {
        PressKey(key);
        EXPECT_EQ(GetFocus(), grid);
        PressKey(VK_F2);
        EXPECT_EQ(WindowClassName(GetFocus()), WC_EDITW);
    }
    PressKey(VK_ESCAPE);
    EXPECT_EQ(host.HostCommands(), std::vector<UINT>{});
    EXPECT_EQ(host.KeysLeft(), std::vector<WPARAM>{});

    PressKey(VK_RETURN);
    EXPECT_EQ(host.KeysLeft(), std::vector<WPARAM>{VK_RETURN});
    EXPECT_EQ(host.HostCommands(), GetParam() ? std::vector<UINT>{IDOK} : std::vector<UINT>{});
}

INSTANTIATE_TEST_SUITE_P(Hosts, BrowserCellEditor, testing::Bool(),
                         [](const auto& info) { return info.param ? "DialogManager" : "Plain"; });

} // namespace
