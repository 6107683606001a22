#pragma once

#include "browser/panes/InstanceListInfoWnd.h"
#include "browser/panes/PaneOwner.h"
#include "browser/panes/ToListCtrl.h"

#include <winkit/ImageList.h>

class CListController;

/// A list of instances with their check boxes, and a column for each attribute that is marked in its attribute
/// selection. It reports to the list controller and the view.
class CIBrowseXList : public ToListCtrl, public IInstanceListInfoWnd
{
public:
    CIBrowseXList(CListController& controller, Pane component);
    ~CIBrowseXList() override;

    bool Create(const CRect& rect, HWND parent, UINT id) override;
    void InitColumns() override;
    void Show(int command) override { ShowWindow(command); }
    void SetFont(HFONT font) override { CWnd::SetFont(font); }

    ListColumns GetColumns() override;
    void SetColumns(const ListColumns& columns) override;
    void SetZeroColumnHeading(const String& heading) override;
    void SetAttributeSelection(std::unique_ptr<CAttributeSelectionNode> root, bool keepColumns) override;
    void SetStateImageList(HIMAGELIST images) override;
    void SetImageList(HIMAGELIST images) override;

    void AddItems(std::span<const CListItemInfo> items) override;
    void AddItem(const CListItemInfo& item) override;
    void RemoveNode(const CBrowseNode* node) override;
    bool Contains(const CBrowseNode* node) const override { return Table().FindItemByData(node) != CListTable::kNone; }
    void SetMarkState(const CBrowseNode* node, MarkState state) override;
    void ClearSelection() override;
    void Clear() override { ClearRows(); }
    void Refresh() override;

    /// For the attribute dialog.
    void Help(unsigned context);

protected:
    virtual String GetZeroColumnHeading() const = 0;

    CListController& Controller() const noexcept { return m_controller; }
    IPaneOwner& View() const noexcept;
    /// Null for a node that is gone: a row may outlast its node until the next refresh.
    CBrowseNode* Existing(CBrowseNode* node) const;

    std::vector<String> ReadCells(const String& path, std::span<const CListTable::Row> rows) override;
    bool PrepareContextMenu(IMenuPointsImpl& points, int row) override;
    void MenuCommand(IMenuPointImpl& point) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;
    UINT OnGetDlgCode(const MSG* message) override;
    void OnKeyDown(UINT key) override;

private:
    void ReportFocus();
    void ToggleMark(CBrowseNode* clicked);

    void RefreshZeroColumnHeading();
    void ApplyColumnSet(const std::vector<String>& paths);
    bool IsStillWanted(const CListTable::Column& column, const std::vector<String>& paths) const;
    void AppendAttributeColumn(const String& path);
    void ChooseColumns();

    CListController& m_controller;
    Pane m_component;
    CBrowseNode* m_contextNode = nullptr;
    bool m_focusReportPending = false;
    /// What the heading made of column 0's width when it was last set.
    int m_headingWidth = 0;
    /// Shared with the attribute dialog, during which the host may give the list another.
    std::shared_ptr<CAttributeSelection> m_attributes;
    CImageList m_headerImages;
};
