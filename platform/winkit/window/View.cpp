#include <winkit/View.h>

#include <winkit/FrameWnd.h>

CFrameWnd* CView::GetParentFrame() const noexcept
{
    for (HWND window = GetParent(); window; window = ::GetParent(window))
    {
        if (auto* const frame = dynamic_cast<CFrameWnd*>(FromHandle(window)))
            return frame;
    }
    return nullptr;
}

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEACTIVATE || message == WM_SETFOCUS)
    {
        if (CFrameWnd* const frame = GetParentFrame())
            frame->SetActiveView(this);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
