#pragma once

#include <winkit/CmdTarget.h>

#include <vector>

/// The caller's side of `IDispatch::Invoke`; the pointers may be null.
struct InvokeRequest
{
    LCID locale;
    WORD flags;
    const DISPPARAMS& parameters;
    VARIANT* result;
    EXCEPINFO* exception;
    UINT* badArgument;
};

/// One late-bound call of a table's member: converts the arguments, calls, and reports the outcome.
class Invocation
{
public:
    static HRESULT Run(CCmdTarget& object, DISPID id, const InvokeRequest& request);

private:
    Invocation(CCmdTarget& object, const DispatchTable& table, const DispatchMember& member,
               const InvokeRequest& request);

    HRESULT Call();
    HRESULT CheckArgumentCount() const noexcept;
    bool AddressesResult() const noexcept;

    HRESULT TakeArgument(unsigned index);
    HRESULT Convert(const VARIANT& given, unsigned index, Variant& converted) const;
    void PointAtVariable(unsigned index) noexcept;
    HRESULT RefuseArgument(unsigned index, HRESULT reason);

    void WriteBackVariables() noexcept;
    Variant TakeResult(HRESULT status) noexcept;
    HRESULT CallDefaultMember(const Variant& result) const;

    const DispatchMember::Message* FindMessage(HRESULT status) const noexcept;
    HRESULT Raise(const DispatchMember::Message& message) const;
    HRESULT RaiseUnlisted(HRESULT status) const;

    CCmdTarget& m_object;
    const DispatchTable& m_table;
    const DispatchMember& m_member;
    const InvokeRequest& m_request;
    std::span<const DispatchParameter> m_parameters;
    /// The parameters less the one that receives the result.
    unsigned m_argumentCount;
    /// What the member is given, one for each parameter.
    std::vector<Variant> m_values;
    /// What the values of pointer parameters point to, at the same index.
    std::vector<Variant> m_variables;
};
