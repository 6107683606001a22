#include "browser/control/ElementIntEx.h"

#include "automation/PropertiesInt.h"

HRESULT CElementIntEx::get_Instance(IUnknown** instance) noexcept
{
    return ReturnObject(instance, [&] { return m_element.GetInstance(); });
}

HRESULT CElementIntEx::get_Properties(IProperties** properties) noexcept
{
    return ReturnObject(properties, [&] { return MakeObject<CPropertiesInt>(m_element.MakeProperties()); });
}

const DispatchTable& CElementIntEx::GetDispatchTable() const
{
    // Late-bound hosts know this member by 1, not by the number that it has in the type library.
    static const DispatchTable table{Getter(1, L"Instance", &IORVElement::get_Instance)};
    return table;
}
