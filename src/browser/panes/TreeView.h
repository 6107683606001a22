/*
 * A pane that passes its font, its focus and its whole area on to the tree it holds.
 */
#pragma once

#include "browser/panes/InstTree.h"

#include <winkit/View.h>

/// A pane of the tree controller, filled by one tree.
class TreeView : public CView
{
public:
    TreeView(CTreeController& controller, Pane pane) : m_tree(controller, pane) {}

    bool CreateTree(DWORD style, UINT id);
    CInstTree& GetTree() noexcept { return m_tree; }

protected:
    void OnSize(UINT type, CSize client) override;
    // The tree covers the client area, so erasing beneath it would only cause flicker.
    bool OnEraseBackground(HDC) override { return true; }
    void OnSetFont(HFONT font) override { m_tree.SetFont(font); }
    void OnSetFocus(HWND) override { m_tree.SetFocus(); }

private:
    CInstTree m_tree;
};
