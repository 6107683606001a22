/*
 * Serves an attribute's name from a stored copy and its value from the runtime object, adding a
 * stored display name in the derived class.
 */
#include "automation/ORVPropertyImpl.h"

#include "automation/Conversion.h"
#include "base/Guard.h"

CORVPropertyImpl::CORVPropertyImpl(ComPtr<IValueAccess> values, const String& name, hv::orv::DataType type)
    : m_values(std::move(values)), m_name(name), m_type(type)
{
}

HRESULT CORVPropertyImpl::GetName(String& name) noexcept
{
    // Copying a string can throw, which must not leave a noexcept method; the guard turns it into
    // an HRESULT.
    return GuardHResult([&] { name = m_name; });
}

HRESULT CORVPropertyImpl::GetValue(VARIANT* value) noexcept
{
    // The type is the one found when the property was made; the value is fetched anew.
    return ReturnVariant(value, [&] { return ValueToVariant(*m_values, m_type, 0); });
}

CGuiPropImpl::CGuiPropImpl(ComPtr<IValueAccess> values, const String& name, const String& displayName,
                           hv::orv::DataType type)
    : CORVPropertyImpl(std::move(values), name, type), m_displayName(displayName)
{
}

HRESULT CGuiPropImpl::GetDisplayName(String& name) noexcept
{
    return GuardHResult([&] { name = m_displayName; });
}
