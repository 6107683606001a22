/*
 * Presents the Importlet browser as an ActiveX control: it describes the class, adds its own rows
 * to the dispatch table of the base class, and passes the display mode on to the browser object,
 * which alone stores it. Saving and loading the control's properties go through that same object.
 */
#include "stores/importlets/ImportletManagerCtrl.h"

#include "stores/importlets/DisplayModes.h"

namespace
{

constexpr CLSID kPages[] = {__uuidof(ORVImportletManagerPropPage)};
constexpr ControlTraits kTraits{
    .events = __uuidof(IORVImportletManagerEvents), .propertyPages = kPages, .toolboxBitmap = IDB_IMPORTLETS_TOOLBOX};

} // namespace

const ComClass CImportletManagerCtrl::kClass{__uuidof(ORVImportletManager), L"PORV.ImportletManagerCtrl.1",
                                             IDS_IMPORTLETS_CONTROL, &CreateInstance<CImportletManagerCtrl>, &kTraits};

CImportletManagerCtrl::CImportletManagerCtrl()
    : tStoreBrowserCtrl(kClass, ControlFamily::ImportletManager, IDD_IMPORTLETS_ABOUT, L"VEXA_CONFIGIMPORTLET_DIALOG")
{
}

const DispatchTable& CImportletManagerCtrl::GetDispatchTable() const
{
    // The base class must be named in the call below, or the function would call itself without
    // end.
    static const DispatchTable table{
        tStoreBrowserCtrl::GetDispatchTable(),
        {
            NewRow(IDS_IMPORTLET_NOT_CREATED),
            EditPropertiesRow(L"ImportletElement").Raises(E_INVALIDARG, IDS_IMPORTLET_NOT_EDITABLE),
            Getter(9, L"DisplayMode", &IORVImportletManager::get_DisplayMode),
            Setter(9, L"DisplayMode", &IORVImportletManager::put_DisplayMode),
            Method(10, L"SelectElement", &IORVImportletManager::SelectElement),
        }};
    return table;
}

HRESULT CImportletManagerCtrl::get_DisplayMode(enumILMDisplayMode* mode) noexcept
{
    return ReturnValue(mode, [&] { return GetBrowser().GetDisplayMode(); });
}

// The value is passed on unchecked. One that is no mode leaves the visibility of the Importlets as
// it was.
HRESULT CImportletManagerCtrl::put_DisplayMode(enumILMDisplayMode mode) noexcept
{
    return GuardHResult([&] { GetBrowser().SetDisplayMode(mode, /*refresh*/ true); });
}

IUnknown* CImportletManagerCtrl::FindInterface(REFIID iid) noexcept
{
    return iid == __uuidof(IImportletManagerImpl) ? &GetBrowser() : tStoreBrowserCtrl::FindInterface(iid);
}

void CImportletManagerCtrl::DoPropExchange(CPropExchange& exchange)
{
    tStoreBrowserCtrl::DoPropExchange(exchange);
    // Saving writes this current value; loading overwrites it, with `eDisplayAll` as the default.
    // A loaded value that `FindDisplayMode` answers with -1 is replaced by `eDisplayAll` as well.
    long mode = GetBrowser().GetDisplayMode();
    exchange.Exchange(L"DisplayMode", mode, eDisplayAll);
    if (exchange.IsLoading())
        GetBrowser().SetDisplayMode(FindDisplayMode(mode) >= 0 ? mode : long{eDisplayAll}, /*refresh*/ true);
}
