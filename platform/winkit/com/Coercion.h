#pragma once

// Reading and writing the loosely typed values of late binding. Every function follows references.

#include "base/com/ComPtr.h"
#include "base/com/Variant.h"

// Zero, false, empty or null when the value does not convert.
long CoerceToLong(const VARIANT& value) noexcept;
bool CoerceToBool(const VARIANT& value) noexcept;
String CoerceToText(const VARIANT& value);
ComPtr<IUnknown> CoerceToObject(const VARIANT& value) noexcept;

/// Stores `value`, converted, in the variable that `reference` points to.
HRESULT StoreThroughReference(const VARIANT& reference, const VARIANT& value) noexcept;
