#pragma once

#include "browser/model/IBrowseXFilter.h"
#include "browser/model/ITNBConfig.h"
#include "browser/model/Properties.h"
#include "browser/model/UserSettingsManager.h"
#include "browser/view/AXToTreeBrowser.h"
#include "browser/view/NodeMarks.h"
#include "browser/view/NodeSelection.h"
#include "browser/view/NodeStore.h"
#include "browser/view/ViewLayout.h"

#include <winkit/FrameWnd.h>
#include <winkit/ImageList.h>

#include <functional>

class CBranchLoader;
class CFilterFrameDialog;

/// The instance browser: a store and a browse configuration, the nodes that stand for what has been read of the store,
/// and the panes that show them. Codes are `BrowserStatus` values.
///
/// Make it with `std::make_shared`: it holds on to itself while the host or a dialog runs, so its owner may `Close` it
/// and let go at any time. Its windows last as long as it does, and wait out of sight while they have no parent, so
/// that everything works before `Attach`, after `Detach` and after `Close`.
class CViewConnect : public CFrameWnd,
                     public IPaneOwner,
                     public IBrowseFilterView,
                     public IUserSettingsView,
                     public std::enable_shared_from_this<CViewConnect>
{
public:
    /// Throws when the windows cannot be made.
    explicit CViewConnect(std::unique_ptr<ITNBConfig> config);
    ~CViewConnect() override;

    /// Not owned; null reports nothing. Answers whether there is one.
    bool SetCallback(IAXToTreeBrowser* callback) noexcept;
    /// Shows the view at the top left of `parent`.
    void Attach(HWND parent, CSize size);
    /// Must be called at the latest while the parent handles WM_DESTROY.
    void Detach() noexcept;
    /// For the owner's end: detaches, closes the store, and forgets the callback and the font.
    void Close() noexcept;

    ITNBConfig* GetConfig() const override { return m_config.get(); }
    CDataBaseIF* GetDataBase() const override { return m_dataBase.get(); }
    CTreeController& GetTreeController() noexcept { return m_trees; }
    CListController& GetListController() noexcept { return m_lists; }
    /// Where the list controller saves and loads its columns.
    CProperties& GetProperties() noexcept { return m_properties; }

    // Opening. Without `build` the trees stay empty and the view is not connected.

    /// A store that cannot be opened is no failure: the view stays empty.
    int OpenStore(IUnknown* store, const String& configFile);
    int OpenConfigFile(const String& path, bool build);
    /// `structure` stays the caller's.
    int OpenConfigStructure(ToStructureDa* structure, bool build);
    // These keep the configuration that is loaded.
    int OpenAtfFile(const String& path, bool build);
    int OpenAopServer(const String& location, bool build);
    int OpenInternalDatabase(long storeId, bool build);

    /// A store and a configuration are open, and the trees have their root.
    bool IsConnected() const noexcept { return m_root != nullptr; }
    /// Null when no store is open.
    ComPtr<IRuntimeStore> GetStoreInterface() const { return m_dataBase->GetRefreshInterface(); }
    String GetLoadedFileName() const { return m_config->GetLoadedFileName(); }

    // The nodes.

    CBrowseNode* GetRoot() const noexcept { return m_root; }
    bool HasNode(const CBrowseNode* node) const override { return m_nodes.Contains(node); }
    Children GetChildren(CBrowseNode* node) override;
    void ContinuePage(CBrowseNode* continueNode) override;
    void ShowInTree(CBrowseNode* node, Pane tree) override;
    /// Reads the store again below `node`, or all of it for null.
    int UpdateBranch(CBrowseNode* node) override;
    /// "/[entity]name[version]"; empty for anything but an instance.
    String GetAddressText(const CBrowseNode& node) const;

    // Marks and the selection. Indexes count from 0, and give null when there is no such instance.

    int CountMarkedInstances() const noexcept { return m_marks.Marked().CountInstances(); }
    CBrowseNode* GetMarkedInstance(int index) const noexcept { return m_marks.Marked().InstanceAt(index); }
    int MarkElement(CBrowseNode* node);
    int UnmarkElement(CBrowseNode* node);
    void SetNodeMark(CBrowseNode* node, MarkState state) override;
    void SetListMarkedNodes(bool list) override;

    int CountSelectedInstances() const noexcept { return m_selection.Selected().CountInstances(); }
    CBrowseNode* GetSelectedInstance(int index) const noexcept { return m_selection.Selected().InstanceAt(index); }
    int SelectElement(CBrowseNode* node);
    int RemoveFromSelection(CBrowseNode* node);
    void SetSelection(const std::vector<CBrowseNode*>& nodes) override;

    // The entities whose instances can be marked and selected. The texts are empty while not connected.
    String GetResultTypeText() const;
    int SetMarkType(const String& entityName);
    String GetListTypeText() const;
    int SetSelectType(const String& entityName);

    // Searching and filtering.

    void Find() override;
    /// Adds the instances of `entity` and its sub-entities that pass `filter` to the search list.
    void FillSearchList(const ToFilterDa& filter, ToEntityDa& entity);
    void ShowSearchList() override { m_lists.ActivateSearchTab(); }
    HRESULT FilterDialog() override;
    bool IsFilterActive() const override { return m_filter.IsFilterActive(); }
    void ActivateFilter(bool on) override;
    String GetFilterFileName() const override { return m_dataBase->GetFilterFileName(); }
    void SetFilterFileName(const String& path) override;
    int LoadSaveFilterFile(bool load) override;

    // Options. They are kept in the configuration, and so carry over to the next store.

    bool GetEnableDragDrop() const { return m_config->GetEnableDragDrop(); }
    void SetEnableDragDrop(bool enable);
    bool GetEnableContextMenu() const { return m_config->GetEnableContextMenu(); }
    void SetEnableContextMenu(bool enable) { m_config->SetEnableContextMenu(enable); }
    bool GetEnableMultipleSelection() const { return m_config->GetEnableMultipleSelection(); }
    void SetEnableMultipleSelection(bool enable);
    bool GetShowTypeInfo() const { return m_config->GetShowTypeInfo().shown; }
    void SetShowTypeInfo(bool show) override;
    bool GetShowValueInfo() const { return m_config->GetShowValueInfo().shown; }
    void SetShowValueInfo(bool show) override;
    bool GetShowMetaInfo() const { return m_config->GetShowMetaInfo(); }
    void ToggleMetaInfo() override;
    int GetMaxData() const { return m_config->GetMaxData().maxData; }
    void SetMaxData(int maxData) override { m_config->SetMaxData(maxData); }
    bool GetMaxDataActive() const { return m_config->GetMaxData().active; }
    void SetMaxDataActive(bool active) override { m_config->SetMaxDataActive(active); }
    /// True when the trees are in alphabetical order.
    bool GetSortBehavior() const { return !m_config->IsUnsorted(); }
    void SetSortBehavior(bool sorted);

    // Texts.

    String GetTitle() const { return m_dataBase->GetDataStoreName(); }
    void SetTitle(const String& title);
    String GetRootName() const { return m_config->GetRootName(); }
    void SetRootName(const String& name);
    String GetAttributeListCaption() const { return m_config->GetAttributeListTitle(); }
    void SetAttributeListCaption(const String& caption);
    String GetSearchListCaption() const { return m_config->GetSearchListTitle(); }
    void SetSearchListCaption(const String& caption);

    // The layout. `SetFont` of the window reaches every pane.

    bool GetCanSplit() const noexcept { return !m_layout.IsOneTree(); }
    void SetCanSplit(bool canSplit);
    int GetSplitState() const override { return m_layout.GetSplitState(); }
    void SetSplitState(int perMille) override { m_layout.SetSplitState(perMille); }
    bool GetShowAttributeList() const { return m_config->GetShowAttributeList(); }
    void SetShowAttributeList(bool show) { ShowList(&CListController::SetShowAttributeList, show); }
    bool GetShowSearchList() const { return m_config->GetShowSearchList(); }
    void SetShowSearchList(bool show) { ShowList(&CListController::SetShowSearchList, show); }
    bool GetShowPropertyList() const { return m_config->GetShowPropertyList(); }
    void SetShowPropertyList(bool show) { ShowList(&CListController::SetShowPropertyList, show); }
    void RecalcLayout() override { m_layout.Resize(); }

    // The user's settings. While not connected the texts are empty, and nothing is applied.

    String GetUserSettings();
    int SetUserSettings(const String& settings);
    ListColumns GetListColumns(ColumnList list) override;
    void SetListColumns(ColumnList list, const ListColumns& columns) override;
    String GetScrollState() override;
    void SetScrollState(const String& state) override;
    String GetExpansionState() override;
    void SetExpansionState(const String& state) override;

    // The clipboard.

    void Copy();
    void Paste();
    bool OnCmdMsg(UINT id) override;

protected:
    bool OnCreateClient(const CREATESTRUCTW& creation) override;
    void OnPaint() override;
    bool OnEraseBackground(HDC) override { return true; }
    void OnSetFont(HFONT font) override;
    void OnSetFocus(HWND previous) override;

    int RunQueryDialog(CIBrowseXFilter& filter, QueryDialogData& data) override;
    bool ChooseAttributes(const String& title, CAttributeSelection& selection, CIBrowseXList& list) override;

private:
    /// What becomes of a marked, selected or found node whose branch is deleted.
    enum class Keep
    {
        Nothing,
        /// It stays, without parent or items, for the lists and the host.
        ListedNodes,
    };

    // For the panes and the filter.
    std::unique_ptr<CTreeNodeRecord>& TreeRecordOf(CBrowseNode* node) override { return node->record; }
    ToInstDa* InstanceOf(const CBrowseNode* node) const override { return node->GetInstance(); }
    bool IsMarked(const CBrowseNode* node) const override { return node->IsMarked(); }
    bool IsListable(const CBrowseNode* node) const override;
    int DeselectTwinItems(CBrowseNode* node) override;
    void ClearSelectedFlag(CBrowseNode* node) override { node->selected = false; }
    void ReleaseSearchResult(CBrowseNode* node) override { ReleaseIfUnused(node); }
    std::vector<String> GetValueTexts(std::span<ToInstDa* const> instances, const String& attribute) override;
    int FollowReference(const String& attribute, std::span<ToInstDa*> instances) override;
    void ShowPropertiesOf(CBrowseNode* node) override { m_lists.ShowProperties(node); }
    void RecordRowHeights() override { m_layout.RecordRowHeights(); }
    void RecordColumnWidths() override { m_layout.RecordColumnWidths(); }

    // For the host.
    void NotifyFocus(CBrowseNode* node, DWORD keyState, Pane pane) override;
    void NotifyKey(CBrowseNode* node, UINT key, DWORD keyState, Pane pane) override;
    void NotifyDoubleClick(CBrowseNode* node, bool& openBranch) override;
    void NotifyContextMenu(CBrowseNode* node, IMenuPointsImpl* points, bool& show, Pane pane) override;
    void NotifyMenuPoint(CBrowseNode* node, IMenuPointImpl* point, Pane pane) override;
    void NotifyHelp(unsigned context) override;
    void NotifyDragOver(IDataObject* data, CBrowseNode* node, DWORD keyState, DWORD& effect, Pane pane) override;
    void NotifyDrop(IDataObject* data, CBrowseNode* node, DWORD keyState, DWORD& effect, Pane pane) override;
    void StartDrag(HIMAGELIST image, Pane pane) override;
    bool AskFilterFile(bool load) override;

    /// Calls the callback, if there is one. The view may be gone afterwards, unless the caller holds it too.
    template <class Report, class... Arguments>
    void Tell(Report report, Arguments&&... arguments)
    {
        if (!m_callback)
            return;
        const auto self = shared_from_this();
        (m_callback->*report)(std::forward<Arguments>(arguments)...);
    }

    void CreateLayer();
    void ResetViews();
    void RenewListEntities();
    int Connect();
    int ChangeStore(const std::function<int()>& open, bool build);
    void BuildTree();
    void ApplyConfiguration();
    void ShowList(void (CListController::*show)(bool), bool shown);

    CBranchLoader Loader();
    std::vector<CTreeItemInfo> DescribeChildren(CBrowseNode& node, bool readHidden);
    CBrowseNode* Locate(const CBrowseNode& node);
    CBrowseNode* PlaceInTrees(CBrowseNode& owner, const CBrowseNode::Subject& subject);
    void DeleteNode(CBrowseNode& node, Keep keep);
    void RemoveFromLists(CBrowseNode& node);
    bool IsListed(const CBrowseNode& node) const;
    void ReleaseIfUnused(CBrowseNode* node);

    int RebuildTrees(CBrowseNode* node, Keep keep);
    void RefreshBranch(CBrowseNode& top, Keep keep);
    void RefreshDetachedNodes();
    void Redisplay(const std::function<void()>& changeNodes);
    void InsertAllItems();
    void SyncSelections();

    int ChangeMark(CBrowseNode* node, MarkState state);
    void ReportMarkChanges(const CNodeMarks::Changes& changes);
    void SwitchFilter(bool on);
    int RunQuery(QueryMode mode);
    int RunDialog(CFilterFrameDialog&& dialog);
    HWND DialogParent() const noexcept;
    void ExpandBranch(CBrowseNode& node, Pane tree);
    void MakeCurrent(CBrowseNode* node, Pane tree);
    ComPtr<IAXToTreeBrowser::TransportData> BuildSelectionTransport() const;

    IAXToTreeBrowser* m_callback = nullptr;
    std::unique_ptr<CDataBaseIF> m_dataBase = std::make_unique<CDataBaseIF>();
    std::unique_ptr<ITNBConfig> m_config;
    /// It takes its first snapshot when it is first asked.
    mutable CIBrowseXFilter m_filter;
    CUserSettingsManager m_settings{this};
    CProperties m_properties;

    CImageList m_images;
    CImageList m_stateImages;
    CListController m_lists{*this};
    CTreeController m_trees;
    CViewLayout m_layout{*this, m_lists, m_trees};
    /// Outlasts an opening, where the configuration may also ask for one tree.
    bool m_hostAllowsSplit = true;
    bool m_lendsMainWindow = false;

    CNodeStore m_nodes;
    CAttributeRows m_rows{m_lists};
    CNodeMarks m_marks{m_trees, m_lists, m_rows};
    CNodeSelection m_selection{m_trees, m_rows};
    CBrowseNode* m_root = nullptr;
    CNodeRef m_focusedNode;
};
