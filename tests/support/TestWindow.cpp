/*
 * Puts a real top-level window on the screen for a test and searches the child windows below a
 * given root. Sizes are given for the client area and enlarged by the frame first. Creating,
 * resizing and destroying all end by pumping messages, so that queued ones are handled before the
 * test goes on.
 */
#include "support/TestWindow.h"

#include "support/Pump.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

CSize OuterSize(CSize client)
{
    CRect rect({}, client);
    AdjustWindowRect(&rect, kStyle, FALSE);
    return rect.Size();
}

// Goes depth first: a child is tested before its own descendants, and those before its next
// sibling. `root` itself is never tested.
HWND FindChild(HWND root, const std::function<bool(HWND)>& wanted)
{
    for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (wanted(child))
            return child;
        if (const HWND deeper = FindChild(child, wanted))
            return deeper;
    }
    return nullptr;
}

} // namespace

TestWindow::TestWindow(CSize client, const wchar_t* title, CPoint at)
{
    if (!Create({.rect = {at, OuterSize(client)}, .style = kStyle | WS_VISIBLE, .text = title}))
        throw std::runtime_error("The test window cannot be created.");
    SetForegroundWindow(Handle());
    PumpMessages();
}

TestWindow::~TestWindow()
{
    // Destroying and pumping happen here, while the object still exists to receive messages.
    DestroyWindow();
    PumpMessages();
}

WindowOptions TestWindow::Filling(UINT id, DWORD extraStyle) const
{
    return {.parent = Handle(), .rect = GetClientRect(), .id = id, .style = WS_CHILD | WS_VISIBLE | extraStyle};
}

void TestWindow::ResizeClient(CSize client)
{
    // The top left corner stays where it is; only the size changes.
    MoveWindow({GetWindowRect().TopLeft(), OuterSize(client)});
    PumpMessages();
}

HWND FindChildOfClass(HWND root, const wchar_t* className)
{
    return FindChild(root, [&](HWND child) { return WindowClassName(child) == className; });
}

HWND FindChildWithText(HWND root, const wchar_t* text)
{
    return FindChild(root, [&](HWND child) { return WithoutMnemonic(WindowText(child)).compare(text) == 0; });
}

int StateImageOf(const CWnd& list, int row)
{
    // The state image number sits in the bits above the lowest twelve, so a state of 0x2000
    // divided by 0x1000 gives 2; 0 means no image.
    return static_cast<int>(list.SendMessage(LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK)) / INDEXTOSTATEIMAGEMASK(1);
}

void ExpectUnbrokenControlParents(HWND root)
{
    const auto isControlParent = [](HWND window) { return GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT; };
    const HWND stranded = FindChild(root, [&](HWND child) {
        // Direct children of `root` are exempt, as the style of `root` is not examined. Checking
        // just the immediate parent is enough, since in any broken chain the window right below
        // the gap is found.
        return isControlParent(child) && GetParent(child) != root && !isControlParent(GetParent(child));
    });
    EXPECT_FALSE(stranded) << "A " << WindowClassName(stranded).c_str()
                           << " has WS_EX_CONTROLPARENT, but its parent has not.";
}

String WithoutMnemonic(const String& label)
{
    String plain;
    for (String::size_type index = 0; index < label.length(); ++index)
    {
        // Skips the "&" and copies the next character unseen, so "&File" gives "File" and "A && B"
        // gives "A & B". An "&" at the very end is kept.
        if (label[index] == L'&' && index + 1 < label.length())
            ++index;
        plain += label[index];
    }
    return plain;
}
