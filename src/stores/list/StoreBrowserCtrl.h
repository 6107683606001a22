/*
 * Turns COM calls, script calls and window messages into calls on one browser object, which the
 * control holds by value. Early-bound callers enter the dual members directly, where the browser's
 * exceptions become HRESULTs. Scripts come through the dispatch table, whose rows lead to the same
 * members and attach error texts to particular results. A result chosen in a member and the
 * `Raises` of its row therefore have to change together.
 */
#pragma once

#include "module/environment/ORVControl.h"
#include "resources/automation/Ids.h"
#include "resources/stores/Ids.h"
#include "stores/list/MemberResults.h"

/// The shell that the Importlet-manager and data-store-browser controls share: it hands its window's events and the
/// common members of `Dual` to a `Browser`, which is a `tStoreBrowserImpl`.
template <class Dual, class Browser>
class tStoreBrowserCtrl : public tORVControl<Dual>
{
public:
    using ElementDual = typename Browser::ElementDual;

    HRESULT STDMETHODCALLTYPE get_Elements(typename Browser::ElementsDual** elements) noexcept final
    {
        // A lack of memory comes back as `kResultNoMemory`, a positive value that passes
        // SUCCEEDED; other failures of the browser become E_FAIL.
        return ReturnWrapper(elements, [&] { return m_browser.GetElements(); });
    }

    HRESULT STDMETHODCALLTYPE get_FocusedElement(ElementDual** element) noexcept final
    {
        return ReturnWrapper(element, [&] { return m_browser.GetFocusedElement(); });
    }

    HRESULT STDMETHODCALLTYPE Refresh() noexcept final
    {
        return GuardHResult([&] { m_browser.Refresh(); });
    }

    HRESULT STDMETHODCALLTYPE New(ElementDual** element) noexcept final
    {
        return ReturnWrapper(element, [&] { return m_browser.New(); });
    }

    HRESULT STDMETHODCALLTYPE Delete() noexcept final
    {
        // E_NOTIMPL stands for a protected element alone, other failures being E_FAIL. With no
        // current row, or when the user declines, nothing is removed and the call succeeds.
        return GuardMember({{hv::orv::com::eErrProtected, E_NOTIMPL}}, [&] { m_browser.Delete(); });
    }

    HRESULT STDMETHODCALLTYPE get_LockUpdate(long* lock) noexcept final
    {
        return ReturnValue(lock, [&] { return m_browser.GetLockUpdate(); });
    }

    HRESULT STDMETHODCALLTYPE put_LockUpdate(long lock) noexcept final
    {
        return GuardHResult([&] { m_browser.SetLockUpdate(lock != 0); });
    }

    HRESULT STDMETHODCALLTYPE EditProperties(ElementDual* element, long* confirmed) noexcept final
    {
        using namespace hv::orv::com;
        // Checked and cleared before the dialog runs, so a failure leaves FALSE behind.
        if (!confirmed)
            return E_POINTER;
        *confirmed = FALSE;
        return GuardMember({{eErrNotFound, E_INVALIDARG}, {eErrNoData, E_INVALIDARG}},
                           [&] { *confirmed = m_browser.EditProperties(element); });
    }

    HRESULT STDMETHODCALLTYPE SelectElement(BSTR name) noexcept final
    {
        // A name that no row has selects the first row: the search gives -1, which the browser
        // raises to 0.
        return GuardHResult([&] { m_browser.SelectElement(BstrToString(name)); });
    }

    /// The base of each control's table, which adds `NewRow`, `EditPropertiesRow` and what else is its own.
    const DispatchTable& GetDispatchTable() const override
    {
        // Ids 5 and 8 are absent because `NewRow` and `EditPropertiesRow` supply them with texts
        // that differ by control.
        static const DispatchTable table{
            CORVControl::GetDispatchTable(),
            {
                WrapperRow(Getter(1, L"Elements", &Dual::get_Elements)),
                WrapperRow(Getter(3, L"FocusedElement", &Dual::get_FocusedElement)),
                Method(4, L"Refresh", &Dual::Refresh).PassesFailures(),
                Method(6, L"Delete", &Dual::Delete).Raises(E_NOTIMPL, IDS_STORE_PROTECTED, &FocusedName),
                Getter(7, L"LockUpdate", &Dual::get_LockUpdate).AsBoolean(),
                Setter(7, L"LockUpdate", &Dual::put_LockUpdate).AsBoolean(),
            }};
        return table;
    }

protected:
    /// `helpId` is what F1 reports.
    tStoreBrowserCtrl(const ComClass& comClass, ControlFamily family, UINT aboutDialog, const wchar_t* helpId)
        : tORVControl<Dual>(comClass, family, aboutDialog), m_browser(*this), m_helpId(helpId)
    {
    }

    Browser& GetBrowser() noexcept { return m_browser; }

    static DispatchMember NewRow(UINT failureMessage)
    {
        // E_FAIL is what `New` returns for every failure but a lack of memory, which `WrapperRow`
        // covers.
        return WrapperRow(Method(5, L"New", &Dual::New)).Raises(E_FAIL, failureMessage);
    }

    static DispatchMember EditPropertiesRow(const wchar_t* elementKind)
    {
        return Method(8, L"EditProperties", &tStoreBrowserCtrl::EditPropertiesLateBound)
            .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_ARGUMENT_TYPE, L"Element", L"EditProperties", elementKind)
            .WithoutHelpContext();
    }

    /// Not even the font is persistent.
    void DoPropExchange(CPropExchange& exchange) override { exchange.ExchangeVersion(this->kPersistentVersion); }

private:
    static DispatchMember WrapperRow(DispatchMember row)
    {
        return row.Raises(kResultNoMemory, IDS_OUT_OF_MEMORY).WithoutHelpContext();
    }

    static String FocusedName(const DispatchCall& call)
    {
        // `Delete` refuses a protected element before it changes anything, so the current row is
        // still the one that the error text has to name.
        return call.Object<tStoreBrowserCtrl>().m_browser.GetFocusedName();
    }

    /// To a script, no object is one of the wrong kind.
    HRESULT EditPropertiesLateBound(ElementDual* element, long* confirmed) noexcept
    {
        // The null check comes first because `EditProperties` would answer E_INVALIDARG, for which
        // the row has no text.
        return element ? EditProperties(element, confirmed) : DISP_E_TYPEMISMATCH;
    }

    // Also fills the list and selects its first row, so a focus event can fire while the window is
    // still being created.
    bool OnCreate(const CREATESTRUCTW&) final { return m_browser.Create(); }
    void OnSize(UINT, CSize client) final { m_browser.Resize(client); }
    void OnSetFocus(HWND) final { m_browser.SetFocus(); }
    void OnApplyFont(HFONT font) final { m_browser.SetFont(font); }
    void OnHelp(const HELPINFO*) final { m_browser.OnHelpClicked(m_helpId); }

    /// Holds runtime objects; as a member it ends before the base class lets go of the runtime.
    Browser m_browser;
    // Only the pointer is kept, so the text must outlive the control, as a string literal does.
    const wchar_t* m_helpId;
};
