#pragma once

#include "base/com/RefCounted.h"

#include <winkit/Dialog.h>
#include <winkit/DispatchArgument.h>

#include <map>
#include <string>
#include <vector>

/// A page of a control's property sheet, on a dialog resource with the style `WS_CHILD`. `DoDataExchange` loads the
/// page from its objects and applies it to them; a change to any check box, field or list marks the page as modified.
///
/// The page shows the values of its first object, and applies to all of them the values that the user changed.
class COlePropertyPage : public ComObject<IPropertyPage>, public CDialog
{
public:
    HRESULT STDMETHODCALLTYPE SetPageSite(IPropertyPageSite* site) noexcept override;
    HRESULT STDMETHODCALLTYPE Activate(HWND parent, LPCRECT rect, BOOL modal) noexcept override;
    HRESULT STDMETHODCALLTYPE Deactivate() noexcept override;
    HRESULT STDMETHODCALLTYPE GetPageInfo(PROPPAGEINFO* info) noexcept override;
    HRESULT STDMETHODCALLTYPE SetObjects(ULONG count, IUnknown** objects) noexcept override;
    HRESULT STDMETHODCALLTYPE Show(UINT command) noexcept override;
    HRESULT STDMETHODCALLTYPE Move(LPCRECT rect) noexcept override;
    HRESULT STDMETHODCALLTYPE IsPageDirty() noexcept override;
    HRESULT STDMETHODCALLTYPE Apply() noexcept override;
    HRESULT STDMETHODCALLTYPE Help(LPCOLESTR folder) noexcept override;
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG* message) noexcept override;

protected:
    /// `caption` is an entry of the string table.
    COlePropertyPage(UINT dialog, UINT caption) noexcept : CDialog(dialog), m_dialog(dialog), m_caption(caption) {}

    /// The page has new objects and is about to load from them; it may replace entries of `GetObjects`.
    virtual void OnObjectsChanged() {}
    std::vector<ComPtr<IDispatch>>& GetObjects() noexcept { return m_objects; }

    /// Binds the check box `id` to `value` and to the objects' Boolean property.
    void ExchangeCheck(const CDataExchange& exchange, int id, bool& value, const wchar_t* property);
    /// Binds `value` to the objects' numeric property. Call it before filling a control from `value`, and after reading
    /// one into it.
    void ExchangeProperty(const CDataExchange& exchange, long& value, const wchar_t* property);

    void SetModified(bool modified) noexcept;

    bool OnInitDialog() override;
    bool OnControlCommand(UINT id, UINT code) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnFinalRelease() noexcept override;

private:
    /// Wine's frame is a property sheet that never asks a page to apply. This listens to the sheet in its place; with
    /// a frame that does ask, the second request finds nothing left to do.
    class SheetListener final : public CWnd
    {
    public:
        explicit SheetListener(COlePropertyPage& page) noexcept : m_page(page) {}
        void Listen(HWND sheetPage);
        void OnModified() const noexcept;

    private:
        bool OnNotify(NMHDR& header, LRESULT& result) override;
        void OnSize(UINT type, CSize client) override;

        COlePropertyPage& m_page;
    };

    void Load();
    void Write(const wchar_t* property, long value, const DispatchArgument& argument);

    UINT m_dialog;
    UINT m_caption;
    ComPtr<IPropertyPageSite> m_site;
    std::vector<ComPtr<IDispatch>> m_objects;
    /// By property: the value that was last loaded or applied.
    std::map<std::wstring, long> m_shown;
    SheetListener m_sheet{*this};
    bool m_modified = false;
    bool m_loading = false;
};
