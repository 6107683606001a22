#include "automation/Conversion.h"

#include "automation/OrvTimeInt.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/util/conv/NumericFormat.h"

#include <runtime/Instance.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

using hv::orv::DataType;

namespace
{

Variant OfType(VARTYPE type) noexcept
{
    Variant value;
    value.vt = type;
    return value;
}

Variant TimeToVariant(const TimeStamp& time)
{
    ComPtr<IDispatch> object;
    ThrowIfFailed(CreateTimeObject(time, object.put()));
    return Variant(object.get());
}

Variant DoubleToVariant(double number) noexcept
{
    return IsNoValueDouble(number) ? OfType(VT_NULL) : Variant(number);
}

Variant ReadValue(IValueAccess& values, VARTYPE type, std::int64_t index)
{
    Variant value;
    switch (type)
    {
    case VT_I2:
        return Variant(values.GetInt16(index));
    case VT_I4:
        return Variant(values.GetInt32(index));
    case VT_R8:
        return DoubleToVariant(values.GetDouble(index));
    case VT_DISPATCH:
        return TimeToVariant(values.GetTime(index));
    case VT_BSTR: {
        const String text = values.GetString(index);
        return text == L"NOVALUE" || text == L";;;;;" ? OfType(VT_NULL) : Variant(text.view());
    }
    case VT_UI1:
        value.bVal = values.GetUInt8(index);
        break;
    case VT_UI2:
        value.uiVal = values.GetUInt16(index);
        break;
    case VT_UI4:
        value.ulVal = values.GetUInt32(index);
        break;
    case VT_R4:
        value.fltVal = values.GetFloat(index);
        if (IsNoValueFloat(value.fltVal))
            return OfType(VT_NULL);
        break;
    default:
        return OfType(VT_NULL);
    }
    value.vt = type;
    return value;
}

Variant TextToBoolean(const String& text)
{
    Variant value(text.view());
    if (FAILED(VariantChangeType(&value, &value, VARIANT_ALPHABOOL, VT_BOOL)))
        ThrowHResult(E_INVALIDARG);
    return value;
}

/// Another program may write a double that is no number by its name; it is no value, as one beyond the range is. C
/// runtimes write "nan", "-nan(ind)", "inf" or "infinity" in either case, and older ones "1.#INF00", "-1.#IND00" or
/// "1.#QNAN0", which the number parser would read as 1 or -1. Blanks may stand before them, as before any number.
bool NamesNoNumber(const String& text) noexcept
{
    std::wstring_view rest = text.view();
    rest.remove_prefix(std::min(rest.find_first_not_of(L" \t"), rest.size()));
    if (rest.starts_with(L'+') || rest.starts_with(L'-'))
        rest.remove_prefix(1);
    const auto startsWith = [rest](std::wstring_view word) {
        return rest.size() >= word.size() && _wcsnicmp(rest.data(), word.data(), word.size()) == 0;
    };
    return startsWith(L"nan") || startsWith(L"inf") || startsWith(L"1.#");
}

/// A number beyond the 32 bits is no value, where the C runtime would wrap it round to another.
Variant TextToInteger(const String& text)
{
    errno = 0;
    const long long number = std::wcstoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || !std::in_range<std::int32_t>(number))
        return OfType(VT_NULL);
    return Variant(static_cast<std::int32_t>(number));
}

Variant ParseText(VARTYPE type, const String& text)
{
    switch (type)
    {
    case VT_EMPTY:
    case VT_NULL:
        return OfType(type);
    case VT_I4:
        return TextToInteger(text);
    case VT_R8:
        if (NamesNoNumber(text))
            return OfType(VT_NULL);
        return DoubleToVariant(hv::util::conv::CreateNumericFormat()->ToDouble(text.c_str(), text.length()));
    case VT_DATE:
    case VT_DISPATCH:
        return TimeToVariant(TimeStamp(hv::qar::NarrowString(text).c_str()));
    case VT_BSTR:
        return Variant(text.view());
    case VT_BOOL:
        return TextToBoolean(text);
    default:
        ThrowHResult(E_NOTIMPL);
    }
}

String DoubleToText(double number)
{
    // The C runtime would write "1.#INF" and the like, which read back as 1.
    if (IsNoValueDouble(number))
        ThrowHResult(E_INVALIDARG);

    constexpr int kDigits = 40;
    char buffer[kDigits + 16];
    String text(_gcvt(number, kDigits, buffer));
    // The host may have given the C runtime a locale with a decimal comma.
    std::ranges::replace(text, L',', L'.');
    return text;
}

