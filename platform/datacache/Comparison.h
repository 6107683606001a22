#pragma once

#include "base/datacache/ToConvertDa.h"

#include <datacache/SelectCriterion.h>

#include <functional>

namespace DataCache
{

/// Tells whether any of an attribute's stored values meets a criterion.
using Comparison = std::function<bool(ValuesDa)>;

/// Empty when values of `type` cannot be compared with the criterion's operands.
Comparison MakeComparison(const ToSelectCriterionDa& criterion, cValTypDa type, const ToConvertDa& converter);

} // namespace DataCache
