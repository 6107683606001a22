/*
 * Implements the time object that scripts read and write field by field, and the functions that
 * make one or take the time back out. The accessors of the fields meet in Read and Write, which
 * pick the field by a pointer to member. The dispatch table gives a getter and its setter the same
 * id and adds the error texts. GetTimeFromObject goes the other way, from an object to a plain
 * TimeStamp, by way of the hidden interface.
 */
#include "automation/OrvTimeInt.h"

#include "automation/Errors.h"
#include "base/hv/orv/ErrorCode.h"

#include <algorithm>

namespace
{

DispatchMember FieldSetter(DISPID id, const wchar_t* name, const DispatchTarget& member)
{
    // Write answers E_INVALIDARG for a negative field; this row turns that into a message with the
    // rejected argument and the field's name.
    return Setter(id, name, member).Raises(E_INVALIDARG, IDS_VALUE_OUT_OF_RANGE, Argument(0), name);
}

} // namespace

HRESULT COrvTimeInt::get_VariantDate(DATE* date) noexcept
{
    return ReturnValue(date, [&] { return m_time.ToDate(); });
}

HRESULT COrvTimeInt::put_VariantDate(DATE date) noexcept
{
    m_time.SetDate(date);
    return S_OK;
}

HRESULT COrvTimeInt::Read(short Parts::*field, short* value) const noexcept
{
    return ReturnValue(value, [&] { return m_time.GetComponents().*field; });
}

HRESULT COrvTimeInt::Write(short Parts::*field, short value) noexcept
{
    // The year may be negative, the other fields may not: -1 as the month is refused before m_time
    // is touched.
    if (value < 0 && field != &Parts::year)
        return E_INVALIDARG;
    // A single field cannot be set alone, so all components are read, one is replaced and the
    // whole is set again.
    Parts parts = m_time.GetComponents();
    parts.*field = value;
    m_time.Set(parts);
    return S_OK;
}

const DispatchTable& COrvTimeInt::GetDispatchTable() const
{
    // Built at the first call and shared by all time objects, so a row must not hold anything that
    // belongs to one object. Year uses the plain Setter, since Write has no range error for it.
    static const DispatchTable table{
        Getter(1, L"Year", &IOrvTimeDisp::get_Year),
        Setter(1, L"Year", &IOrvTimeDisp::put_Year),
        Getter(2, L"Month", &IOrvTimeDisp::get_Month),
        FieldSetter(2, L"Month", &IOrvTimeDisp::put_Month),
        Getter(3, L"Day", &IOrvTimeDisp::get_Day),
        FieldSetter(3, L"Day", &IOrvTimeDisp::put_Day),
        Getter(4, L"Hour", &IOrvTimeDisp::get_Hour),
        FieldSetter(4, L"Hour", &IOrvTimeDisp::put_Hour),
        Getter(5, L"Minute", &IOrvTimeDisp::get_Minute),
        FieldSetter(5, L"Minute", &IOrvTimeDisp::put_Minute),
        Getter(6, L"Second", &IOrvTimeDisp::get_Second),
        FieldSetter(6, L"Second", &IOrvTimeDisp::put_Second),
        Getter(7, L"Millisecond", &IOrvTimeDisp::get_Millisecond),
        FieldSetter(7, L"Millisecond", &IOrvTimeDisp::put_Millisecond),
        Getter(8, L"Microsecond", &IOrvTimeDisp::get_Microsecond),
        FieldSetter(8, L"Microsecond", &IOrvTimeDisp::put_Microsecond),
        Getter(9, L"Nanosecond", &IOrvTimeDisp::get_Nanosecond),
        FieldSetter(9, L"Nanosecond", &IOrvTimeDisp::put_Nanosecond),
        Getter(10, L"VariantDate", &IOrvTimeDisp::get_VariantDate).AsDate(),
        Setter(10, L"VariantDate", &IOrvTimeDisp::put_VariantDate).AsDate(),
    };
    return table;
}

HRESULT CreateTimeObject(const TimeStamp& time, IDispatch** result) noexcept
{
    return ReturnObject(result, [&] { return MakeObject<COrvTimeInt>(time); });
}

HRESULT CreateTime(long year, short month, short day, short hour, short minute, short second, short millisecond,
                   short microsecond, short nanosecond, IDispatch** result) noexcept
{
    // One test covers the eight fields: if the nanosecond is -1 and the rest are 0 or more, the
    // smallest is -1. The year is left out on purpose, as in Write.
    if (std::min({month, day, hour, minute, second, millisecond, microsecond, nanosecond}) < 0)
        return E_INVALIDARG;
    return CreateTimeObject(TimeStamp(year, month, day, hour, minute, second, millisecond, microsecond, nanosecond),
                            result);
}

TimeStamp GetTimeFromObject(IUnknown* object)
{
    // A foreign object does not know this interface, so the query doubles as the type check.
    const auto intern = Query<IOrvTimeIntern>(object);
    if (!intern)
        throw hv::orv::com::eErrTypeMismatch;
    // GetTime points into the object, so the time is copied out while intern still holds its
    // reference.
    return *intern->GetTime();
}
