#include "main/Text.h"
#include "support/Input.h"
#include "support/Popups.h"
#include "support/Screen.h"
#include "support/TestWindow.h"

#include <winkit/Controls.h>
#include <winkit/Font.h>
#include <winkit/Menu.h>
#include <winkit/Painting.h>
#include <winkit/ToolTip.h>

#include <stdexcept>

namespace
{

using Log = std::vector<std::string>;

/// A window whose handlers the test supplies.
struct Probe : CWnd
{
    using CWnd::Default;

    std::function<bool()> create = [] { return true; };
    std::function<void()> key = [] {};
    std::function<void()> paint = [this] { Default(); };
    std::function<void()> gone = [] {};
    Log log;

    bool OnCreate(const CREATESTRUCTW&) override { return create(); }
    void OnKeyDown(UINT) override { std::function<void()>{key}(); }
    void OnPaint() override { paint(); }
    void PostNcDestroy() override { std::function<void()>{gone}(); }
    void OnLButtonDown(UINT keys, CPoint) override { log.push_back(keys & MK_CONTROL ? "ctrl+down" : "down"); }
    void OnLButtonDblClk(UINT, CPoint) override { log.push_back("double"); }

    bool OnCmdMsg(UINT id) override
    {
        log.push_back("command " + std::to_string(id));
        return true;
    }
};

class Wnd : public testing::Test
{
protected:
    TestWindow m_host;
};

TEST_F(Wnd, TellsClicksFromDoubleClicks)
{
    Probe probe;
    ASSERT_TRUE(probe.Create(m_host.Filling()));
    const CPoint middle = CenterOf(probe.Handle());
    Click(middle);
    Click(middle, {VK_CONTROL});
    DoubleClick(middle);
    EXPECT_EQ(probe.log, (Log{"down", "ctrl+down", "down", "double"}));
}

TEST_F(Wnd, AFailedCreationLeavesNoWindowAndTheObjectUsable)
{
    Probe probe;
    probe.gone = [] { ADD_FAILURE() << "The creator still owns the object."; };
    probe.create = [] { return false; };
    EXPECT_FALSE(probe.Create(m_host.Filling()));
    probe.create = []() -> bool { throw std::runtime_error("no"); };
    EXPECT_THROW(probe.Create(m_host.Filling()), std::runtime_error);
    EXPECT_EQ(probe.Handle(), nullptr);
    EXPECT_EQ(GetWindow(m_host.Handle(), GW_CHILD), nullptr);

    probe.create = [] { return true; };
    EXPECT_TRUE(probe.Create(m_host.Filling()));
    EXPECT_EQ(CWnd::FromHandle(probe.Handle()), &probe);
}

TEST_F(Wnd, PostNcDestroyWaitsForTheHandlerThatDestroyedTheWindow)
{
    Log log;
    auto probe = std::make_unique<Probe>();
    probe->gone = [&] {
        log.push_back("gone");
        probe.reset();
    };
    probe->key = [&] {
        const CWnd::Watch alive(*probe);
        probe->DestroyWindow();
        log.push_back(alive ? "alive" : "destroyed");
    };
    ASSERT_TRUE(probe->Create(m_host.Filling()));
    probe->SendMessage(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(log, (Log{"destroyed", "gone"}));
}

TEST_F(Wnd, AHandlerMayDeleteItsObject)
{
    auto probe = std::make_unique<Probe>();
    probe->key = [&] { probe.reset(); };
    ASSERT_TRUE(probe->Create(m_host.Filling()));
    const HWND window = probe->Handle();
    const CWnd::Watch alive(*probe);

    probe->SetFocus();
    PressKey(VK_SPACE);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(CWnd::FromHandle(window), nullptr);
}

TEST_F(Wnd, AnEditorMayEndItselfWhenItLosesTheFocus)
{
    struct Editor : CEdit
    {
        std::function<void()> gone;

        void OnChar(wchar_t typed) override
        {
            typed == VK_RETURN ? void(::SetFocus(GetParent())) : CEdit::OnChar(typed);
        }
        void OnKillFocus(HWND) override
        {
            Default();
            ::SetWindowTextW(GetParent(), GetText().c_str());
            DestroyWindow();
        }
        void PostNcDestroy() override { std::function<void()>{gone}(); }
    };
    auto editor = std::make_unique<Editor>();
    editor->gone = [&] { editor.reset(); };
    ASSERT_TRUE(editor->Create(m_host.Filling()));
    editor->SetFocus();

    TypeText(L"done\r");
    EXPECT_EQ(editor, nullptr);
    EXPECT_EQ(m_host.GetText(), L"done");
}

TEST_F(Wnd, AHandlersExceptionIsShownOnceAndGoesNoFurther)
{
    Probe probe;
    ASSERT_TRUE(probe.Create(m_host.Filling()));
    probe.paint = [] { throw std::runtime_error("Out of ink"); };

    ExpectedMessageBox box;
    probe.UpdateWindow();
    EXPECT_EQ(box.Text(), L"Out of ink");
    EXPECT_EQ(box.Caption(), L"platform_tests");
}

TEST_F(Wnd, ASubclassedWindowOutlivesItsObjectEvenUnderALaterSubclass)
{
    const HWND edit =
        CreateWindowW(WC_EDITW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 90, 20, m_host.Handle(), nullptr, nullptr, nullptr);
    const auto passOn = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
                            CALLBACK { return DefSubclassProc(window, message, wParam, lParam); };
    int keys = 0;
    {
        Probe probe;
        probe.key = [&] { ++keys; };
        ASSERT_TRUE(probe.SubclassWindow(edit));
        EXPECT_FALSE(Probe().SubclassWindow(edit));
        ASSERT_TRUE(SetWindowSubclass(edit, passOn, 1, 0));
        probe.SetFocus();
        TypeText(L"a");
    }
    TypeText(L"B\u03A9");
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(Exact(WindowText(edit)), L"aB\u03A9");
}

TEST_F(Wnd, AClickOnAButtonIsACommandForItsParent)
{
    CButton button;
    Probe parent;
    ASSERT_TRUE(parent.Create(m_host.Filling()));
    ASSERT_TRUE(button.Create({.parent = parent.Handle(), .rect = {0, 0, 80, 24}, .id = 7}));

    Click(CenterOf(button.Handle()));
    EXPECT_EQ(parent.log, Log{"command 7"});
}

TEST_F(Wnd, AMenuAnswersTheChosenCommand)
{
    CMenu menu;
    menu.AppendItem(1, L"Cu&t", MF_GRAYED);
    menu.AppendSeparator();
    menu.AppendItem(2, L"&Copy", MF_CHECKED);

    ExpectedMenu cancelled;
    ExpectedMenu chosen(L"Copy");
    EXPECT_EQ(menu.Choose(m_host.Handle(), CenterOf(m_host.Handle())), 0u);
    EXPECT_EQ(menu.Choose(m_host.Handle(), CenterOf(m_host.Handle())), 2u);
    ASSERT_EQ(cancelled.Texts(), (std::vector<std::wstring>{L"Cut", L"-", L"Copy"}));
    EXPECT_FALSE(cancelled.Items()[0].enabled);
    EXPECT_TRUE(cancelled.Items()[2].checked);
}

TEST_F(Wnd, APlainWindowKeepsItsFont)
{
    CWnd window;
    ASSERT_TRUE(window.Create(m_host.Filling()));
    const UniqueFont bold = MakeBoldFont(window.GetFont());
    window.SetFont(bold.get());
    EXPECT_EQ(GetLogFont(window.GetFont()).lfWeight, FW_BOLD);
}

TEST_F(Wnd, ARedrawLockNestsAndLeavesTheVisibilityAlone)
{
    for (const bool visible : {true, false})
    {
        CWnd window;
        ASSERT_TRUE(window.Create(m_host.Filling()));
        window.ShowWindow(visible ? SW_SHOW : SW_HIDE);
        {
            const CRedrawLock outer(window);
            const CRedrawLock inner(window);
        }
        EXPECT_EQ(window.IsWindowVisible(), visible);
    }
}

TEST_F(Wnd, BufferedPaintingUsesTheWindowsCoordinates)
{
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    Probe probe;
    probe.paint = [&] {
        const CPaintDC target(probe.Handle());
        const CBufferedDC dc(target, {10, 20, 60, 70});
        FillSolidRect(dc, probe.GetClientRect(), kRed);
        FillSolidRect(dc, {30, 30, 32, 32}, kBlue);
    };
    ASSERT_TRUE(probe.Create(m_host.Filling()));

    const Picture picture(m_host.Handle());
    EXPECT_EQ(picture.Count(kRed), 50 * 50 - 4);
    EXPECT_EQ(picture.Count(kBlue, {30, 30, 32, 32}), 4);
}

TEST_F(Wnd, AToolTipFollowsThePartUnderThePointer)
{
    struct : CWnd
    {
        CToolTipCtrl tip;
        void OnMouseMove(UINT keys, CPoint point) override
        {
            tip.SetHotPart(point.x / 100);
            tip.Relay(WM_MOUSEMOVE, keys, MAKELPARAM(point.x, point.y));
        }
    } cells;
    ASSERT_TRUE(cells.Create(m_host.Filling()));
    ASSERT_TRUE(cells.tip.Create(cells, [](CPoint point) { return String(point.x / 100 * 20 + 1, L'x'); }));
    const auto tipWidthAt = [&](int x) {
        MoveMouse(cells.ClientToScreen(CPoint(x, 50)));
        MoveMouse(cells.ClientToScreen(CPoint(x + 1, 50)));
        EXPECT_TRUE(PumpUntil([&] { return cells.tip.IsWindowVisible(); }));
        return cells.tip.GetWindowRect().Width();
    };

    const int narrow = tipWidthAt(50);
    EXPECT_GT(tipWidthAt(150), narrow);
}

} // namespace
