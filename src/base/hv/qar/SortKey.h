#pragma once

#include "base/hv/qar/StringBase.h"

#include <string>

namespace hv::qar
{

/// Bytes that compare as `CompareNoCase` compares the texts they were made from. A sort that makes one key an item
/// asks the locale n times, not n log n times.
std::string NoCaseSortKey(String::Text text);

} // namespace hv::qar