TimeStamp ReadTimeObject(IDispatch* object)
{
    const auto source = Query<IOrvTimeDisp>(object);
    if (!source)
        ThrowHResult(E_INVALIDARG);

    TimeStamp::Components parts;
    ThrowIfFailed(source->get_Year(&parts.year));
    ThrowIfFailed(source->get_Month(&parts.month));
    ThrowIfFailed(source->get_Day(&parts.day));
    ThrowIfFailed(source->get_Hour(&parts.hour));
    ThrowIfFailed(source->get_Minute(&parts.minute));
    ThrowIfFailed(source->get_Second(&parts.second));
    ThrowIfFailed(source->get_Millisecond(&parts.millisecond));
    ThrowIfFailed(source->get_Microsecond(&parts.microsecond));
    ThrowIfFailed(source->get_Nanosecond(&parts.nanosecond));

    TimeStamp time;
    time.Set(parts);
    return time;
}

String TimeToText(const VARIANT& value)
{
    TimeStamp time;
    if (value.vt == VT_DATE)
        time.SetDate(value.date);
    else if (value.vt == VT_DISPATCH)
        time = ReadTimeObject(value.pdispVal);
    else
        ThrowHResult(E_NOTIMPL);

    char buffer[TimeStamp::kTextLength + 1];
    time.Format(TimeStamp::kTextLength, buffer);
    return String(buffer);
}

String ValueToText(const VARIANT& value)
{
    switch (value.vt)
    {
    case VT_EMPTY:
    case VT_NULL:
        return {};
    case VT_I4:
        return FormatString(L"%ld", value.lVal);
    case VT_R8:
        return DoubleToText(value.dblVal);
    case VT_BSTR:
        return BstrToString(value.bstrVal);
    case VT_BOOL:
        return value.boolVal ? L"true" : L"false";
    default:
        return TimeToText(value);
    }
}

} // namespace

char* WideToMultiByte(char* buffer, const wchar_t* text, int bufferLength, UINT codePage) noexcept
{
    if (!buffer || !text || bufferLength < 1)
        return nullptr;
    buffer[0] = '\0';
    return WideCharToMultiByte(codePage, 0, text, -1, buffer, bufferLength, nullptr, nullptr) ? buffer : nullptr;
}

VARTYPE DataTypeToVarType(DataType type) noexcept
{
    switch (type)
    {
    case DataType::eNoType:
        return VT_EMPTY;
    case DataType::eI16:
        return VT_I2;
    case DataType::eI32:
        return VT_I4;
    case DataType::eI64:
    case DataType::eR64:
        return VT_R8;
    case DataType::eByte:
        return VT_UI1;
    case DataType::eU16:
        return VT_UI2;
    case DataType::eU32:
        return VT_UI4;
    case DataType::eR32:
        return VT_R4;
    case DataType::eString:
    case DataType::eEnumeration:
        return VT_BSTR;
    case DataType::eTime:
        return VT_DISPATCH;
    default:
        return VT_NULL;
    }
}

bool IsShownDataType(DataType type) noexcept
{
    const bool isReference = type >= DataType::eReference && type <= DataType::eInfoReference;
    return !isReference && type != DataType::eNoType && type != DataType::eBlob && type != DataType::eStream;
}

bool IsNoValueDouble(double value) noexcept
{
    return !std::isfinite(value);
}

bool IsNoValueFloat(float value) noexcept
{
    return !std::isfinite(value);
}

Variant ValueToVariant(IValueAccess& values, DataType type, std::int64_t index)
{
    try
    {
        const bool isPresent = (values.GetFlags(index) & kValuePresent) == kValuePresent;
        return isPresent ? ReadValue(values, DataTypeToVarType(type), index) : OfType(VT_NULL);
    }
    catch (const hv::orv::Exception&)
    {
        return OfType(VT_NULL);
    }
}

HRESULT TextToVariant(VARTYPE type, const String& text, Variant& value) noexcept
{
    return GuardHResult([&] { value = ParseText(type, text); });
}

HRESULT TextToTimeVariant(const String& text, Variant& value) noexcept
{
    return TextToVariant(VT_DATE, text, value);
}

HRESULT VariantToText(const VARIANT& value, String& text) noexcept
{
    return GuardHResult([&] { text = ValueToText(WithoutReference(value)); });
}

HRESULT TimeVariantToText(const VARIANT& value, String& text) noexcept
{
    return GuardHResult([&] { text = TimeToText(WithoutReference(value)); });
}
