#pragma once

#include "browser/control/AttributeListIntEx.h"
#include "browser/control/BrowseTreeIntEx.h"
#include "browser/control/ElementsIntEx.h"
#include "browser/view/AXToTreeBrowser.h"
#include "module/environment/ORVControl.h"

/// The ActiveX control "PORV.TreeNodeBrowserCtrl.1": a shell around the browser's view, whose reports become its
/// events.
///
/// Its methods answer the view's `BrowserStatus` as their HRESULT, so a failure may well be a positive number. Its
/// properties report no status.
class CTreeNodeBrowserCtrl final : public tORVControl<IORVTreeNodeBrowser>, private IAXToTreeBrowser
{
public:
    static const ComClass kClass;

    CTreeNodeBrowserCtrl();
    ~CTreeNodeBrowserCtrl() override;

    HRESULT STDMETHODCALLTYPE OpenStore(IUnknown* store, BSTR configFile) noexcept override;
    HRESULT STDMETHODCALLTYPE RefreshAll() noexcept override;
    HRESULT STDMETHODCALLTYPE FilterDialog() noexcept override;

    HRESULT STDMETHODCALLTYPE get_Store(IUnknown** store) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ConfigFileName(BSTR* path) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ConfigFileName(BSTR path) noexcept override;
    HRESULT STDMETHODCALLTYPE get_BrowseTree(ITNBBrowseTree** tree) noexcept override;
    HRESULT STDMETHODCALLTYPE get_AttributeList(ITNBAttributeList** list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_SearchList(ITNBAttributeList** list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_SelectedElements(IORVElements** elements) noexcept override;
    HRESULT STDMETHODCALLTYPE get_MarkedElements(IORVElements** elements) noexcept override;
    HRESULT STDMETHODCALLTYPE get_EnableDragDrop(long* enable) noexcept override;
    HRESULT STDMETHODCALLTYPE put_EnableDragDrop(long enable) noexcept override;
    HRESULT STDMETHODCALLTYPE get_EnableContextMenu(long* enable) noexcept override;
    HRESULT STDMETHODCALLTYPE put_EnableContextMenu(long enable) noexcept override;
    HRESULT STDMETHODCALLTYPE get_EnableMultipleSelection(long* enable) noexcept override;
    HRESULT STDMETHODCALLTYPE put_EnableMultipleSelection(long enable) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ShowAttributeList(long* show) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ShowAttributeList(long show) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ShowSearchList(long* show) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ShowSearchList(long show) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ShowPropertyList(long* show) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ShowPropertyList(long show) noexcept override;
    HRESULT STDMETHODCALLTYPE get_SelectType(IUnknown** type) noexcept override;
    HRESULT STDMETHODCALLTYPE put_SelectType(IUnknown* type) noexcept override;
    HRESULT STDMETHODCALLTYPE get_MarkType(IUnknown** type) noexcept override;
    HRESULT STDMETHODCALLTYPE put_MarkType(IUnknown* type) noexcept override;
    HRESULT STDMETHODCALLTYPE get_UserSettings(BSTR* settings) noexcept override;
    HRESULT STDMETHODCALLTYPE put_UserSettings(BSTR settings) noexcept override;
    HRESULT STDMETHODCALLTYPE get_FilterFileName(BSTR* path) noexcept override;
    HRESULT STDMETHODCALLTYPE put_FilterFileName(BSTR path) noexcept override;
    HRESULT STDMETHODCALLTYPE get_FilterActive(long* active) noexcept override;
    HRESULT STDMETHODCALLTYPE put_FilterActive(long active) noexcept override;

    const DispatchTable& GetDispatchTable() const override;
    bool PreTranslateMessage(MSG& message) override;

private:
    /// `method` for a late-bound caller, whose result is the status: as a number, which scripts can compare.
    template <auto method, class... Arguments>
    HRESULT AnswerStatus(Arguments... arguments, long* status) noexcept;

    void DoPropExchange(CPropExchange& exchange) override;
    void OnApplyFont(HFONT font) override;
    bool OnCreate(const CREATESTRUCTW& creation) override;
    void OnDestroy() override;
    void OnSize(UINT type, CSize client) override;
    void OnSetFocus(HWND previous) override;

    void OnStatusText(const String&) override {}
    void OnMarked(CBrowseNode* node) override;
    void OnUnmarked(CBrowseNode* node) override;
    void OnSelected(CBrowseNode* node) override;
    void OnDeselected(CBrowseNode* node) override;
    void OnElementDoubleClicked(CBrowseNode* node, bool& openBranch) override;
    bool AskFilterFileName(bool open) override;
    void OnHelp(unsigned helpContextId) override;
    void OnFocusChanged(CBrowseNode* node, DWORD keyState, Pane pane) override;
    void OnKeyPressed(CBrowseNode* node, UINT key, DWORD keyState, Pane pane) override;
    void OnShowingContextMenu(CBrowseNode* node, IMenuPointsImpl* points, bool& showMenu, Pane pane) override;
    void OnContextMenuPointSelected(CBrowseNode* node, IMenuPointImpl* point, Pane pane) override;
    void OnDragOver(IDataObject* data, CBrowseNode* node, DWORD keyState, DWORD& dropEffect, bool& openBranch,
                    Pane pane) override;
    void OnDrag(TransportData* items, DWORD keyState, DWORD& dropEffect, Pane pane) override;
    void OnDrop(IDataObject* data, CBrowseNode* node, DWORD keyState, DWORD& dropEffect, Pane pane) override;
    void OnCopy(TransportData* items, Pane pane) override;
    void OnPaste(IDataObject* data, CBrowseNode* node, Pane pane) override;

    /// An event's element; also for no node, when it has no instance.
    ComPtr<IDispatch> Element(const CBrowseNode* node) const noexcept;
    ComPtr<IDispatch> ElementOrNull(const CBrowseNode* node) const noexcept { return node ? Element(node) : nullptr; }

    std::shared_ptr<CViewConnectTNBInt> m_adapter;
    ComPtr<CBrowseTreeIntEx> m_browseTree;
    ComPtr<CAttributeListIntEx> m_attributeList;
    ComPtr<CAttributeListIntEx> m_searchList;
    ComPtr<CElementsIntEx> m_selectedElements;
    ComPtr<CElementsIntEx> m_markedElements;
};

/// The control's part of the module's start-up; it needs nothing.
inline void InitTreeNodeBrowserCtrlModule() {}
