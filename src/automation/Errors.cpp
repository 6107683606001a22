#include "automation/Errors.h"

#include "base/com/Variant.h"

#include <runtime/DataType.h>

#include <span>

namespace
{

struct TypeName
{
    long type;
    const wchar_t* name;
};

constexpr TypeName kVariantTypes[] = {
    {VT_EMPTY, L"VT_EMPTY"},     {VT_NULL, L"VT_NULL"},
    {VT_I2, L"VT_I2"},           {VT_I4, L"VT_I4"},
    {VT_R4, L"VT_R4"},           {VT_R8, L"VT_R8"},
    {VT_CY, L"VT_CY"},           {VT_DATE, L"VT_DATE"},
    {VT_BSTR, L"VT_BSTR"},       {VT_DISPATCH, L"VT_DISPATCH"},
    {VT_ERROR, L"VT_ERROR"},     {VT_BOOL, L"VT_BOOL"},
    {VT_UNKNOWN, L"VT_UNKNOWN"}, {VT_DECIMAL, L"VT_DECIMAL"},
    {VT_I1, L"VT_I1"},           {VT_UI1, L"VT_UI1"},
    {VT_UI2, L"VT_UI2"},         {VT_UI4, L"VT_UI4"},
    {VT_INT, L"VT_INT"},         {VT_UINT, L"VT_UINT"},
    {VT_RECORD, L"VT_RECORD"},   {VT_ARRAY, L"VT_ARRAY"},
};

constexpr TypeName kDataTypes[] = {
    {hv::orv::eNoType, L"eNoType"}, {hv::orv::eI16, L"eI16"}, {hv::orv::eI32, L"eI32"}, {hv::orv::eI64, L"eI64"},
    {hv::orv::eByte, L"eByte"},     {hv::orv::eR32, L"eR32"}, {hv::orv::eR64, L"eR64"}, {hv::orv::eString, L"eString"},
};

const wchar_t* FindName(std::span<const TypeName> names, long type) noexcept
{
    const auto found = std::ranges::find(names, type, &TypeName::type);
    return found != names.end() ? found->name : nullptr;
}

} // namespace

String VariantTypeName(const VARIANT& value)
{
    const wchar_t* name = FindName(kVariantTypes, Dereference(value).vt & ~VT_BYREF);
    return name ? name : L"unknown type";
}

String DataTypeName(long dataType)
{
    const wchar_t* name = FindName(kDataTypes, dataType);
    return name ? String(name) : FormatString(L"%ld", dataType);
}

String VariantToStringBase(const VARIANT& value)
{
    Variant text;
    if (FAILED(VariantChangeType(text.put(), const_cast<VARIANT*>(&value), 0, VT_BSTR)))
        return {};
    return BstrToString(text.bstrVal);
}
