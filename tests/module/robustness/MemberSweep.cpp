#include "module/robustness/MemberSweep.h"

#include <gtest/gtest.h>
#include <winkit/DispatchDriver.h>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace std::string_view_literals;

namespace
{

constexpr VARTYPE kNoSuchType = 0x0FFE;

/// With a value that is all zero, this makes a null text, a null object, a null array or a reference to nothing.
Variant Typed(int type, Variant value = {})
{
    value.vt = static_cast<VARTYPE>(type);
    return value;
}

std::vector<Variant> MakeOddValues(std::span<const ComPtr<IUnknown>> others, Variant& scriptVariable)
{
    std::vector<Variant> values;
    for (const int type : {VT_EMPTY, VT_NULL, VT_BSTR, VT_DISPATCH, VT_UNKNOWN, VT_DECIMAL, VT_BOOL})
        values.push_back(Typed(type));
    values.push_back(Typed(VT_ARRAY | VT_VARIANT));
    values.push_back(Typed(kNoSuchType));
    values.push_back(Typed(VT_ERROR, Variant(DISP_E_PARAMNOTFOUND)));
    values.emplace_back(Typed(VT_BYREF | VT_VARIANT)).pvarVal = &scriptVariable;

    for (const long number : {0L, -1L, LONG_MIN, LONG_MAX})
        values.emplace_back(number);
    for (const short number : {SHRT_MIN, SHRT_MAX})
        values.emplace_back(number);
    for (const double number : {-1e300, 1e300, static_cast<double>(NAN)})
    {
        values.emplace_back(number);
        values.push_back(Typed(VT_DATE, Variant(number)));
    }
    for (const std::wstring_view text : {L""sv, L"%s%n<'\"\\\0\xD800"sv})
        values.emplace_back(text);
    values.emplace_back(std::wstring(5000, L'w'));

    values.emplace_back(Typed(VT_ARRAY | VT_I4)).parray = SafeArrayCreateVector(VT_I4, 0, 2);
    for (const ComPtr<IUnknown>& other : others)
    {
        const auto dispatch = Query<IDispatch>(other);
        values.push_back(dispatch ? Variant(dispatch.get()) : Variant(other.get()));
    }
    return values;
}

bool IsInterface(VARTYPE type)
{
    return type == VT_UNKNOWN || type == VT_DISPATCH;
}

VARIANT ReferenceTo(Variant& variable, VARTYPE type)
{
    VARIANT reference = Typed(VT_BYREF | type);
    if (type == VT_VARIANT)
        reference.pvarVal = &variable;
    else
    {
        variable.vt = type;
        reference.byref = &variable.llVal;
    }
    return reference;
}

} // namespace

MemberSweep::MemberSweep(IUnknown* object, const DualInterface& dual, const Member& member,
                         std::span<const ComPtr<IUnknown>> others, Witness& witness)
    : m_dual(dual),
      m_member(member),
      m_others(others),
      m_witness(witness),
      m_oddValues(MakeOddValues(others, m_scriptVariable))
{
    ThrowIfFailed(object->QueryInterface(dual.iid, m_object.put_void()));
}

void MemberSweep::Run()
{
    Announce("the properties before ", {});
    m_properties = ReadProperties();
    SweepVirtualTable();
    SweepLateBound();
}

void MemberSweep::SweepVirtualTable()
{
    const Arguments plausible = PlausibleArguments();
    for (std::size_t index = 0; index < plausible.size(); ++index)
    {
        if (m_member.parameters[index].isOut)
        {
            Call(plausible, index);
            continue;
        }
        Arguments arguments = plausible;
        for (const VARIANT& value : ValuesFor(m_member.parameters[index]))
        {
            arguments[index] = value;
            Call(arguments);
        }
    }
    Call(plausible);
}

void MemberSweep::SweepLateBound()
{
    Arguments plausible = PlausibleArguments();
    if (!plausible.empty() && m_member.parameters.back().isResult)
        plausible.pop_back();

    for (std::size_t index = 0; index < plausible.size(); ++index)
    {
        Invoke({plausible.begin(), plausible.begin() + index});
        Arguments arguments = plausible;
        for (const Variant& value : m_oddValues)
        {
            arguments[index] = value;
            Invoke(arguments);
        }
        for (const VARTYPE type : {VT_VARIANT, VT_BSTR})
        {
            arguments[index] = Typed(VT_BYREF | type);
            Invoke(arguments);
        }
    }
    Invoke(plausible, false);
    plausible.push_back(Variant(1));
    Invoke(plausible);
}

