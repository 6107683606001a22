#include <winkit/DispatchDriver.h>

#include "Coercion.h"

#include <algorithm>

namespace
{

void TakeException(EXCEPINFO& exception, DispatchResult& result)
{
    if (exception.pfnDeferredFillIn)
        exception.pfnDeferredFillIn(&exception);

    Bstr source, description, helpFile;
    *source.put() = exception.bstrSource;
    *description.put() = exception.bstrDescription;
    *helpFile.put() = exception.bstrHelpFile;

    result.code = exception.wCode;
    result.error = exception.scode;
    result.helpContext = exception.dwHelpContext;
    result.description = description.ToString();
}

} // namespace

DispatchArgument::DispatchArgument(unsigned long value) noexcept
{
    m_value.vt = VT_UI4;
    m_value.ulVal = value;
}

DispatchArgument::DispatchArgument(VARTYPE type, void* variable) noexcept
{
    m_value.vt = type | VT_BYREF;
    m_value.byref = variable;
}

long DispatchResult::ToLong() const noexcept
{
    return CoerceToLong(value);
}

bool DispatchResult::ToBool() const noexcept
{
    return CoerceToBool(value);
}

String DispatchResult::ToText() const
{
    return CoerceToText(value);
}

ComPtr<IDispatch> DispatchResult::ToObject() const noexcept
{
    return Query<IDispatch>(CoerceToObject(value));
}

DispatchResult DispatchDriver::Invoke(Member member, WORD flags, Arguments arguments) const
{
    // The call may end the life of this driver.
    const ComPtr<IDispatch> object = m_object;
    DispatchResult result;
    if (!object)
        result.status = E_POINTER;
    else if (member.name)
        result.status =
            object->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(&member.name), 1, LOCALE_SYSTEM_DEFAULT, &member.id);
    if (!result.Succeeded())
        return result;

    // Borrowed, and last argument first.
    std::vector<VARIANT> values(arguments.size());
    std::ranges::transform(arguments, values.rbegin(), &DispatchArgument::GetValue);

    const bool writing = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    DISPID newValue = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{values.data(), writing ? &newValue : nullptr, static_cast<UINT>(values.size()),
                          writing ? 1u : 0u};
    EXCEPINFO exception{};
    UINT badArgument = 0;
    result.status = object->Invoke(member.id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                   writing ? nullptr : &result.value, &exception, &badArgument);
    if (result.status == DISP_E_EXCEPTION)
        TakeException(exception, result);
    return result;
}

const VARIANT& DispatchArguments::operator[](unsigned index) const noexcept
{
    static const VARIANT omitted = [] {
        VARIANT value{};
        value.vt = VT_ERROR;
        value.scode = DISP_E_PARAMNOTFOUND;
        return value;
    }();
    return index < GetCount() ? m_parameters.rgvarg[GetCount() - 1 - index] : omitted;
}

long DispatchArguments::ToLong(unsigned index) const noexcept
{
    return CoerceToLong((*this)[index]);
}

bool DispatchArguments::ToBool(unsigned index) const noexcept
{
    return CoerceToBool((*this)[index]);
}

String DispatchArguments::ToText(unsigned index) const
{
    return CoerceToText((*this)[index]);
}

ComPtr<IUnknown> DispatchArguments::ToObject(unsigned index) const noexcept
{
    return CoerceToObject((*this)[index]);
}

bool DispatchArguments::Set(unsigned index, const DispatchArgument& value) const noexcept
{
    return SUCCEEDED(StoreThroughReference((*this)[index], value.GetValue()));
}
