/*
 * Passes a script's calls on one property to the runtime object behind it. The wrapper keeps no
 * state but that object, so what a property can do depends on its implementation, and the dispatch
 * table words the refusals as messages.
 */
#include "automation/PropertyInt.h"

#include "automation/Errors.h"
#include "automation/ImplText.h"

using hv::orv::easyImpl::IPropertyImpl;

CPropertyInt::CPropertyInt(ComPtr<IPropertyImpl> property) noexcept : m_property(std::move(property)) {}

HRESULT CPropertyInt::get_Name(BSTR* name) noexcept
{
    // The runtime fills a String and a script wants a BSTR; the helper takes the method to call
    // and does the conversion.
    return ReturnImplText(name, *m_property, &IPropertyImpl::GetName);
}

HRESULT CPropertyInt::get_Default(long* isDefault) noexcept
{
    return ReturnValue(isDefault, [&] { return m_property->IsDefault(); });
}

HRESULT CPropertyInt::get_Value(VARIANT* value) noexcept
{
    // Null is caught here, ahead of the implementation.
    return value ? m_property->GetValue(value) : E_POINTER;
}

HRESULT CPropertyInt::put_Value(VARIANT value) noexcept
{
    // No check for read-only here: the implementation decides, and CORVPropertyImpl answers
    // E_ACCESSDENIED, which the table reports together with the property's name.
    return m_property->SetValue(value);
}

HRESULT CPropertyInt::get_DisplayName(BSTR* name) noexcept
{
    // A plain CORVPropertyImpl has no display name and answers E_NOTIMPL, for which the table has
    // a row; CGuiPropImpl returns its text.
    return ReturnImplText(name, *m_property, &IPropertyImpl::GetDisplayName);
}

const DispatchTable& CPropertyInt::GetDispatchTable() const
{
    // A property of an element that has been removed from its collection answers E_HANDLE.
    static const DispatchTable table(
        {
            Getter(1, L"Name", &IProperty::get_Name).Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
            Getter(2, L"Default", &IProperty::get_Default).AsBoolean(),
            Getter(3, L"Value", &IProperty::get_Value).Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
            Setter(3, L"Value", &IProperty::put_Value)
                .Raises(E_ACCESSDENIED, IDS_READ_ONLY, &NameOf)
                .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_PROPERTY_TYPE, &TypeOfArgument<0>)
                .Raises(E_NOTIMPL, IDS_NOT_LOADED)
                .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
            Getter(4, L"DisplayName", &IProperty::get_DisplayName)
                .Raises(E_NOTIMPL, IDS_NOT_IMPLEMENTED, L"DisplayName")
                .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
        },
        {{E_HANDLE, IDS_OWNER_REMOVED}});
    return table;
}

String CPropertyInt::NameOf(const DispatchCall& call)
{
    String name;
    // The result is ignored because this already runs for an error message; if the name cannot be
    // read, the text stays as GetName left it.
    call.Object<CPropertyInt>().m_property->GetName(name);
    return name;
}
