/*
 * Checks the conversions between variants and text in both directions, the type names used in
 * messages, and the time object as late-bound callers see it. The conversions return an HRESULT
 * and fill an output argument, so the failure test sets that argument beforehand and checks that
 * it is unchanged. The time tests start from the fixed time of MakeTime and read it back by
 * property or through GetTimeFromObject.
 */
#include "automation/Conversion.h"
#include "automation/Errors.h"
#include "automation/OrvTimeInt.h"
#include "base/hv/orv/ErrorCode.h"
#include "main/Text.h"

#include <winkit/DispatchDriver.h>

namespace
{

class NotATime final : public DualObject<IDispatch>
{
};

// No two fields have the same value, so a mix-up of fields shows.
ComPtr<IDispatch> MakeTime()
{
    ComPtr<IDispatch> time;
    EXPECT_EQ(CreateTime(2006, 12, 31, 23, 59, 58, 11, 22, 33, time.put()), S_OK);
    return time;
}

} // namespace

TEST(Conversion, ValuesSurviveTheirTextForm)
{
    // `given` differs from `asked` for VT_DATE alone, which yields a time object. Its digits are
    // 2006-12-31 23:59:59, then 001, 002 and 003 for milli-, micro- and nanoseconds.
    const struct
    {
        VARTYPE asked;
        const wchar_t* text;
        VARTYPE given;
    } cases[] = {
        {VT_EMPTY, L"", VT_EMPTY},       {VT_NULL, L"", VT_NULL},
        {VT_I4, L"-2147483647", VT_I4},  {VT_R8, L"-1024.25", VT_R8},
        {VT_BSTR, L"Ölkühler", VT_BSTR}, {VT_BOOL, L"true", VT_BOOL},
        {VT_BOOL, L"false", VT_BOOL},    {VT_DATE, L"20061231235959001002003", VT_DISPATCH},
    };
    for (const auto& [asked, text, given] : cases)
    {
        Variant value;
        ASSERT_EQ(TextToVariant(asked, text, value), S_OK) << text;
        EXPECT_EQ(value.vt, given);

        // The way back starts from a variant that merely points to the value, so the reference has
        // to be followed. The stale text must go even where the result is empty.
        VARIANT reference{};
        reference.vt = VT_BYREF | VT_VARIANT;
        reference.pvarVal = &value;
        String written = L"stale";
        EXPECT_EQ(VariantToText(reference, written), S_OK);
        EXPECT_EQ(Exact(written), text);
    }
}

TEST(Conversion, DoublesKeepEveryBit)
{
    for (const double number : {0.1, 1.0 / 3, -2.5e-300, 1.7976931348623157e308, 42.0})
    {
        String text;
        Variant value;
        ASSERT_EQ(VariantToText(Variant(number), text), S_OK);
        ASSERT_EQ(TextToVariant(VT_R8, text, value), S_OK);
        EXPECT_EQ(value.dblVal, number) << text.c_str();
    }
}

TEST(Conversion, AFailureLeavesTheResultAlone)
{
    String text = L"kept";
    // A type without a conversion gives E_NOTIMPL; a known type with an unusable value gives
    // E_INVALIDARG.
    EXPECT_EQ(VariantToText(Variant(short{5}), text), E_NOTIMPL);
    EXPECT_EQ(VariantToText(Variant(MakeObject<NotATime>()->GetIDispatch()), text), E_INVALIDARG);
    EXPECT_EQ(VariantToText(Variant(std::numeric_limits<double>::infinity()), text), E_INVALIDARG);
    EXPECT_EQ(TimeVariantToText(Variant(5), text), E_NOTIMPL);
    EXPECT_EQ(Exact(text), L"kept");

    Variant value(7);
    EXPECT_EQ(TextToVariant(VT_CY, L"1", value), E_NOTIMPL);
    EXPECT_EQ(TextToVariant(VT_BOOL, L"perhaps", value), E_INVALIDARG);
    EXPECT_EQ(value.lVal, 7);
}

TEST(Conversion, NamesTypesForMessages)
{
    VARIANT value{};
    value.vt = VT_BYREF | VT_R4;
    EXPECT_EQ(Exact(VariantTypeName(value)), L"VT_R4");
    value.vt = VT_ARRAY | VT_I4;
    EXPECT_EQ(Exact(VariantTypeName(value)), L"unknown type");
    EXPECT_EQ(Exact(DataTypeName(hv::orv::eR64)), L"eR64");
    // A type without a name of its own is given by its number.
    EXPECT_EQ(Exact(DataTypeName(hv::orv::eTime)), L"30");
}

TEST(TimeObject, WritingAFieldChangesOnlyThatField)
{
    const DispatchDriver time(MakeTime());
    EXPECT_TRUE(time.Put(L"Year", -5).Succeeded());
    EXPECT_TRUE(time.Put(L"Microsecond", 999).Succeeded());

    EXPECT_EQ(GetTimeFromObject(time.get()).GetComponents(),
              (TimeStamp::Components{-5, 12, 31, 23, 59, 58, 11, 999, 33}));
    // The field was written as a long but is read as a 16-bit integer.
    EXPECT_EQ(time.Get(L"Nanosecond").value.vt, VT_I2);
}

TEST(TimeObject, RefusesNegativeFields)
{
    const DispatchDriver time(MakeTime());
    const DispatchResult result = time.Put(L"Month", -1);
    EXPECT_EQ(result.code, 208);
    EXPECT_EQ(Exact(result.description),
              L"The value -1 is outside the valid range of arguments for the property Month.");
    EXPECT_EQ(time.Get(L"Month").ToLong(), 12);

    ComPtr<IDispatch> refused;
    // The -1 is the nanosecond.
    EXPECT_EQ(CreateTime(2006, 1, 1, 0, 0, 0, 0, 0, -1, refused.put()), E_INVALIDARG);
    EXPECT_THROW(GetTimeFromObject(MakeObject<NotATime>()->GetIDispatch()), hv::orv::com::cErrCode);
}

TEST(TimeObject, IsAlsoAnAutomationDate)
{
    const DispatchDriver time(MakeTime());
    // Half a day after midnight is noon, hence hour 12.
    EXPECT_TRUE(time.Put(L"VariantDate", Variant(0.5)).Succeeded());
    EXPECT_EQ(time.Get(L"Hour").ToLong(), 12);

    const Variant date = time.Get(L"VariantDate").value;
    EXPECT_EQ(date.vt, VT_DATE);
    EXPECT_EQ(date.date, 0.5);
}
