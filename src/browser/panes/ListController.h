#pragma once

#include "browser/panes/InstanceListInfoWnd.h"
#include "browser/panes/PaneOwner.h"
#include "proplist/PropertyListImpl.h"

#include <winkit/SplitterWnd.h>

class CProperties;
class ListView;

/// The outer splitter of the browser: the tree controller goes into its left pane, and its right pane holds the tabs
/// with the attribute list, the search list and the property grid. The view reaches those through it, and they the
/// view.
///
/// Create it with one row and two columns, then call `CreatePanes`. Until then only the three switches may be used.
class CListController : public CSplitterWnd, public IPropertyListEventsClient
{
public:
    explicit CListController(IPaneOwner& view) : m_view(view) {}
    ~CListController() override;

    /// `size` is that of the whole view.
    bool CreatePanes(CSize size);
    void SetFont(HFONT font);
    bool SetImageLists(HIMAGELIST images, HIMAGELIST stateImages);

    IInstanceListInfoWnd& GetAttributeList() const noexcept;
    IInstanceListInfoWnd& GetSearchList() const noexcept;
    ListView& GetListView() const noexcept { return *m_listView; }
    IPaneOwner& GetView() const noexcept { return m_view; }
    ITNBConfig* GetConfig() const { return m_view.GetConfig(); }
    CDataBaseIF* GetDataBase() const { return m_view.GetDataBase(); }

    // The switches live in the configuration. This window is hidden while all are off; arranging the rest is the
    // view's.
    bool GetShowAttributeList() const;
    bool GetShowSearchList() const;
    bool GetShowPropertyList() const;
    void SetShowAttributeList(bool show);
    void SetShowSearchList(bool show);
    void SetShowPropertyList(bool show);
    void ActivateSearchTab();

    // These act on both lists.
    void SetMarkState(const CBrowseNode* node, MarkState state);
    void ClearSelection();
    void UpdateAttributeSelection();
    void RemoveNode(const CBrowseNode* node);
    void Reset();
    void Refresh();

    void SetListColumns(Pane list, const ListColumns& columns);
    /// A pane that is no instance list has no columns, and a `zeroWidth` of -1.
    ListColumns GetListColumns(Pane list);
    void SaveColumnSettings(CProperties& settings);
    /// Answers 0, or that the settings hold no columns.
    int LoadColumnSettings(const CProperties& settings);

    /// Puts the node's instance into the property grid; null empties it.
    void ShowInProperties(CBrowseNode* node);
    /// Also brings the grid to the front. Does nothing for null.
    void ShowProperties(CBrowseNode* node);
    /// Empties the property grid unless its node still exists.
    void DropStaleProperties();
    CBrowseNode* GetPropertyNode() const;

    /// Completes the context menu of one of the three tabs and offers it to the host.
    void ShowingListContextMenu(IMenuPointsImpl& points, bool& show, CBrowseNode* node, Pane pane);
    void ListMenuCommand(IMenuPointImpl& point, CBrowseNode* node, Pane pane);
    void Help(unsigned context) { m_view.NotifyHelp(context); }
    int GetDataTypeIcon(int typeCode) const;

    void HelpClicked(BSTR) override { Help(eHelpPropertyList); }
    void ShowingContextMenu(const String& attribute, IMenuPointsImpl* points, bool* show) override;
    void ContextMenuPointSelected(const String& attribute, IMenuPointImpl* point) override;

protected:
    void OnBarMoved() override { m_view.RecordColumnWidths(); }

private:
    IInstanceListInfoWnd* FindList(Pane pane) const noexcept;
    void ShowTab(Pane pane, bool show);

    IPaneOwner& m_view;
    ListView* m_listView = nullptr;
    CBrowseNode* m_propertyNode = nullptr;
    bool m_listMarkedNodes = true;
};
