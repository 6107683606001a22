#pragma once

// Between the runtime's values, VARIANTs and texts. The texts are those of the query-conditions XML.

#include "base/com/Variant.h"

#include <runtime/DataType.h>

#include <cstdint>

struct IValueAccess;

/// `buffer`, or null when either pointer is null or the text does not fit.
char* WideToMultiByte(char* buffer, const wchar_t* text, int bufferLength, UINT codePage) noexcept;

/// VT_DISPATCH for a time, which travels as a time object; VT_NULL for a type that has no automation form.
VARTYPE DataTypeToVarType(hv::orv::DataType type) noexcept;

/// Whether attributes of this type are listed as properties.
bool IsShownDataType(hv::orv::DataType type) noexcept;

bool IsNoValueDouble(double value) noexcept;
bool IsNoValueFloat(float value) noexcept;

/// One value of an attribute; VT_NULL when it is missing or the runtime cannot read it.
Variant ValueToVariant(IValueAccess& values, hv::orv::DataType type, std::int64_t index);

// These leave their result as it was when they fail; E_NOTIMPL is a type that they do not know.

/// VT_DATE and VT_DISPATCH both give a time object. A text that is no number gives 0; a number without a value gives
/// VT_NULL: a double that is not finite, "NaN", "INF" or "-INF", and an integer beyond 32 bits.
[[nodiscard]] HRESULT TextToVariant(VARTYPE type, const String& text, Variant& value) noexcept;
[[nodiscard]] HRESULT TextToTimeVariant(const String& text, Variant& value) noexcept;
/// E_INVALIDARG for a number that is not finite.
[[nodiscard]] HRESULT VariantToText(const VARIANT& value, String& text) noexcept;
/// The text form of `TimeStamp`. E_INVALIDARG for an object that is not a time.
[[nodiscard]] HRESULT TimeVariantToText(const VARIANT& value, String& text) noexcept;
