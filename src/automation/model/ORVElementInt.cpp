/*
 * Implements the members common to all elements by passing them to the implementation object and
 * wrapping what comes back. Text, transport data and children go through helper functions, and
 * calls that convert a BSTR run under a guard, since no exception may leave a COM method. The
 * class is a template over the element's interface, yet all its instances share one dispatch
 * table.
 */
#include "automation/model/ORVElementInt.h"

#include "automation/ImplText.h"
#include "automation/PropertiesInt.h"
#include "automation/model/ORVElementsInt.h"
#include "automation/model/OptionalRow.h"
#include "automation/model/TransportDataOf.h"

namespace
{

// No template, because the rows need only `IORVElement`, from which every `Dual` derives. The
// numbers start at 100, clear of the low ones that the channel classes use for their own members.
// The list at the end holds for the whole table, which spares each row its own E_HANDLE entry.
const DispatchTable& ElementTable()
{
    // A group or channel that has left its collection answers E_HANDLE to every member.
    static const DispatchTable table(
        {
            Getter(100, L"Instance", &IORVElement::get_Instance).Raises(E_NOTIMPL, IDS_NOT_IMPLEMENTED, L"Instance"),
            OptionalRow(101, L"Path", &IORVElement::get_Path),
            Method(102, L"IsKindOf", &IORVElement::IsKindOf).AsBoolean().Raises(E_PENDING, IDS_TIMED_OUT, L"IsKindOf"),
            Getter(103, L"Properties", &IORVElement::get_Properties)
                .Raises(E_PENDING, IDS_TIMED_OUT, L"Properties")
                .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
            Getter(104, L"Name", &IORVElement::get_Name).Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
            Setter(104, L"Name", &IORVElement::put_Name)
                .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY)
                .Raises(E_ACCESSDENIED, IDS_CHANNEL_NAME_FIXED)
                .Raises(E_NOTIMPL, IDS_NOT_LOADED)
                .Raises(E_POINTER, IDS_BAD_PROPERTY_TEXT, L"NULL", L"Name"),
            TransportDataRow(105, &IORVElement::get_TransportDataCollection),
            Getter(106, L"Children", &IORVElement::get_Children).Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
            OptionalRow(107, L"Type", &IORVElement::get_Type),
        },
        {{E_HANDLE, IDS_OBJECT_REMOVED}});
    return table;
}

} // namespace

template <class Dual>
HRESULT tORVElementInt<Dual>::get_Instance(IUnknown** instance) noexcept
{
    // The output is cleared before the call, so that a failure leaves null and not a stale pointer
    // that the caller might release.
    if (!instance)
        return E_POINTER;
    *instance = nullptr;
    return m_element->GetInstance(instance);
}

template <class Dual>
HRESULT tORVElementInt<Dual>::get_Path(BSTR* path) noexcept
{
    return ReturnImplText(path, *m_element, &IORVElementImpl::GetPath);
}

template <class Dual>
HRESULT tORVElementInt<Dual>::IsKindOf(BSTR type, long* answer) noexcept
{
    if (!answer)
        return E_POINTER;
    // `BstrToString` builds a string and may throw, which would end the process in a noexcept
    // method; the guard turns the exception into an HRESULT.
    return GuardHResult([&] { return m_element->IsKindOf(BstrToString(type), answer); });
}

template <class Dual>
HRESULT tORVElementInt<Dual>::get_Properties(IProperties** properties) noexcept
{
    return ReturnObject(properties, [&] {
        // Holds the reference only until the wrapper is made; a failure of `GetProperties` leaves
        // the lambda as an exception and becomes the method's result.
        ComPtr<hv::orv::easyImpl::IPropertyCollectionImpl> collection;
        ThrowIfFailed(m_element->GetProperties(collection.put()));
        return MakeObject<CPropertiesInt>(collection);
    });
}

template <class Dual>
HRESULT tORVElementInt<Dual>::get_Name(BSTR* name) noexcept
{
    return ReturnImplText(name, *m_element, &IORVElementImpl::GetName);
}

template <class Dual>
HRESULT tORVElementInt<Dual>::put_Name(BSTR name) noexcept
{
    // Only a null pointer is refused here. An allocated BSTR of length 0 passes, and the
    // implementation decides about it.
    if (!name)
        return E_POINTER;
    return GuardHResult([&] { return m_element->SetName(BstrToString(name)); });
}

template <class Dual>
HRESULT tORVElementInt<Dual>::get_TransportDataCollection(ITransportDataCollection** data) noexcept
{
    return ReturnTransportDataOf(*m_element, data);
}

template <class Dual>
HRESULT tORVElementInt<Dual>::get_Children(IORVElements** children) noexcept
{
    // The same helper serves the children of a store.
    return ReturnChildrenOf(*m_element, children);
}

template <class Dual>
HRESULT tORVElementInt<Dual>::get_Type(BSTR* type) noexcept
{
    return ReturnImplText(type, *m_element, &IORVElementImpl::GetType);
}

// Used as it is by plain elements; a derived class may override it to add rows of its own.
template <class Dual>
const DispatchTable& tORVElementInt<Dual>::GetDispatchTable() const
{
    return ElementTable();
}

// The member definitions are in this source file, so other files can only link to the instances
// named here. A new interface used as `Dual` needs a line of its own, or linking fails.
template class tORVElementInt<IORVElement>;
template class tORVElementInt<IRoot>;
template class tORVElementInt<IChannelGroup>;
template class tORVElementInt<IChannel>;
template class tORVElementInt<IImplicitChannel>;
