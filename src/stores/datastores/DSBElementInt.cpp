/*
 * Exposes a data store to automation clients. The members forward to `m_element` and turn the
 * outcome into an HRESULT, while the dispatch table gives their ids and the message that belongs
 * to a failure code. The codes returned by `put_Name` and `Export` must therefore match the
 * `Raises` entries of their rows.
 */
#include "stores/datastores/DSBElementInt.h"

#include "resources/automation/Ids.h"
#include "resources/stores/Ids.h"
#include "stores/list/MemberResults.h"

const DispatchTable& CDSBElementInt::GetDispatchTable() const
{
    // The table is static and shared by all objects, so the lambda captures nothing and finds its
    // element through the call.
    const auto storeName = [](const DispatchCall& call) -> String {
        return call.Object<CDSBElementInt>().m_element->GetName();
    };
    // A property's getter and setter share one id, since `IDispatch` tells them apart by the
    // invoke flags.
    static const DispatchTable table{
        Getter(1, L"StoreDefinition", &Dual::get_StoreDefinition),
        Getter(2, L"Type", &Dual::get_Type),
        Getter(3, L"Name", &Dual::get_Name),
        Setter(3, L"Name", &Dual::put_Name)
            .Raises(E_NOTIMPL, IDS_READ_ONLY, L"Name")
            .Raises(E_FAIL, IDS_STORE_NAME_REFUSED, Argument(0)),
        Getter(4, L"Protected", &Dual::get_Protected),
        Setter(4, L"Protected", &Dual::put_Protected),
        Getter(5, L"Visible", &Dual::get_Visible),
        Setter(5, L"Visible", &Dual::put_Visible),
        Method(100, L"Export", &Dual::Export)
            .Raises(kResultFileNotOpened, IDS_CANNOT_OPEN_FILE, Argument(0))
            .Raises(E_FAIL, IDS_EXPORT_FAILED, storeName),
    };
    return table;
}

HRESULT CDSBElementInt::get_StoreDefinition(BSTR* parameters) noexcept
{
    return ReturnText(parameters, [&] { return m_element->GetStoreDefinition(); });
}

HRESULT CDSBElementInt::get_Type(BSTR* type) noexcept
{
    return ReturnText(type, [&] { return m_element->GetType(); });
}

HRESULT CDSBElementInt::get_Name(BSTR* name) noexcept
{
    return ReturnText(name, [&] { return m_element->GetName(); });
}

HRESULT CDSBElementInt::put_Name(BSTR name) noexcept
{
    // A protected store gives E_NOTIMPL, which the table answers with the read-only message. Other
    // failures have no mapping here.
    return GuardMember({{hv::orv::com::eErrProtected, E_NOTIMPL}},
                       [&] { m_element->Rename(BstrToString(name), /*refresh*/ true); });
}

HRESULT CDSBElementInt::get_Protected(long* isProtected) noexcept
{
    return ReturnValue(isProtected, [&] { return m_element->IsProtected(); });
}

HRESULT CDSBElementInt::put_Protected(long isProtected) noexcept
{
    // Any value but 0 protects, so -1, the automation form of true, works like 1.
    m_element->SetProtected(isProtected != 0);
    return S_OK;
}

HRESULT CDSBElementInt::get_Visible(long* visible) noexcept
{
    return ReturnValue(visible, [&] { return m_element->IsVisible(); });
}

HRESULT CDSBElementInt::put_Visible(long visible) noexcept
{
    return GuardHResult([&] { m_element->SetVisible(visible != 0, /*refresh*/ true); });
}

HRESULT CDSBElementInt::Export(BSTR path) noexcept
{
    // `ExportFile` returns false only for a given path that cannot be opened, so the table can
    // name argument 0 in the message.
    return GuardMember({}, [&] { return m_element->ExportFile(BstrToString(path)) ? S_OK : kResultFileNotOpened; });
}
