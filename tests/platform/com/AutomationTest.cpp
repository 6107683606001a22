#include "platform/com/SampleServer.h"
#include "support/Script.h"

#include <winkit/CmdTarget.h>

namespace
{

class Automation : public SampleServer
{
protected:
    static DispatchDriver NewList()
    {
        return DispatchDriver(DispatchDriver(NewControl(kProgId)).Get(L"List").ToObject());
    }
};

TEST_F(Automation, ServesAScript)
{
    const ScriptOutput output = RunScript(R"(
        Set control = CreateObject("Test.SampleCtrl.1")
        Set list = control.List
        value = "first"
        list.Add value
        value = "changed"
        list.ADD 7, 2
        list(3) = 8
        WScript.Echo list.Count & " " & list.Item(1) & " " & list("2") & " " & control.List(3)

        number = "21"
        text = "ab"
        list.Double number, text
        WScript.Echo number & " " & text

        control.Framed = 5
        control.Caption = 12
        control.Font.Name = "Liberation Mono"
        WScript.Echo TypeName(control.Framed) & " " & CInt(control.Framed) & " " & control.Caption & " " & control.Font.Name

        On Error Resume Next
        value = list(9)
        WScript.Echo Err.Description
    )");
    EXPECT_EQ(output, (ScriptOutput{"3 first 7 8", "42 abab", "Boolean -1 12 Liberation Mono",
                                    "No item 9 among the 3 of List."}));
}

TEST_F(Automation, TurnsListedFailuresIntoMessagesAndRaisesTheOthersAsTheyAre)
{
    const DispatchDriver list = NewList();

    const DispatchResult plain = list.Call(L"Add", Variant());
    EXPECT_TRUE(Raised(plain, IDS_SAMPLE_EMPTY, L"The list takes no empty values."));
    EXPECT_EQ(plain.helpContext, DWORD{IDS_SAMPLE_EMPTY});

    const DispatchResult formatted = list.Get(L"Item", -1);
    EXPECT_TRUE(Raised(formatted, IDS_SAMPLE_BAD_INDEX, L"No item -1 among the 0 of List."));
    EXPECT_EQ(formatted.helpContext, 0u);

    // The words after the member's name are the system's.
    const DispatchResult unlisted = list.Put(L"Item", -1, 0);
    EXPECT_EQ(unlisted.status, DISP_E_EXCEPTION);
    EXPECT_EQ(unlisted.error, E_INVALIDARG);
    EXPECT_EQ(unlisted.code, 0);
    EXPECT_TRUE(unlisted.description.view().starts_with(L"Item: ")) << testing::PrintToString(unlisted.description);
}

TEST_F(Automation, RefusesCallsThatDoNotFit)
{
    const DispatchDriver list = NewList();
    EXPECT_EQ(list.Call(L"Missing").status, DISP_E_UNKNOWNNAME);
    EXPECT_EQ(list.Call(99).status, DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(list.Get(L"Item").status, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(list.Get(L"Count", 1).status, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(list.Put(L"Item", 1).status, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(list.Get(L"Item", L"one").status, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(list.Get(L"Item", 1e20).status, DISP_E_OVERFLOW);
    EXPECT_EQ(list.Put(L"Count", 1).error, CTL_E_SETNOTSUPPORTED);
    EXPECT_EQ(DispatchDriver(NewControl(kProgId)).Put(L"Font", list.get()).status, DISP_E_TYPEMISMATCH);
}

TEST_F(Automation, ASubObjectKeepsItsOwnerAndTheLibraryAlive)
{
    DispatchDriver list = NewList();
    EXPECT_FALSE(CanUnload());
    EXPECT_TRUE(Succeeded(list.Call(L"Add", 1)));
    EXPECT_FALSE(Query<ISampleControl>(list.get()));

    ComPtr<ITypeInfo> type;
    Bstr name;
    ASSERT_EQ(list.get()->GetTypeInfo(0, LOCALE_NEUTRAL, type.put()), S_OK);
    type->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr);
    EXPECT_EQ(name.view(), L"ISampleList");
}

TEST_F(Automation, ALockedFactoryKeepsTheLibraryLoaded)
{
    for (const BOOL lock : {TRUE, FALSE})
    {
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(CoGetClassObject(__uuidof(SampleControl), CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                   factory.put_void()),
                  S_OK);
        factory->LockServer(lock);
        factory.reset();
        EXPECT_EQ(CanUnload(), !lock);
    }
}

/// Members that answer whatever the test wants, in two tables.
class Probe final : public DualObject<IDispatch>
{
public:
    const DispatchTable& GetDispatchTable() const override
    {
        static const DispatchTable base{
            Method(1, L"Hidden", &Probe::Answer).PassesFailures(),
            Method(2, L"Passed", &Probe::Answer).PassesFailures(),
        };
        static const DispatchTable table(
            base, {
                      Method(1, L"Hidden", &Probe::Answer).ReturnsStatus(),
                      Method(3, L"Vague", &Probe::Answer).ReturnsStatus(E_UNEXPECTED),
                      Method(4, L"Thrown", &Probe::Throw).PassesFailures(),
                      Method(5, L"IsNull", &Probe::IsNull).AsBoolean(),
                      Method(6, L"Take", &Probe::Take).Raises(DISP_E_TYPEMISMATCH, 77).WithoutHelpContext(),
                      Getter(7, L"Date", &Probe::GetDate).AsDate(),
                      Setter(7, L"Date", &Probe::SetDate).AsDate(),
                  });
        return table;
    }

private:
    HRESULT Answer(long result) { return result; }
    HRESULT Throw() { throw std::bad_alloc(); }
    HRESULT IsNull(BSTR text, VARIANT_BOOL* isNull)
    {
        return ReturnValue(isNull, [&] { return text == nullptr; });
    }
    HRESULT Take(IFontDisp*) { return S_OK; }
    HRESULT GetDate(DATE* date)
    {
        return ReturnValue(date, [&] { return m_date; });
    }
    HRESULT SetDate(DATE date)
    {
        return GuardHResult([&] { m_date = date; });
    }

    DATE m_date = 0;
};

TEST(DispatchTables, ReportOutcomesAsEachRowAsks)
{
    const DispatchDriver probe(MakeObject<Probe>());
    EXPECT_EQ(probe.Call(L"Passed", E_PENDING).status, E_PENDING);
    EXPECT_EQ(probe.Call(L"Thrown").status, E_OUTOFMEMORY);

    const DispatchResult status = probe.Call(L"Hidden", E_PENDING);
    EXPECT_TRUE(Succeeded(status));
    EXPECT_EQ(status.value.vt, VT_ERROR);
    EXPECT_EQ(status.value.scode, E_PENDING);
    EXPECT_EQ(probe.Call(L"Vague", E_PENDING).value.scode, E_UNEXPECTED);
    EXPECT_EQ(probe.Call(L"Vague", S_OK).value.scode, S_OK);

    const DispatchResult refused = probe.Call(L"Take", probe.get());
    EXPECT_EQ(refused.code, 77);
    EXPECT_EQ(refused.helpContext, 0u);
    EXPECT_TRUE(Succeeded(probe.Call(L"Take", nullptr)));
}

TEST(DispatchTables, KeepNullTextsAndDates)
{
    const DispatchDriver probe(MakeObject<Probe>());
    Variant null;
    null.vt = VT_BSTR;
    EXPECT_TRUE(probe.Call(L"IsNull", &null).ToBool());
    EXPECT_FALSE(probe.Call(L"IsNull", L"").ToBool());

    EXPECT_TRUE(Succeeded(probe.Put(L"Date", L"1900-01-02")));
    const DispatchResult date = probe.Get(L"Date");
    EXPECT_EQ(date.value.vt, VT_DATE);
    EXPECT_EQ(date.value.date, 3.0);
}

} // namespace
