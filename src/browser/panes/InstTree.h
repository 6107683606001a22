#pragma once

#include "base/com/ComPtr.h"
#include "browser/panes/PaneOwner.h"
#include "browser/panes/ToListTip.h"
#include "browser/panes/TreeNodeRecord.h"

#include <widgets/TreeCtrl.h>

/// The upper or the lower tree. Its items point at the nodes' records; it turns what the user does into calls of the
/// tree controller and the view, and keeps its columns as wide as its window.
class CInstTree : public widgets::TreeCtrl
{
public:
    /// What a column shows, which is also its place when all are there.
    enum Column : int
    {
        eNameColumn = 0,
        eTypeColumn = 1,
        eValueColumn = 2,
    };

    CInstTree(CTreeController& controller, Pane pane);
    ~CInstTree() override;

    // Null for an item that is not there.
    CTreeNodeRecord* RecordOf(widgets::TreeItem item) const noexcept;
    CBrowseNode* NodeOf(widgets::TreeItem item) const noexcept;
    /// The current item for (-1, -1), which stands for the keyboard.
    widgets::TreeItem ItemFromPoint(CPoint screen);
    /// Makes the item current and adds it to the selection, and tells the view of both.
    void GoTo(widgets::TreeItem item);

    void SetShowFilterMenu(bool show) noexcept { m_showFilterMenu = show; }
    void SetCaption(std::wstring_view caption);
    void AddOrRemoveColumn(bool add, Column column);
    /// Column 0 gets two shares of the width, and every other column one.
    void DistributeColumns();

    bool OnCmdMsg(UINT id) override;

protected:
    std::wstring_view TextOf(const void* data, int content) const override;
    widgets::TreeItemLook LookOf(const void* data) const override;
    bool OnItemExpanding(widgets::TreeItem item) override;
    void OnItemCollapsed(widgets::TreeItem item) override;
    widgets::TreeItem OnSelectionChanging(widgets::TreeItem item) override;
    void OnSelectionChanged(widgets::TreeItem item) override;
    void OnItemClicked(const widgets::TreeHit& hit) override;
    void OnBeginDrag(widgets::TreeItem item) override;
    bool IsOwnKey(UINT key) const override;
    void OnColumnResized(UINT keys) override;
    void OnHover(const widgets::TreeHit& hit) noexcept override;

    bool OnCreate(const CREATESTRUCTW& creation) override;
    void OnDestroy() override;
    void OnSize(UINT type, CSize client) override;
    void OnKeyDown(UINT key) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnHelp(const HELPINFO* request) override;
    void OnContextMenu(HWND clicked, CPoint screen) override;

private:
    IPaneOwner& View() const noexcept;
    template <class Call>
    widgets::TreeItem FollowThrough(widgets::TreeItem item, Call&& call);

    void AdjustColumnsToWidth(int width);
    void AddToSelection(widgets::TreeItem item);
    void SelectAndToggleMark(widgets::TreeItem item);
    void ActOnKey(UINT key);

    void AddSwitchPoints();
    void AddFilterPoints();
    void AddItemPoints(const CBrowseNode* node);
    CPoint MenuPosition(widgets::TreeItem item, CPoint screen);
    bool RunOwnCommand(UINT id, CBrowseNode* node);
    void UpdateBranch(CBrowseNode* node);
    void SwitchFilter();
    void EditSettings();

    CTreeController& m_controller;
    Pane m_pane;
    bool m_showFilterMenu = true;
    int m_lastClientWidth = 0;
    /// The widths that the user, a new set of columns or the other tree gave, and the window's width then. Each resize
    /// fits the columns from these, so that the widths come back with the size.
    std::vector<int> m_givenWidths;
    int m_givenClientWidth = 0;
    /// Those that the latest resize set. Any others have been given since.
    std::vector<int> m_fittedWidths;
    /// Those of the last context menu, in which the host's commands are looked up.
    ComPtr<IMenuPointsImpl> m_menuPoints;
    ToListTip m_tip;
};
