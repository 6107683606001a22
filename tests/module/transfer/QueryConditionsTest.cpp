#include "Blocks.h"
#include "main/Text.h"
#include "module/transfer/ClipboardFormats.h"
#include "module/transfer/QueryConditionListImpl.h"
#include "module/transfer/QueryConditionsXml.h"

#include "automation/Errors.h"
#include "base/com/Variant.h"

using namespace hv::orv;

namespace
{

/// "entity.attribute operator type:value;" for each condition.
std::wstring Describe(IQueryConditionList& list)
{
    String text;
    list.Reset();
    while (const auto condition = Adopt(list.Next()))
    {
        Variant value;
        *value.put() = condition->GetValue();
        text += condition->GetEntity() + L"." + condition->GetAttribute() +
                FormatString(L" %d %u:", condition->GetOperator(), value.vt) + VariantToStringBase(value) + L";";
    }
    return Exact(text);
}

} // namespace

TEST(QueryConditions, TheListRefusesWhatIsNoCondition)
{
    const auto list = MakeObject<CQueryConditionListImpl>();
    EXPECT_EQ(list->AddCondition(L"", L"a", 0, Variant()), E_INVALIDARG);
    EXPECT_EQ(list->AddCondition(L"e", L"", 0, Variant()), E_INVALIDARG);
    EXPECT_EQ(list->AddCondition(L"e", L"a", 6, Variant()), E_INVALIDARG);
    EXPECT_EQ(list->AddCondition(L"e", L"a", -1, Variant()), S_OK);
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(1), nullptr);
    EXPECT_FALSE(Query<IUnknown>(list));
    EXPECT_TRUE(Query<IQueryConditionList>(list));
}

TEST(QueryConditions, TravelAsTerminatedXml)
{
    const auto list = MakeObject<CQueryConditionListImpl>();
    list->AddCondition(L"test", L"name", 16, Variant(L"a<b & \"c's\""));
    list->AddCondition(L"unit", L"factor", -1, Variant(short{2}));
    const auto dataObject = CreateDataObject();
    ASSERT_EQ(WriteConditionsToDataObject(list.get(), dataObject.get()), S_OK);

    const std::wstring xml = L"<?xml version='1.0' encoding='UTF-16'?><queryconditions>"
                             L"<querycondition><entity>test</entity><attribute>name</attribute><operator>16</operator>"
                             L"<value type='8'>a&lt;b &amp; &quot;c's&quot;</value></querycondition>"
                             L"<querycondition><entity>unit</entity><attribute>factor</attribute>"
                             L"<operator>-1</operator></querycondition></queryconditions>";
    EXPECT_EQ(BlockOf(*dataObject, RegisterClipboardFormatW(L"HV ORV Query Conditions")), BytesOf(xml + L'\0'));

    ComPtr<IQueryConditionList> read;
    ASSERT_EQ(ReadConditionsFromDataObject(dataObject.get(), read.put()), S_OK);
    EXPECT_EQ(Describe(*read), L"test.name 16 8:a<b & \"c's\";unit.factor -1 0:;");
}

TEST(QueryConditions, WhatXmlCannotHoldIsEscapedAndReadBack)
{
    const auto list = MakeObject<CQueryConditionListImpl>();
    list->AddCondition(L"a\x01z", L"b\xE000", 0, Variant(std::wstring_view(L"\r\n\0\xFFFF\xD800", 5)));
    const std::wstring xml = L"<?xml version='1.0' encoding='UTF-16'?><queryconditions><querycondition>"
                             L"<entity>a\xE000"
                             L"0001z</entity><attribute>b\xE000"
                             L"E000</attribute>"
                             L"<operator>0</operator><value type='8'>&#xD;\n\xE000"
                             L"0000\xE000"
                             L"FFFF\xE000"
                             L"D800</value></querycondition></queryconditions>";
    EXPECT_EQ(Exact(WriteQueryConditionsXml(*list)), xml);

    // Another program's escape character that no digits follow is its own.
    ComPtr<IQueryConditionList> read;
    ASSERT_EQ(ReadQueryConditionsXml(L"<queryconditions><querycondition><entity>e\xE000"
                                     L"12</entity>"
                                     L"<attribute>\xE000"
                                     L"0041\xE000"
                                     L"00e9\xE000"
                                     L"12G4</attribute>"
                                     L"</querycondition></queryconditions>",
                                     read.put()),
              S_OK);
    EXPECT_EQ(Describe(*read), L"e\xE000"
                               L"12.A\xE9\xE000"
                               L"12G4 0 0:;");
}

