#pragma once

#include <winkit/Wnd.h>

class CFrameWnd;

/// The child identifier of the window that fills a frame, and of a splitter's first pane.
constexpr UINT kFirstPaneId = 0xE900;

/// A pane of a frame or splitter. It becomes its frame's active view when it, or a window in it, is clicked.
class CView : public CWnd
{
public:
    CFrameWnd* GetParentFrame() const noexcept;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
