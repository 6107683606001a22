#include <winkit/FrameWnd.h>

#include <winkit/Resources.h>

bool CFrameWnd::LoadAccelTable(UINT id) noexcept
{
    m_accelerators = LoadAcceleratorTable(id);
    return m_accelerators != nullptr;
}

CView* CFrameWnd::GetActiveView() const noexcept
{
    for (HWND window = GetFocus(); IsChild(Handle(), window); window = ::GetParent(window))
    {
        if (auto* const view = dynamic_cast<CView*>(FromHandle(window)))
            return view;
    }
    return IsChild(Handle(), m_activeView) ? dynamic_cast<CView*>(FromHandle(m_activeView)) : nullptr;
}

void CFrameWnd::RecalcLayout()
{
    const CRect client = GetClientRect();
    if (const HWND content = GetDlgItem(kFirstPaneId))
        ::MoveWindow(content, 0, 0, client.Width(), client.Height(), TRUE);
}

bool CFrameWnd::PreTranslateMessage(MSG& message)
{
    return m_accelerators && TranslateAcceleratorW(Handle(), m_accelerators, &message);
}

bool CFrameWnd::OnCmdMsg(UINT id)
{
    CView* const view = GetActiveView();
    return view && view->OnCmdMsg(id);
}

bool CFrameWnd::OnCreate(const CREATESTRUCTW& creation)
{
    if (!OnCreateClient(creation))
        return false;
    RecalcLayout();
    return true;
}

void CFrameWnd::OnSize(UINT type, CSize)
{
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(HWND)
{
    if (CView* const view = GetActiveView(); view && view->IsWindowVisible())
        view->SetFocus();
}