TEST(QueryConditions, EveryTextComesBackAsItWasRoundAfterRound)
{
    std::vector<std::wstring> texts;
    for (wchar_t control = 0; control < 0x20; ++control)
        texts.push_back(std::wstring(L"<") + control + L">");
    for (const wchar_t* text : {L"\r", L"a\r\nb", L"\r\r\n\n", L"\xFFFE", L"x\xFFFF", L"\xD800",
                                L"a\xDBFF"
                                L"b",
                                L"\xDC00", L"\xDFFF\xD800", L"\xD83D\xDE00", L"\xDBFF\xDFFF", L"\xE000",
                                L"\xE000"
                                L"0041",
                                L"]]>", L"<&>\"'", L"&amp;&#xD;", L"\x7F\x85\x2028 \t\xFFFD"})
        texts.emplace_back(text);
    texts.emplace_back(L"\0", 1);
    texts.emplace_back(L"a\0\0b", 4);

    for (const std::wstring& text : texts)
    {
        SCOPED_TRACE(testing::PrintToString(text));
        ComPtr<IQueryConditionList> list = MakeObject<CQueryConditionListImpl>();
        static_cast<CQueryConditionListImpl*>(list.get())
            ->AddCondition(String(L"E" + text), String(text + L"A"), 0, Variant(std::wstring_view(text)));
        String first;
        for (int round = 1; round <= 3; ++round)
        {
            const String xml = WriteQueryConditionsXml(*list);
            if (round == 1)
                first = xml;
            EXPECT_EQ(Exact(xml), Exact(first)) << "round " << round;

            ComPtr<IQueryConditionList> read;
            ASSERT_EQ(ReadQueryConditionsXml(xml, read.put()), S_OK) << "round " << round;
            ASSERT_EQ(read->Count(), 1) << "round " << round;
            const auto condition = Adopt(read->Item(0));
            Variant value;
            *value.put() = condition->GetValue();
            ASSERT_EQ(value.vt, VT_BSTR);
            EXPECT_EQ(Exact(condition->GetEntity()), L"E" + text) << "round " << round;
            EXPECT_EQ(Exact(condition->GetAttribute()), text + L"A") << "round " << round;
            EXPECT_EQ(Exact(BstrToString(value.bstrVal)), text) << "round " << round;
            list = read;
        }
    }
}

TEST(QueryConditions, TheReaderDropsWhatMakesNoSenseAndStartsEachConditionClean)
{
    const auto condition = [](const wchar_t* content) {
        return L"<querycondition>" + String(content) + L"</querycondition>";
    };
    const String xml =
        L"<queryconditions>" +
        condition(L"<value type='3'>7</value><operator> 4x</operator><attribute>a</attribute><entity>e</entity>") +
        condition(L"<attribute>no entity</attribute>") +
        condition(L"<entity>e</entity><attribute>bad type</attribute><value type='65544'>1</value>") +
        condition(L"<entity>f</entity><attribute>b</attribute><operator>equal</operator><other>1</other>") +
        L"</queryconditions>";

    ComPtr<IQueryConditionList> read;
    ASSERT_EQ(ReadQueryConditionsXml(xml, read.put()), S_OK);
    EXPECT_EQ(Describe(*read), L"e.a 4 3:7;f.b 0 0:;");

    EXPECT_EQ(ReadQueryConditionsXml(xml.Mid(0, xml.length() - 1), read.put()), E_FAIL);
    EXPECT_FALSE(read);
}

TEST(QueryConditions, TransferFailuresAreToldApart)
{
    const auto list = MakeObject<CQueryConditionListImpl>();
    const auto refusing = MakeObject<RefusingDataObject>();
    ComPtr<IQueryConditionList> read;
    EXPECT_EQ(WriteConditionsToDataObject(list.get(), nullptr), E_POINTER);
    EXPECT_EQ(WriteConditionsToDataObject(list.get(), refusing.get()), E_FAIL);
    EXPECT_EQ(ReadConditionsFromDataObject(CreateDataObject().get(), read.put()), E_INVALIDARG);
    EXPECT_EQ(ReadConditionsFromDataObject(refusing.get(), read.put()), E_UNEXPECTED);
}
