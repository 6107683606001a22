#pragma once

#include "base/com/Variant.h"
#include "module/robustness/TypeLibrary.h"
#include "module/robustness/Witness.h"

#include <span>

/// Calls one member of an object with null, missing, wrongly typed and far-fetched arguments, both late-bound and
/// through the virtual table. It fails the test when a call that fails has changed a property, or when a null pointer
/// for a result is accepted.
class MemberSweep
{
public:
    /// `others` are objects to pass as arguments, whether they fit or not.
    MemberSweep(IUnknown* object, const DualInterface& dual, const Member& member,
                std::span<const ComPtr<IUnknown>> others, Witness& witness);

    void Run();

private:
    /// They own nothing, so they can hold what no `Variant` could copy.
    using Arguments = std::vector<VARIANT>;

    void SweepLateBound();
    void SweepVirtualTable();

    /// The values that a caller of the virtual table can pass for a parameter.
    Arguments ValuesFor(const Parameter& parameter);
    Arguments PlausibleArguments();

    void Invoke(Arguments arguments, bool wantsAnswers = true);
    /// The arguments of out parameters are not read; the one at `nullAt` gets no variable.
    void Call(Arguments arguments, std::size_t nullAt = SIZE_MAX);
    void Announce(const char* how, const Arguments& arguments);
    void Judge(HRESULT result);
    std::wstring ReadProperties() const;

    ComPtr<IDispatch> m_object;
    const DualInterface& m_dual;
    const Member& m_member;
    std::span<const ComPtr<IUnknown>> m_others;
    Witness& m_witness;

    Variant m_scriptVariable;
    std::vector<Variant> m_oddValues;
    const Variant m_plausibleText{L"Speed"};
    std::vector<ComPtr<IUnknown>> m_passedInterfaces;
    std::wstring m_properties;
};
