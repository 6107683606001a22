/*
 * Adds properties to an element's collection and wraps them for scripts. Add and WrapItem both end
 * in a new CPropertyInt around the runtime's item, and the dispatch table turns the failure codes
 * of the calls into messages.
 */
#include "automation/PropertiesInt.h"

#include "automation/Errors.h"
#include "automation/PropertyInt.h"

HRESULT CPropertiesInt::Add(BSTR name, VARIANT value, IProperty** property) noexcept
{
    return ReturnObject(property, [&] {
        // Tested before the conversion, so that a missing name gets the E_POINTER message of the
        // table and is not taken for an empty one.
        if (!name)
            ThrowHResult(E_POINTER);
        ComPtr<ItemImpl> added;
        // A refusal by the collection leaves here as its own HRESULT, which the rows of the table
        // rely on. CPropertyCollectionImpl, for one, answers E_NOTIMPL.
        ThrowIfFailed(GetCollection().Add(BstrToString(name), value, added.put()));
        return WrapItem(added.get());
    });
}

ComPtr<IProperty> CPropertiesInt::WrapItem(ItemImpl* item)
{
    // Makes a new wrapper at each call, so two requests for one property give two objects over the
    // same item.
    return MakeObject<CPropertyInt>(item);
}

const DispatchTable& CPropertiesInt::GetDispatchTable() const
{
    // The properties of an element that has been removed from its collection answer E_HANDLE.
    static const DispatchTable table(
        {
            Method(1, L"Add", &IProperties::Add)
                .Raises(E_ACCESSDENIED, IDS_PROPERTY_EXISTS, Argument(0))
                .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_PROPERTY_TYPE, &TypeOfArgument<1>)
                .Raises(E_NOTIMPL, IDS_NOT_LOADED)
                .Raises(E_POINTER, IDS_BAD_ARGUMENT_TEXT, L"NULL", L"Name", L"Add")
                .Raises(E_INVALIDARG, IDS_BAD_PROPERTY_NAME, Argument(0))
                .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
            ItemRow(2, &IProperties::Item),
            RemoveRow(3, &IProperties::Remove, E_UNEXPECTED),
            CountRow(4, &IProperties::get_Count),
            RemoveAllRow(5, &IProperties::RemoveAll),
            ExistsRow(6, &IProperties::Exists),
            NewEnumRow(&IProperties::get__NewEnum),
        },
        {{E_HANDLE, IDS_OWNER_REMOVED}});
    return table;
}
