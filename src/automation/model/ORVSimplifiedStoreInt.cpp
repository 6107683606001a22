/*
 * Gives scripts a store's children and its plugin name, both fetched from the implementation at
 * each call.
 */
#include "automation/model/ORVSimplifiedStoreInt.h"

#include "automation/ImplText.h"
#include "automation/model/ORVElementsInt.h"
#include "automation/model/OptionalRow.h"

HRESULT CORVSimplifiedStoreInt::get_Children(IORVElements** children) noexcept
{
    // The store must offer `GetChildren` in the form that elements do, since the template helper
    // is shared with them.
    return ReturnChildrenOf(*m_store, children);
}

HRESULT CORVSimplifiedStoreInt::get_PluginName(BSTR* name) noexcept
{
    return ReturnImplText(name, *m_store, &ISimplifiedStoreImpl::GetPluginName);
}

const DispatchTable& CORVSimplifiedStoreInt::GetDispatchTable() const
{
    static const DispatchTable table{
        Getter(1, L"Children", &IORVSimplifiedStore::get_Children).Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
        OptionalRow(2, L"PluginName", &IORVSimplifiedStore::get_PluginName),
    };
    return table;
}
