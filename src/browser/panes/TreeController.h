#pragma once

#include "browser/panes/PaneOwner.h"
#include "browser/panes/TreeItemOrder.h"
#include "browser/panes/TreeNodeRecord.h"

#include <winkit/SplitterWnd.h>

#include <vector>

class CInstTree;
class TreeView;

/// The splitter with the upper and the lower tree. Every item goes into both, so they differ only in what is expanded,
/// current and in view. Create it with two rows and one column, then call `SetView` and `CreatePanes`; everything else
/// needs the panes. A null record, or one without items, changes nothing in the trees.
class CTreeController : public CSplitterWnd
{
public:
    ~CTreeController() override;

    bool SetView(IPaneOwner* view) noexcept;
    IPaneOwner& GetView() const noexcept { return *m_view; }
    /// `size` is that of the whole view.
    bool CreatePanes(CSize size);
    CWnd& GetTreePane(Pane tree) const noexcept;
    CInstTree& GetTree(Pane tree) const noexcept;

    void SetImageLists(HIMAGELIST images, HIMAGELIST stateImages) noexcept;
    void SetFont(HFONT font) noexcept;
    void SetMultipleSelection(bool enable) noexcept;
    void SetEnableDragDrop(bool enable) noexcept;
    void SetShowFilterMenu(bool show) noexcept;
    void SetOneTree(bool oneTree);
    /// False for the lower tree in one-tree mode, whose events are dropped.
    bool IsInUse(Pane tree) const noexcept { return tree == Pane::UpperTree || !m_oneTree; }

    /// Inserts below the parent's item, or at the top for a null parent: in name order unless the configuration says
    /// otherwise. A node that has a record keeps it, with its saved expansion and its selection.
    void InsertChildren(const CTreeNodeRecord* parent, std::vector<CTreeItemInfo> items);
    void LoadChildren(Pane tree, widgets::TreeItem item);
    /// The records stay with their nodes.
    void DeleteAllItems() noexcept;
    /// Destroys the record; answers 0, or that the trees are empty now.
    int DeleteNode(CTreeNodeRecord* record);
    void SetItemName(CTreeNodeRecord* record, std::wstring_view name);

    /// Brings the item into view, makes it current and selects it, which may reach the host.
    void ShowNode(const CTreeNodeRecord* record, Pane tree);
    /// Makes the item current, and neither selects it nor tells anyone.
    void SetCaretNode(const CTreeNodeRecord* record, Pane tree) noexcept;
    /// Loads the children first if need be.
    void ExpandNode(const CTreeNodeRecord* record, Pane tree);
    int EnsureVisible(const CTreeNodeRecord* record, Pane tree);
    /// In either tree.
    bool IsExpanded(const CTreeNodeRecord* record) const noexcept;
    CBrowseNode* GetCaretNode(Pane tree) const noexcept;
    int CountSelected(Pane tree) const noexcept;

    void SetMarkState(CTreeNodeRecord* record, MarkState state) noexcept;
    void SetMarkable(CTreeNodeRecord* record, bool markable) noexcept;
    void SetListable(CTreeNodeRecord* record, bool listable) noexcept;
    void SelectNode(CTreeNodeRecord* record) noexcept { SetSelected(record, true); }
    void DeselectNode(CTreeNodeRecord* record) noexcept { SetSelected(record, false); }
    void ToggleMark(Pane tree, widgets::TreeItem item);
    void DeselectUnlistable(Pane tree);
    /// Makes the listable items that are selected in `tree` the selection of both trees and of the view.
    void CollectSelection(Pane tree);

    /// An item that lost all its children while it was expanded is still taken for an expanded one.
    void SaveExpansion() noexcept;
    /// As `SaveExpansion` found it, in either tree.
    bool WasExpanded(const CTreeNodeRecord* record) const noexcept;
    /// Also makes the last selected item that has a row current. Nobody is told.
    void RestoreExpansion() noexcept;

    // These add or remove the column as the configuration now says.
    void ToggleTypeColumn();
    void ToggleValueColumn();
    void DistributeColumns();
    /// Gives the other tree the column widths of `tree`.
    void CopyColumnWidths(Pane tree);
    void SetTitle(const String& title);
    void UpdateCaption();
    void Redraw() noexcept;

protected:
    void OnBarMoved() override;
    void OnSetFocus(HWND previous) override;

private:
    CTreeNodeRecord* TakeDescription(CTreeItemInfo& description);
    const CTreeNodeRecord* FindSuccessor(const CTreeNodeRecord* parent, const CTreeNodeRecord& record) const;
    void InsertItems(const CTreeNodeRecord* parent, const CTreeNodeRecord* before, CTreeNodeRecord& record);
    void MarkSelection(Pane tree, MarkState state);
    void SetSelected(CTreeNodeRecord* record, bool selected) noexcept;
    void Repaint() noexcept;

    IPaneOwner* m_view = nullptr;
    TreeView* m_upperPane = nullptr;
    TreeView* m_lowerPane = nullptr;
    bool m_oneTree = false;
    String m_title;
    CTreeItemOrder m_order;
};
