/*
 * Describes the data-store browser control to COM and extends the dispatch table of its base
 * class. The work behind the members is done by `CDataStoreBrowserImpl`, which the base template
 * receives as its second argument.
 */
#include "stores/datastores/DataStoreBrowserCtrl.h"

namespace
{

constexpr CLSID kPages[] = {__uuidof(ORVDataStoreBrowserPropPage)};
// `kClass` keeps the address of these traits, so they need static storage.
constexpr ControlTraits kTraits{
    .events = __uuidof(IORVDataStoreBrowserEvents), .propertyPages = kPages, .toolboxBitmap = IDB_DATA_STORES_TOOLBOX};

} // namespace

const ComClass CDataStoreBrowserCtrl::kClass{__uuidof(ORVDataStoreBrowser), L"PORV.DataStoreBrowserCtrl.1",
                                             IDS_DATA_STORES_CONTROL, &CreateInstance<CDataStoreBrowserCtrl>, &kTraits};

CDataStoreBrowserCtrl::CDataStoreBrowserCtrl()
    : tStoreBrowserCtrl(kClass, ControlFamily::DataStoreBrowser, IDD_DATA_STORES_ABOUT,
                        L"VEXA_STORAGE_DATASTORE_DIALOG")
{
}

const DispatchTable& CDataStoreBrowserCtrl::GetDispatchTable() const
{
    // Built at the first call from the base class's table and three rows of its own; static,
    // because callers receive a reference.
    static const DispatchTable table{tStoreBrowserCtrl::GetDispatchTable(),
                                     {
                                         NewRow(IDS_DATA_STORE_NOT_CREATED),
                                         EditPropertiesRow(L"DataStoreElement"),
                                         Method(9, L"SelectElement", &IORVDataStoreBrowser::SelectElement),
                                     }};
    return table;
}
