#pragma once

#include "browse/ElementIds.h"
#include "browse/ViewTexts.h"

#include <orvcontrols.h>
#include <runtime/Store.h>
#include <winkit/ControlHost.h>
#include <winkit/OleControl.h>

/// The browse control: an adapter around the tree node browser of porvctl.ocx, which it has while it has a window.
///
/// Its items are the instances, numbered by their ids. What the user has picked are the highlighted instances, and
/// then the checked ones.
class CBrowseCtrl final : public DualObject<IORVBrowse, COleControl>
{
public:
    static const ComClass kClass;

    CBrowseCtrl();

    HRESULT STDMETHODCALLTYPE get_FilterActive(VARIANT_BOOL* active) noexcept override;
    HRESULT STDMETHODCALLTYPE put_FilterActive(VARIANT_BOOL active) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ShowMetaInfo(VARIANT_BOOL* show) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ShowMetaInfo(VARIANT_BOOL show) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ShowTypeInfo(VARIANT_BOOL* show) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ShowTypeInfo(VARIANT_BOOL show) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ShowValueInfo(VARIANT_BOOL* show) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ShowValueInfo(VARIANT_BOOL show) noexcept override;

    HRESULT STDMETHODCALLTYPE SetConfiguration(BSTR file, VARIANT_BOOL open, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE SetDataSource(long dataSource, VARIANT_BOOL open, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE SetStoreText(BSTR text, long* status) noexcept override;

    HRESULT STDMETHODCALLTYPE GetSelectedCount(VARIANT* count, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE GetSelectedItem(long index, VARIANT* item, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE DeselectItem(long item, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE GetMarkedCount(VARIANT* count, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE GetMarkedItem(long index, VARIANT* item, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE UnmarkItem(long item, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE GetItemText(long item, VARIANT* text, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE GetInstanceId(long item, VARIANT* instanceId, long* status) noexcept override;

    HRESULT STDMETHODCALLTYPE GetProperties(VARIANT* text, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE SetProperties(BSTR text, VARIANT_BOOL redraw, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE SetFilterFileName(BSTR file, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE GetFilterFileName(VARIANT* file, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE GetOpenBranches(VARIANT* text, BSTR prefix, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE SetOpenBranches(BSTR text, BSTR prefix, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE SetFirstVisible(BSTR text, BSTR prefix, long* status) noexcept override;
    HRESULT STDMETHODCALLTYPE GetFirstVisible(VARIANT* text, BSTR prefix, long* status) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    /// The browser's own codes are passed on too.
    enum Status : long
    {
        eDone = 0,
        eNoStore = -1,
        eNoSuchItem = -2,
        eForeignText = -3,
    };

    bool OnCreate(const CREATESTRUCTW&) override;
    void OnDestroy() override;
    void OnSize(UINT, CSize client) override { m_browser.MoveWindow({{}, client}); }
    void OnSetFocus(HWND) override { m_browser.SetFocus(); }

    DispatchDriver GetTree() const;
    long OpenStore();

    void ForgetItems() noexcept;
    const std::vector<long>& GetPicked();
    ComPtr<IDataCacheInstance> FindInstance(long item) const;
    static Status AnswerItem(const std::vector<long>& items, long index, VARIANT* item);

    String ReadSettings() const;
    Status ApplySettings(const String& settings);
    Status GetTreeState(TreeState state, BSTR prefix, VARIANT* text) const;
    Status SetTreeState(TreeState state, BSTR prefix, BSTR text);

    /// Stores `value` in an out parameter.
    static Status Answer(VARIANT* out, const DispatchArgument& value);

    CControlHost m_browser;
    ComPtr<IRuntimeStore> m_store;
    String m_configurationFile;

    CElementIds m_highlighted;
    CElementIds m_checked;
    std::optional<std::vector<long>> m_picked;
};
