/*
 * Gives pane tests a window with both controllers and an owner that the test controls. The address
 * of a TestNode is the pointer that the panes pass around, and PaneTest answers their questions
 * from the fields behind it. What the panes report becomes text that TakeCalls hands out, so tests
 * compare calls by order and wording. Tests steer the answers through agrees, filterActive and
 * onChooseAttributes, and step into a running call through onCall.
 */
#pragma once

#include "browser/model/DataBaseIF.h"
#include "browser/model/ITNBConfig.h"
#include "browser/panes/InstTree.h"
#include "browser/panes/ListController.h"
#include "browser/panes/ListView.h"
#include "browser/panes/TreeController.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

using Texts = std::vector<std::wstring>;

/// Stands for a browse node, and for its instance too: the panes look into neither.
struct TestNode
{
    CTreeItemInfo info;
    // When false, HasNode denies the node although its memory stays valid, as if it had been
    // deleted.
    bool exists = true;
    std::vector<TestNode*> children = {};
    std::map<std::wstring, std::wstring> values = {};
    // Keyed by attribute name like the values; the path test.name takes one step through here and
    // then reads name from the values of the target.
    std::map<std::wstring, TestNode*> references = {};
    std::unique_ptr<CTreeNodeRecord> record = {};

    // The address is the identity, so a TestNode must not move while a pane knows it.
    CBrowseNode* Node() { return reinterpret_cast<CBrowseNode*>(this); }
    // Valid only for pointers that came from Node or InstanceOf, which share one address.
    static TestNode& Of(const void* node) { return *static_cast<TestNode*>(const_cast<void*>(node)); }
};

/// Both controllers in a window, nested as in the browser, under an owner that notes what it is told.
class PaneTest : public testing::Test, public IPaneOwner
{
protected:
    PaneTest();
    ~PaneTest() override;

    /// A selectable node with a check box; one called "Continue..." is what it says.
    TestNode& AddNode(std::wstring name, TestNode* parent = nullptr);
    // Leaves lists and trees null, so a test must not use them afterwards.
    void DestroyPanes();
    /// The calls of the owner since the last time, such as "key a 32 in 1".
    Texts TakeCalls() { return std::exchange(m_calls, {}); }
    /// Only those that begin with `start`.
    Texts TakeCalls(std::wstring_view start);

    ITNBConfig* GetConfig() const override { return config.get(); }
    CDataBaseIF* GetDataBase() const override { return &dataBase; }
    bool IsFilterActive() const override { return filterActive; }
    bool HasNode(const CBrowseNode* node) const override { return TestNode::Of(node).exists; }
    // Gives out the owning pointer itself, so that the trees can fill and reset it; after
    // DeleteNode it is null.
    std::unique_ptr<CTreeNodeRecord>& TreeRecordOf(CBrowseNode* node) override { return TestNode::Of(node).record; }
    ToInstDa* InstanceOf(const CBrowseNode* node) const override;
    bool IsMarked(const CBrowseNode* node) const override;
    bool IsListable(const CBrowseNode* node) const override { return TestNode::Of(node).info.selectable; }

    Children GetChildren(CBrowseNode* node) override;
    void ContinuePage(CBrowseNode* node) override { Note(L"continue", node); }
    void ShowInTree(CBrowseNode* node, Pane tree) override { Note(L"show", node, In(tree)); }
    int UpdateBranch(CBrowseNode* node) override { return Note(L"update", node); }
    void ToggleMetaInfo() override { Note(L"meta"); }

    void SetSelection(const std::vector<CBrowseNode*>& nodes) override;
    int DeselectTwinItems(CBrowseNode* node) override { return Note(L"untwin", node); }
    void ClearSelectedFlag(CBrowseNode*) override {}
    void SetNodeMark(CBrowseNode* node, MarkState state) override;
    void SetListMarkedNodes(bool list) override { Note(list ? L"list marked" : L"list unmarked"); }
    void ReleaseSearchResult(CBrowseNode* node) override { Note(L"release", node); }
    std::vector<String> GetValueTexts(std::span<ToInstDa* const> instances, const String& attribute) override;
    int FollowReference(const String& attribute, std::span<ToInstDa*> instances) override;

    // Note returns 0, which is S_OK here and success for the methods that return int.
    HRESULT FilterDialog() override { return Note(L"filter"); }
    void ActivateFilter(bool on) override
    {
        // Set before the call is noted, so that onCall already sees the new state.
        filterActive = on;
        Note(on ? L"filter on" : L"filter off");
    }
    void Find() override { Note(L"find"); }
    void ShowPropertiesOf(CBrowseNode* node) override { Note(L"properties", node); }
    bool ChooseAttributes(const String& title, CAttributeSelection& selection, CIBrowseXList&) override;
    void RecordRowHeights() override { Note(L"rows"); }
    void RecordColumnWidths() override { Note(L"columns"); }

    void NotifyFocus(CBrowseNode* node, DWORD, Pane pane) override { Note(L"focus", node, In(pane)); }
    void NotifyKey(CBrowseNode* node, UINT key, DWORD, Pane pane) override;
    void NotifyDoubleClick(CBrowseNode* node, bool& openBranch) override;
    void NotifyContextMenu(CBrowseNode* node, IMenuPointsImpl* points, bool& show, Pane pane) override;
    void NotifyMenuPoint(CBrowseNode* node, IMenuPointImpl* point, Pane pane) override;
    void NotifyHelp(unsigned context) override { Note(L"help", {}, Number(context)); }
    void NotifyDragOver(IDataObject*, CBrowseNode* node, DWORD, DWORD& effect, Pane pane) override;
    void NotifyDrop(IDataObject*, CBrowseNode* node, DWORD, DWORD&, Pane pane) override;
    void StartDrag(HIMAGELIST image, Pane pane) override { Note(image ? L"drag" : L"blind drag", {}, In(pane)); }

    // Mutable because GetDataBase is const and yet returns a pointer to non-const.
    mutable CDataBaseIF dataBase;
    // Declared before the controllers, as are the image lists and the window, so that it is built
    // before them and outlives them.
    std::unique_ptr<ITNBConfig> config = CreateTNBConfig();
    bool filterActive = false;
    /// What the owner answers where the host may refuse.
    bool agrees = true;
    /// Runs inside every call that is noted, as a host's handler would.
    std::function<void(const std::wstring& call)> onCall;
    std::function<bool(CAttributeSelection&)> onChooseAttributes;

    CImageList images;
    CImageList stateImages;
    TestWindow window{{820, 420}};
    // Gets its owner on construction, whereas the trees get theirs from SetView in the constructor
    // body.
    std::unique_ptr<CListController> lists = std::make_unique<CListController>(*this);
    std::unique_ptr<CTreeController> trees = std::make_unique<CTreeController>();

private:
    static std::wstring Number(int number) { return FormatString(L" %d", number).c_str(); }
    // The pane is written as its number: 1 upper tree, 2 lower tree, 4 attribute list, 16 property
    // list.
    static std::wstring In(Pane pane) { return FormatString(L" in %d", static_cast<int>(pane)).c_str(); }
    int Note(std::wstring call, const CBrowseNode* node = nullptr, const std::wstring& rest = {});

    std::deque<TestNode> m_nodes;
    Texts m_calls;
};
