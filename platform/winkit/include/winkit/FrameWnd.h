#pragma once

#include <winkit/View.h>

/// A window that is filled by its child `kFirstPaneId`. It has the accelerators, and hands the focus and commands on to
/// its active view.
class CFrameWnd : public CWnd
{
public:
    bool LoadAccelTable(UINT id) noexcept;

    /// The view that holds the focus, or else the one that was last active; may be null.
    CView* GetActiveView() const noexcept;
    void SetActiveView(const CView* view) noexcept { m_activeView = view ? view->Handle() : nullptr; }

    virtual void RecalcLayout();

    bool PreTranslateMessage(MSG& message) override;
    bool OnCmdMsg(UINT id) override;

protected:
    /// Creates the frame's content; false makes the creation fail.
    virtual bool OnCreateClient(const CREATESTRUCTW&) { return true; }

    bool OnCreate(const CREATESTRUCTW& creation) override;
    void OnSize(UINT type, CSize client) override;
    void OnSetFocus(HWND previous) override;

private:
    HACCEL m_accelerators = nullptr;
    HWND m_activeView = nullptr;
};