MemberSweep::Arguments MemberSweep::ValuesFor(const Parameter& parameter)
{
    Arguments values;
    for (const Variant& value : m_oddValues)
    {
        if (parameter.type == VT_VARIANT || (value.vt == parameter.type && !(IsInterface(value.vt) && value.punkVal)))
            values.push_back(value);
    }
    for (const ComPtr<IUnknown>& other : m_others)
    {
        ComPtr<IUnknown> fitting;
        if (IsInterface(parameter.type) && SUCCEEDED(other->QueryInterface(parameter.iid, fitting.put_void())))
        {
            values.emplace_back(Typed(parameter.type)).punkVal = fitting.get();
            m_passedInterfaces.push_back(fitting);
        }
    }
    EXPECT_FALSE(values.empty()) << "No odd value has the type " << parameter.type;
    return values;
}

MemberSweep::Arguments MemberSweep::PlausibleArguments()
{
    Arguments arguments;
    for (const Parameter& parameter : m_member.parameters)
    {
        if (parameter.isOut)
            arguments.push_back(Variant());
        else if (parameter.type == VT_BSTR)
            arguments.push_back(m_plausibleText);
        else if (IsInterface(parameter.type))
            arguments.push_back(ValuesFor(parameter).back());
        else
            arguments.push_back(Typed(parameter.type == VT_VARIANT ? VARTYPE{VT_I4} : parameter.type, Variant(1)));
    }
    return arguments;
}

void MemberSweep::Invoke(Arguments arguments, bool wantsAnswers)
{
    Announce("late-bound ", arguments);
    std::ranges::reverse(arguments);
    DISPID newValue = DISPID_PROPERTYPUT;
    const bool namesNewValue = m_member.kind >= INVOKE_PROPERTYPUT && !arguments.empty();
    DISPPARAMS parameters{arguments.data(), &newValue, static_cast<UINT>(arguments.size()), namesNewValue};

    Variant value;
    EXCEPINFO exception{};
    UINT badArgument = 0;
    const HRESULT result = m_object->Invoke(m_member.id, IID_NULL, LOCALE_USER_DEFAULT, m_member.kind, &parameters,
                                            wantsAnswers ? value.put() : nullptr, wantsAnswers ? &exception : nullptr,
                                            wantsAnswers ? &badArgument : nullptr);
    for (const BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile})
        *Bstr().put() = text;
    Judge(result);
}

void MemberSweep::Call(Arguments arguments, std::size_t nullAt)
{
    Announce(nullAt == SIZE_MAX ? "" : "a null pointer for ", arguments);
    std::vector<Variant> variables(arguments.size());
    std::vector<VARTYPE> types;
    std::vector<VARIANT*> addresses;
    for (std::size_t index = 0; index < arguments.size(); ++index)
    {
        const Parameter& parameter = m_member.parameters[index];
        if (parameter.isOut)
            arguments[index] = ReferenceTo(variables[index], parameter.type);
        if (index == nullAt)
            arguments[index].byref = nullptr;
        types.push_back(parameter.isOut ? arguments[index].vt : parameter.type);
        addresses.push_back(&arguments[index]);
    }

    Variant result;
    ThrowIfFailed(DispCallFunc(m_object.get(), m_member.offset, CC_STDCALL, VT_ERROR, arguments.size(), types.data(),
                               addresses.data(), result.put()));
    if (nullAt != SIZE_MAX && m_member.parameters[nullAt].isResult)
    {
        EXPECT_TRUE(FAILED(result.scode)) << "No error for " << m_witness.Case();
    }
    Judge(result.scode);
}

void MemberSweep::Announce(const char* how, const Arguments& arguments)
{
    std::string text = how + m_dual.name + "::" + m_member.name + "(";
    for (const VARIANT& value : arguments)
    {
        const LONG gist = value.vt == VT_BSTR ? SysStringLen(value.bstrVal) : value.lVal;
        text += " type " + std::to_string(value.vt) + ": " + std::to_string(gist) + ";";
    }
    m_witness.Begin(text + " )");
}

void MemberSweep::Judge(HRESULT result)
{
    const std::wstring before = std::exchange(m_properties, ReadProperties());
    if (FAILED(result))
    {
        EXPECT_EQ(m_properties, before) << "Changed by the failure of " << m_witness.Case();
    }
}

std::wstring MemberSweep::ReadProperties() const
{
    std::wstring text;
    for (const Member& member : m_dual.members)
    {
        if (member.kind != INVOKE_PROPERTYGET || member.parameters.size() != 1 ||
            IsInterface(member.parameters[0].type))
            continue;
        const DispatchResult property = DispatchDriver(m_object).Get(member.id);
        text.append(member.name.begin(), member.name.end()).append(L"=").append(property.ToText()).append(L"\n");
    }
    return text;
}
