#pragma once

#include "module/transfer/QueryConditions.h"

/// Leaves the list's cursor at its end. A condition whose value has no text form is written without one.
String WriteQueryConditionsXml(hv::orv::IQueryConditionList& list);

/// Conditions that make no sense are dropped. When the text is not well-formed, the result is E_FAIL and `list` is not
/// written.
[[nodiscard]] HRESULT ReadQueryConditionsXml(const String& text, hv::orv::IQueryConditionList** list);
