#include "Coercion.h"

#include <algorithm>

namespace
{

Variant CoerceOrZero(const VARIANT& value, VARTYPE type) noexcept
{
    Variant converted;
    if (FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(&value), 0, type)))
        return Variant();
    return converted;
}

/// How many bytes a variable of `type` has; 0 for the types that our members never take by reference.
std::size_t GetVariableSize(VARTYPE type) noexcept
{
    switch (type)
    {
    case VT_I2:
    case VT_BOOL:
        return sizeof(short);
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        return sizeof(long);
    case VT_R8:
    case VT_DATE:
        return sizeof(double);
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return sizeof(void*);
    default:
        return 0;
    }
}

} // namespace

long CoerceToLong(const VARIANT& value) noexcept
{
    return CoerceOrZero(value, VT_I4).lVal;
}

bool CoerceToBool(const VARIANT& value) noexcept
{
    return CoerceOrZero(value, VT_BOOL).boolVal != VARIANT_FALSE;
}

String CoerceToText(const VARIANT& value)
{
    return BstrToString(CoerceOrZero(value, VT_BSTR).bstrVal);
}

ComPtr<IUnknown> CoerceToObject(const VARIANT& value) noexcept
{
    Variant plain;
    VariantCopyInd(&plain, const_cast<VARIANT*>(&value));
    return plain.vt == VT_DISPATCH || plain.vt == VT_UNKNOWN ? plain.punkVal : nullptr;
}

HRESULT StoreThroughReference(const VARIANT& reference, const VARIANT& value) noexcept
{
    if (!(reference.vt & VT_BYREF) || !reference.byref)
        return DISP_E_TYPEMISMATCH;

    const VARTYPE type = reference.vt & ~VT_BYREF;
    if (type == VT_VARIANT)
        return VariantCopy(reference.pvarVal, const_cast<VARIANT*>(&value));

    const std::size_t size = GetVariableSize(type);
    Variant converted;
    if (size == 0 || FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(&value), 0, type)))
        return DISP_E_TYPEMISMATCH;

    // After the exchange `converted` owns, and frees, what the variable held.
    auto* const variable = static_cast<std::byte*>(reference.byref);
    std::swap_ranges(variable, variable + size, reinterpret_cast<std::byte*>(&converted.llVal));
    return S_OK;
}
