/*
 * Creates the pane's tree and keeps it as large as the pane.
 */
#include "browser/panes/TreeView.h"

#include "resources/browser/Ids.h"

#include <winkit/Resources.h>

bool TreeView::CreateTree(DWORD style, UINT id)
{
    m_tree.SetCaption(LoadText(IDS_BROWSER_NO_STORE));
    return m_tree.Create({.parent = Handle(), .rect = GetClientRect(), .id = id, .style = style});
}

void TreeView::OnSize(UINT, CSize client)
{
    // A size message can arrive before CreateTree has run.
    if (m_tree.Handle())
        m_tree.MoveWindow({CPoint(), client});
}
