#pragma once

#include "browser/model/AttributeSelectionNode.h"
#include "browser/query/FilterFrameDialog.h"

class CIBrowseXList;

/// Lets the user tick the attributes that a list shows as columns. It changes the marks of the nodes' items at once,
/// and leaves it to the list to take them back after Cancel.
class CAttribDialog : public CFilterFrameDialog
{
public:
    static constexpr unsigned kHelpContext = 10106;

    /// The nodes, parents before their children, and the list must outlast the dialog.
    CAttribDialog(const String& title, std::vector<CAttributeSelectionNode*> nodes, CIBrowseXList& list, HWND parent);

protected:
    const wchar_t* GetProfileSection() const override { return L"AttribDlg"; }
    void ShowHelp() override;
    bool OnInitDialog() override;

private:
    void ToggleAllEntities() override;
    bool IsShowingAllEntities() const override { return m_showAllNodes; }
    bool SelectEntity(int row) override;
    void OnListClick(const CListCtrl::Hit& hit) override;
    void OnListKey(UINT key, int row) override;

    void FillNodeList();
    void FillAttributeList();
    void ToggleRow(int row);
    CAttributeSelectionItem& ItemOf(int row) const noexcept;

    String m_title;
    std::vector<CAttributeSelectionNode*> m_nodes;
    CIBrowseXList& m_list;
    CAttributeSelectionNode* m_currentNode = nullptr;
    bool m_showAllNodes;
};
