#include "Invocation.h"

#include "Coercion.h"

#include <winkit/DispatchDriver.h>
#include <winkit/Resources.h>
#include <winkit/WinApp.h>

#include <algorithm>

namespace
{

constexpr WORD kWritingFlags = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;

VARTYPE GetValueType(const DispatchParameter& parameter) noexcept
{
    return parameter.type & ~VT_BYREF;
}

bool IsOmitted(const VARIANT& value) noexcept
{
    return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

HRESULT ConvertObject(Variant value, const DispatchParameter& parameter, Variant& converted) noexcept
{
    if (value.vt != VT_DISPATCH && value.vt != VT_UNKNOWN)
        return E_NOINTERFACE;

    // Some of our objects are passed as plain interface pointers and answer no QueryInterface at all.
    ComPtr<IUnknown> object(value.punkVal);
    if (object && *parameter.iid != IID_IUnknown)
    {
        if (FAILED(value.punkVal->QueryInterface(*parameter.iid, object.put_void())) || !object)
            return E_NOINTERFACE;
    }
    converted.vt = GetValueType(parameter);
    converted.punkVal = object.detach();
    return S_OK;
}

HRESULT RefuseWriting(EXCEPINFO* exception)
{
    if (!exception)
        return CTL_E_SETNOTSUPPORTED;
    *exception = {.scode = CTL_E_SETNOTSUPPORTED};
    return DISP_E_EXCEPTION;
}

} // namespace

HRESULT Invocation::Run(CCmdTarget& object, DISPID id, const InvokeRequest& request)
{
    const DispatchTable& table = object.GetDispatchTable();
    const bool writing = request.flags & kWritingFlags;
    const DispatchMember* member = table.Find(id, writing);
    if (!member)
    {
        const DispatchMember* reader = table.Find(id, false);
        const bool isReadOnly = reader && reader->m_kind == DispatchMember::Kind::Getter;
        return isReadOnly ? RefuseWriting(request.exception) : DISP_E_MEMBERNOTFOUND;
    }

    // The only argument that may be named is the new value of a property.
    const DISPPARAMS& parameters = request.parameters;
    const bool namesNewValue =
        writing && parameters.cNamedArgs == 1 && parameters.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
    if (parameters.cNamedArgs != 0 && !namesNewValue)
        return DISP_E_NONAMEDARGS;

    return Invocation(object, table, *member, request).Call();
}

Invocation::Invocation(CCmdTarget& object, const DispatchTable& table, const DispatchMember& member,
                       const InvokeRequest& request)
    : m_object(object),
      m_table(table),
      m_member(member),
      m_request(request),
      m_parameters(member.m_target.GetParameters()),
      m_argumentCount(static_cast<unsigned>(m_parameters.size()) - member.m_hasResult),
      m_values(m_parameters.size()),
      m_variables(m_parameters.size())
{
}

HRESULT Invocation::Call()
{
    if (const HRESULT counted = CheckArgumentCount(); FAILED(counted))
        return counted;
    for (unsigned index = 0; index < m_argumentCount; ++index)
    {
        if (const HRESULT taken = TakeArgument(index); FAILED(taken))
            return RefuseArgument(index, taken);
    }
    if (m_member.m_hasResult)
        PointAtVariable(m_argumentCount);

    static_assert(sizeof(Variant) == sizeof(VARIANT));
    const HRESULT status =
        GuardHResult([&] { return m_member.m_target.Call(m_object, *m_object.GetIDispatch(), m_values.data()); });

    if (const DispatchMember::Message* message = FindMessage(status))
        return Raise(*message);
    if ((FAILED(status) && m_member.m_passesFailures) || (status == E_OUTOFMEMORY && !m_member.m_returnsStatus))
        return status;
    // A failure read as success would leave a script working on with an empty result.
    if (FAILED(status) && !m_member.m_returnsStatus)
        return RaiseUnlisted(status);

    WriteBackVariables();
    Variant result = TakeResult(status);
    if (AddressesResult())
        return CallDefaultMember(result);
    if (m_request.result)
        *m_request.result = result.detach();
    return S_OK;
}

HRESULT Invocation::CheckArgumentCount() const noexcept
{
    const unsigned given = m_request.parameters.cArgs;
    if (given == m_argumentCount || AddressesResult())
        return S_OK;
    if (given > m_argumentCount || m_member.m_kind == DispatchMember::Kind::Setter)
        return DISP_E_BADPARAMCOUNT;

    const auto isOptional = [](const DispatchParameter& parameter) { return parameter.type == VT_VARIANT; };
    return std::ranges::all_of(m_parameters.subspan(given, m_argumentCount - given), isOptional) ? S_OK
                                                                                                 : DISP_E_BADPARAMCOUNT;
}

/// Scripts write `group.Channels(1)` for the default member of the object that `Channels` gives.
bool Invocation::AddressesResult() const noexcept
{
    return m_request.parameters.cArgs > 0 && m_argumentCount == 0 && m_member.m_hasResult &&
           m_member.m_kind == DispatchMember::Kind::Getter && GetValueType(m_parameters.back()) == VT_DISPATCH;
}

HRESULT Invocation::TakeArgument(unsigned index)
{
    const VARIANT& given = DispatchArguments(m_request.parameters)[index];
    // The system's conversions would follow it.
    if ((given.vt & VT_BYREF) && !given.byref)
        return E_POINTER;
    if (!(m_parameters[index].type & VT_BYREF))
        return Convert(given, index, m_values[index]);

    // A script's variable is still empty when it only serves to receive a value.
    const HRESULT converted = Dereference(given).vt == VT_EMPTY ? S_OK : Convert(given, index, m_variables[index]);
    PointAtVariable(index);
    return converted;
}

HRESULT Invocation::Convert(const VARIANT& given, unsigned index, Variant& converted) const
{
    const DispatchParameter& parameter = m_parameters[index];
    const VARTYPE type = GetValueType(parameter);

    // A member may store what it is given, so it must not see references to the caller's variables.
    Variant value;
    if (const HRESULT copied = VariantCopyInd(&value, const_cast<VARIANT*>(&given)); FAILED(copied))
        return copied;

    // Copying turns a null text into an empty one, and members tell the two apart.
    if (const VARIANT& plain = Dereference(given); plain.vt == VT_BSTR && !plain.bstrVal)
    {
        value = Variant();
        value.vt = VT_BSTR;
    }

    if (type != VT_VARIANT && IsOmitted(value))
        return DISP_E_PARAMNOTOPTIONAL;
    if (parameter.iid)
        return ConvertObject(std::move(value), parameter, converted);

    const bool isNewValue = m_member.m_kind == DispatchMember::Kind::Setter && index + 1 == m_argumentCount;
    const VARTYPE lateBoundType = isNewValue ? m_member.m_valueType.value_or(type) : type;
    if (type == VT_VARIANT || value.vt == lateBoundType)
        converted = std::move(value);
    else if (const HRESULT changed = VariantChangeTypeEx(&converted, &value, m_request.locale, 0, lateBoundType);
             FAILED(changed))
        return changed == DISP_E_OVERFLOW || changed == E_OUTOFMEMORY ? changed : DISP_E_TYPEMISMATCH;

    if (lateBoundType == VT_BOOL && type == VT_I4)
        converted = Variant(converted.boolVal ? 1L : 0L);
    return S_OK;
}

void Invocation::PointAtVariable(unsigned index) noexcept
{
    const VARTYPE type = GetValueType(m_parameters[index]);
    Variant& variable = m_variables[index];
    m_values[index].vt = m_parameters[index].type;
    if (type == VT_VARIANT)
        m_values[index].pvarVal = &variable;
    else
    {
        variable.vt = type;
        m_values[index].byref = &variable.llVal;
    }
}

HRESULT Invocation::RefuseArgument(unsigned index, HRESULT reason)
{
    if (reason == E_NOINTERFACE)
    {
        reason = DISP_E_TYPEMISMATCH;
        if (const DispatchMember::Message* message = FindMessage(reason))
            return Raise(*message);
    }
    if (m_request.badArgument)
        *m_request.badArgument = m_request.parameters.cArgs - 1 - index;
    return reason;
}

void Invocation::WriteBackVariables() noexcept
{
    const DispatchArguments given(m_request.parameters);
    for (unsigned index = 0; index < m_argumentCount; ++index)
    {
        if (m_parameters[index].type & VT_BYREF)
            StoreThroughReference(given[index], m_variables[index]);
    }
}

Variant Invocation::TakeResult(HRESULT status) noexcept
{
    Variant result;
    if (m_member.m_returnsStatus)
    {
        result.vt = VT_ERROR;
        result.scode = FAILED(status) ? m_member.m_statusOfFailure.value_or(status) : status;
    }
    else if (m_member.m_hasResult)
    {
        result = std::move(m_variables.back());
        if (m_member.m_valueType == VT_BOOL)
            result = Variant(CoerceToBool(result));
        else if (m_member.m_valueType == VT_DATE)
            result.vt = VT_DATE;
    }
    return result;
}

HRESULT Invocation::CallDefaultMember(const Variant& result) const
{
    if (result.vt != VT_DISPATCH || !result.pdispVal)
        return DISP_E_BADPARAMCOUNT;
    DISPPARAMS parameters = m_request.parameters;
    return result.pdispVal->Invoke(DISPID_VALUE, IID_NULL, m_request.locale, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                                   &parameters, m_request.result, m_request.exception, m_request.badArgument);
}

const DispatchMember::Message* Invocation::FindMessage(HRESULT status) const noexcept
{
    const auto found = std::ranges::find(m_member.m_messages, status, &DispatchMember::Message::result);
    return found == m_member.m_messages.end() ? nullptr : &*found;
}

HRESULT Invocation::Raise(const DispatchMember::Message& message) const
{
    if (!m_request.exception)
        return DISP_E_EXCEPTION;

    const DispatchCall call{m_object, {static_cast<const VARIANT*>(m_values.data()), m_argumentCount}};
    const auto text = [&](std::size_t index) {
        return index < message.arguments.size() ? message.arguments[index].GetText(call) : String();
    };
    Bstr description(FillPlaceholders(LoadText(message.id), {text(0), text(1), text(2)}));
    Bstr source(GetApp().GetAppName());
    *m_request.exception = {
        .wCode = static_cast<WORD>(message.id),
        .bstrSource = source.detach(),
        .bstrDescription = description.detach(),
        .dwHelpContext = m_member.m_hasHelpContext && message.arguments.empty() ? message.id : 0,
    };
    return DISP_E_EXCEPTION;
}

HRESULT Invocation::RaiseUnlisted(HRESULT status) const
{
    if (const CommonFailure* common = m_table.FindCommon(status))
        return Raise({status, common->message, {MessageArgument(m_member.m_name)}});
    if (!m_request.exception)
        return DISP_E_EXCEPTION;

    const Failure failure = DescribeFailure(status);
    std::wstring_view words = failure.message;
    words = words.substr(0, words.find_last_not_of(L" \r\n") + 1);
    Bstr description(String(m_member.m_name) + L": " + String(words));
    Bstr source(GetApp().GetAppName());
    *m_request.exception = {
        .bstrSource = source.detach(),
        .bstrDescription = description.detach(),
        .scode = status,
    };
    return DISP_E_EXCEPTION;
}
