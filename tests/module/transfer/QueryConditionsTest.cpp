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
