#include "store/Values.h"

#include "base/datacache/ToConvertDa.h"

#include <winkit/DispatchDriver.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace DataCache;
using namespace hv::orv;

namespace orvcore
{

namespace
{

struct TypeRow
{
    cValTypDa valueType;
    DataType dataType;
    /// The automation type of the same size, and the one in which scripts are given such a value.
    VARTYPE exact;
    VARTYPE shown;
    bool forChannels;
};

constexpr TypeRow kTypes[] = {
    {eByteDa, eByte, VT_UI1, VT_UI1, true},      {eI16Da, eI16, VT_I2, VT_I2, true},
    {eI32Da, eI32, VT_I4, VT_I4, true},          {eI64Da, eI64, VT_I8, VT_R8, true},
    {eR32Da, eR32, VT_R4, VT_R4, true},          {eR64Da, eR64, VT_R8, VT_R8, true},
    {eTimeDa, eTime, VT_DATE, VT_DATE, true},    {eStringDa, eString, VT_BSTR, VT_BSTR, true},
    {eU64Da, eI64, VT_UI8, VT_R8, false},        {eU32Da, eU32, VT_UI4, VT_R8, false},
    {eU16Da, eU16, VT_UI2, VT_I4, false},        {eI8Da, eI16, VT_I1, VT_I2, false},
    {eBlobDa, eBlob, VT_EMPTY, VT_EMPTY, false}, {eInstDa, eReference, VT_EMPTY, VT_EMPTY, false},
};

TypeRow Describe(cValTypDa type) noexcept
{
    const auto row = std::ranges::find(kTypes, type, &TypeRow::valueType);
    return row != std::end(kTypes) ? *row : TypeRow{};
}

Variant ChangeType(const VARIANT& value, VARTYPE type)
{
    Variant changed;
    if (FAILED(VariantChangeType(&changed, const_cast<VARIANT*>(&value), 0, type)))
        ThrowHResult(DISP_E_TYPEMISMATCH);
    return changed;
}

/// The value itself, not a reference to it; a time object becomes its date.
Variant Plain(const VARIANT& value)
{
    Variant plain = WithoutReference(value);
    if (plain.vt != VT_DISPATCH)
        return plain;
    const DispatchResult date = DispatchDriver(plain.pdispVal).Get(L"VariantDate");
    if (!date.Succeeded())
        ThrowHResult(DISP_E_TYPEMISMATCH);
    return ChangeType(date.value, VT_DATE);
}

template <class T>
T Marker()
{
    if constexpr (std::is_integral_v<T> && (std::is_unsigned_v<T> || sizeof(T) == 1) && sizeof(T) < 8)
        return 0;
    else
        return ToConvertDa::GetNoValue<T>();
}

template <class T>
T Convert(const Variant& value)
{
    if (value.vt == VT_NULL && ToConvertDa::IsNoValue(Marker<T>()))
        return Marker<T>();

    if constexpr (std::is_same_v<T, String>)
    {
        if (value.vt == VT_BSTR)
            return BstrToString(value.bstrVal);
    }
    else if constexpr (std::is_same_v<T, TimeStamp>)
    {
        TimeStamp time;
        if (value.vt == VT_DATE)
            time.SetDate(value.date);
        if (time != TimeStamp())
            return time;
    }
    else if constexpr (std::is_arithmetic_v<T>)
    {
        if (value.vt != VT_BSTR && value.vt != VT_DATE && value.vt != VT_EMPTY)
        {
            T number;
            const Variant exact = ChangeType(value, Describe(kValueTypeOf<T>).exact);
            std::memcpy(&number, &exact.llVal, sizeof number);
            return number;
        }
    }
    ThrowHResult(DISP_E_TYPEMISMATCH);
}

} // namespace

DataType ToDataType(cValTypDa type) noexcept
{
    return Describe(type).dataType;
}

cValTypDa ToChannelValueType(long dataType) noexcept
{
    const auto row = std::ranges::find(kTypes, dataType, &TypeRow::dataType);
    return row != std::end(kTypes) && row->forChannels ? row->valueType : eNoTypeDa;
}

cValTypDa ChooseValueType(const VARIANT& value)
{
    const VARTYPE type = Plain(value).vt;
    const auto row = std::ranges::find(kTypes, type, &TypeRow::exact);
    if (row == std::end(kTypes) || type == VT_EMPTY)
        ThrowHResult(DISP_E_TYPEMISMATCH);
    return row->valueType;
}

bool HasValue(const ToInstDa& instance, const String& attribute, std::int64_t position)
{
    const ValuesDa values = instance.PeekValues(attribute);
    bool present = position >= 1 && position <= values.count;
    VisitElementType(values.type, [&]<class T>(std::type_identity<T>) {
        present = present && !ToConvertDa::IsNoValue(values.As<T>()[position - 1]);
    });
    return present;
}

String ReadText(const ToInstDa& instance, const String& attribute)
{
    return HasValue(instance, attribute) ? instance.GetVal<String>(attribute).value_or(String()) : String();
}

Variant ReadVariant(const ToInstDa& instance, const String& attribute, int position)
{
    Variant result;
    result.vt = VT_NULL;
    if (!HasValue(instance, attribute, position))
        return result;

    const ValuesDa values = instance.PeekValues(attribute);
    VisitElementType(values.type, [&]<class T>(std::type_identity<T>) {
        const T& value = values.As<T>()[position - 1];
        // Read through the cache, which gives a present text that reads like the no-value text without its escape.
        if constexpr (std::is_same_v<T, String>)
            result = Variant(instance.GetVal<String>(attribute, position).value_or(String()).view());
        else if constexpr (std::is_same_v<T, TimeStamp>)
            result = ChangeType(Variant(value.ToDate()), VT_DATE);
        else if constexpr (std::is_arithmetic_v<T>)
            result = ChangeType(Variant(static_cast<double>(value)), Describe(values.type).shown);
    });
    return result;
}

Scalar::Scalar(const VARIANT& value, cValTypDa type)
{
    const auto convert = [&]<class T>(std::type_identity<T>) { m_value.emplace<T>(Convert<T>(Plain(value))); };
    if (!VisitElementType(type, convert))
        ThrowHResult(DISP_E_TYPEMISMATCH);
}

Scalar Scalar::Filler(cValTypDa type)
{
    Scalar filler;
    VisitElementType(type, [&]<class T>(std::type_identity<T>) {
        filler.m_value.emplace<T>(ToConvertDa::IsNoValue(Marker<T>()) ? Marker<T>() : T());
    });
    return filler;
}

void Scalar::AppendAfterCopies(ToInstDa& instance, const wchar_t* attribute, long count, const Scalar& last) const
{
    std::visit(
        [&]<class T>(const T& filler) {
            std::vector<T> run(count, filler);
            run.push_back(std::get<T>(last.m_value));
            Check(instance.AddVal(attribute, ValuesDa(run)));
        },
        m_value);
}

Scalar::operator ValuesDa() const
{
    return std::visit([](const auto& value) { return ValuesDa(value); }, m_value);
}

ToInstDa& RequireLive(ToInstDa* instance)
{
    if (!instance || !instance->IsValid())
        ThrowHResult(instance ? E_HANDLE : E_NOTIMPL);
    return *instance;
}

void Check(cErrCodeDa status)
{
    if (status == eNoMemoryDa)
        ThrowHResult(E_OUTOFMEMORY);
    if (status != eOkDa)
        ThrowHResult(status == eTypeMismatchDa || status == eBadValueDa ? DISP_E_TYPEMISMATCH : E_FAIL);
}

} // namespace orvcore
