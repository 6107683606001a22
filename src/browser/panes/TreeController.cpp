/*
 * Sets up the splitter with its two trees and passes settings, columns, captions and repaints on
 * to both. `SetView` comes before `CreatePanes` because the tree style depends on the
 * configuration, which is reached through the view. The other methods get at the trees through
 * `GetTree`, which follows the pane pointers unchecked and so needs both panes.
 */
#include "browser/panes/TreeController.h"

#include "browser/model/ITNBConfig.h"
#include "browser/panes/TreeView.h"
#include "resources/browser/Ids.h"

#include <winkit/Resources.h>

namespace
{

constexpr UINT kUpperTreeId = 3;
constexpr UINT kLowerTreeId = 4;
constexpr DWORD kTreeStyle =
    WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

} // namespace

CTreeController::~CTreeController()
{
    // The panes hold a reference to this object, so the window must go while the members of this
    // class still exist; in the base destructor it would be too late.
    DestroyWindow();
}

bool CTreeController::SetView(IPaneOwner* view) noexcept
{
    m_view = view;
    return view != nullptr;
}

bool CTreeController::CreatePanes(CSize size)
{
    const CSize paneSize(size.cx / 2, size.cy / 2);
    m_upperPane = CreateView<TreeView>(0, 0, paneSize, *this, Pane::UpperTree);
    m_lowerPane = CreateView<TreeView>(1, 0, paneSize, *this, Pane::LowerTree);
    if (!m_upperPane || !m_lowerPane)
        return false;

    // The style flag forbids dragging, so it is added when the setting is off.
    const DWORD style = kTreeStyle | (m_view->GetConfig()->GetEnableDragDrop() ? 0 : TVS_DISABLEDRAGDROP);
    return m_upperPane->CreateTree(style, kUpperTreeId) && m_lowerPane->CreateTree(style, kLowerTreeId);
}

CWnd& CTreeController::GetTreePane(Pane tree) const noexcept
{
    // Any value other than `LowerTree` gives the upper pane, even one that names no tree.
    return tree == Pane::LowerTree ? *m_lowerPane : *m_upperPane;
}

CInstTree& CTreeController::GetTree(Pane tree) const noexcept
{
    return (tree == Pane::LowerTree ? m_lowerPane : m_upperPane)->GetTree();
}

void CTreeController::SetImageLists(HIMAGELIST images, HIMAGELIST stateImages) noexcept
{
    for (const Pane tree : kTrees)
        GetTree(tree).SetImageLists(images, stateImages);
}

void CTreeController::SetFont(HFONT font) noexcept
{
    for (const Pane tree : kTrees)
        GetTreePane(tree).SetFont(font);
    CSplitterWnd::SetFont(font);
}

void CTreeController::SetMultipleSelection(bool enable) noexcept
{
    for (const Pane tree : kTrees)
        GetTree(tree).SetMultipleSelection(enable);
}

void CTreeController::SetEnableDragDrop(bool enable) noexcept
{
    // The flag is first removed and then added again if dragging is to be off, so the result does
    // not depend on the earlier state.
    for (const Pane tree : kTrees)
        GetTree(tree).ModifyStyle(TVS_DISABLEDRAGDROP, enable ? 0 : TVS_DISABLEDRAGDROP);
}

void CTreeController::SetShowFilterMenu(bool show) noexcept
{
    for (const Pane tree : kTrees)
        GetTree(tree).SetShowFilterMenu(show);
}

void CTreeController::SetOneTree(bool oneTree)
{
    m_oneTree = oneTree;
    // The lower tree is only left out of view. It still gets every item and setting, so going back
    // to two trees needs no refill.
    ShowFirstRows(oneTree ? 1 : 2);
    RecalcLayout();
}

void CTreeController::ToggleTypeColumn()
{
    const bool shown = m_view->GetConfig()->GetShowTypeInfo().shown;
    for (const Pane tree : kTrees)
        GetTree(tree).AddOrRemoveColumn(shown, CInstTree::eTypeColumn);
}

void CTreeController::ToggleValueColumn()
{
    const bool shown = m_view->GetConfig()->GetShowValueInfo().shown;
    for (const Pane tree : kTrees)
        GetTree(tree).AddOrRemoveColumn(shown, CInstTree::eValueColumn);
}

void CTreeController::DistributeColumns()
{
    for (const Pane tree : kTrees)
        GetTree(tree).DistributeColumns();
}

void CTreeController::CopyColumnWidths(Pane tree)
{
    GetTree(OtherTree(tree)).SetColumns(GetTree(tree).Columns());
}

void CTreeController::SetTitle(const String& title)
{
    m_title = title;
    UpdateCaption();
}

void CTreeController::UpdateCaption()
{
    // `m_title` stays without the filter text, so the caption can be built afresh each time. It
    // has to be called again whenever the filter is switched on or off.
    const String caption = m_view->IsFilterActive() ? FormatText(IDS_BROWSER_FILTER_ENABLED, m_title) : m_title;
    for (const Pane tree : kTrees)
        GetTree(tree).SetCaption(caption);
}

void CTreeController::Repaint() noexcept
{
    for (const Pane tree : kTrees)
        GetTree(tree).Repaint();
}

void CTreeController::Redraw() noexcept
{
    Repaint();
    // `UpdateWindow` makes the trees paint now instead of when the message queue gets round to it.
    for (const Pane tree : kTrees)
        GetTree(tree).UpdateWindow();
}

void CTreeController::OnBarMoved()
{
    m_view->RecordRowHeights();
}

void CTreeController::OnSetFocus(HWND)
{
    // Focus may arrive before `CreatePanes` has made the panes.
    if (m_upperPane)
        GetTree(Pane::UpperTree).SetFocus();
}
