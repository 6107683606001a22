#pragma once

#include <winkit/Wnd.h>

/// A top-level window to put the window under test in. It is shown, in front and active.
class TestWindow : public CWnd
{
public:
    explicit TestWindow(CSize client = {640, 480}, const wchar_t* title = L"Test", CPoint at = {40, 40});
    ~TestWindow() override;

    /// The options for a child that fills the window.
    WindowOptions Filling(UINT id = 1, DWORD extraStyle = 0) const;
    void ResizeClient(CSize client);
};

/// The first window below `root`, at any depth, of this class; or with this text, "&" left out. Null for none.
HWND FindChildOfClass(HWND root, const wchar_t* className);
HWND FindChildWithText(HWND root, const wchar_t* text);

/// The number of the state image that a row of a list view shows.
int StateImageOf(const CWnd& list, int row);

/// Fails the test when a window below `root` has WS_EX_CONTROLPARENT and one between the two has not. With the focus in
/// such a window, the dialog manager of Windows searches for ever; Wine's does not.
void ExpectUnbrokenControlParents(HWND root);

/// A label as the user reads it, without the "&" of its mnemonic.
String WithoutMnemonic(const String& label);
