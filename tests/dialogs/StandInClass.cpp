/*
 * Puts a scripted control behind a class identifier for the time of a test. The constructor
 * registers a factory with COM, the factory makes controls, and each control hands out a separate
 * dispatch object that notes a call and then asks the test for the answer. All of them write to
 * the one StandInClass that owns the registration, so it has to outlive them.
 */
#include "StandInClass.h"

#include "base/Guard.h"

namespace
{

const ControlTraits kTraits{.events = IID_IDispatch};
const ComClass kClass{.control = &kTraits};

} // namespace

class StandInClass::Members final : public ComObject<IDispatch>
{
public:
    explicit Members(StandInClass& owner) : m_owner(owner) {}

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return E_NOTIMPL; }
    // Refuses every name, so a caller gets anywhere only with the numbers of the members.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override
    {
        return DISP_E_UNKNOWNNAME;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                                     EXCEPINFO*, UINT*) noexcept override
    {
        // Invoke is noexcept, so an exception from the test's answer that left it would end the
        // process.
        return GuardHResult([&] {
            const DispatchArguments arguments(*parameters);
            // Noted before the answer is worked out, so an answer that takes the calls finds this
            // one among them.
            Note(member, arguments);
            Variant answer = m_owner.m_answer ? m_owner.m_answer(member, arguments) : Variant(0);
            // A caller that wants no result passes null; otherwise the value's ownership goes to
            // the caller.
            if (result)
                *result = answer.detach();
        });
    }

private:
    void Note(DISPID member, const DispatchArguments& arguments)
    {
        std::wstring& calls = m_owner.m_calls;
        calls += (calls.empty() ? L"" : L" ") + std::to_wstring(member) + L"(";
        // An argument by reference is noted as "&" and not by its value, since it may be there for
        // the answer to fill in.
        for (unsigned index = 0; index < arguments.GetCount(); ++index)
            calls.append(index == 0 ? L"" : L",")
                .append(arguments[index].vt & VT_BYREF ? L"&" : arguments.ToText(index));
        calls += L")";
    }

    StandInClass& m_owner;
};

class StandInClass::Control final : public DualObject<IDispatch, COleControl>
{
public:
    explicit Control(StandInClass& owner) : DualObject(kClass), m_owner(owner), m_members(MakeObject<Members>(owner))
    {
        ++owner.m_created;
        // Does not own the control; the destructor takes the pointer out again, so the list holds
        // just the living ones, newest last. The count of created ones never falls.
        owner.m_controls.push_back(this);
    }

    ~Control() override { std::erase(m_owner.m_controls, this); }

private:
    // Calls by IDispatch go to the noting object, all other interfaces to the base class.
    IUnknown* FindInterface(REFIID iid) noexcept override
    {
        return iid == IID_IDispatch ? m_members.get() : COleControl::FindInterface(iid);
    }

    StandInClass& m_owner;
    ComPtr<Members> m_members;
};

class StandInClass::Factory final : public ComObject<IClassFactory>
{
public:
    explicit Factory(StandInClass& owner) : m_owner(owner) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID iid, void** object) noexcept override
    {
        // Asks at each creation, so a refusal works although the class stays registered. The
        // caller's reference from QueryInterface is what keeps the new control alive.
        return m_owner.m_isCreatable ? MakeObject<Control>(m_owner)->QueryInterface(iid, object) : REGDB_E_CLASSNOTREG;
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL) noexcept override { return S_OK; }

private:
    StandInClass& m_owner;
};

StandInClass::StandInClass(REFCLSID clsid)
{
    ThrowIfFailed(CoRegisterClassObject(clsid, MakeObject<Factory>(*this).get(), CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &m_registration));
}

StandInClass::~StandInClass()
{
    // Comes first, so that no new control can be made while the living ones are counted.
    CoRevokeClassObject(m_registration);
    EXPECT_EQ(CountAlive(), 0) << "A control has outlived the test.";
}
