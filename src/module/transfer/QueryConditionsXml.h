#pragma once

#include "base/com/Variant.h"
#include "base/hv/orv/QueryConditions.h"

/// The value as a condition carries it: what a reference refers to, and a number of any width as VT_I4 or VT_R8,
/// the two that the XML reads back. A 64-bit integer may lose digits.
Variant ConditionValue(const VARIANT& value);

/// A copy of `list` that reads back from its XML as it is, its values as `ConditionValue` gives them. Null when a
/// condition would come back otherwise or not at all: a name is empty, the operator is unknown, a 64-bit integer does
/// not fit a double, a date is no whole second that a time's text holds, or the value has no text form, as a NaN or an
/// infinity has none.
ComPtr<hv::orv::IQueryConditionList> PortableQueryConditions(hv::orv::IQueryConditionList& list);

/// Leaves the list's cursor at its end. A condition whose value has no text form is written without one.
String WriteQueryConditionsXml(hv::orv::IQueryConditionList& list);

/// Conditions that make no sense are dropped. When the text is not well-formed, the result is E_FAIL and `list` is not
/// written.
[[nodiscard]] HRESULT ReadQueryConditionsXml(const String& text, hv::orv::IQueryConditionList** list);
