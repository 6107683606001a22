#pragma once

// The texts of times: in the query builder's cells, and among an instance's values. Both follow a pattern of the
// string table.

#include "base/hv/qar/StringBase.h"
#include "base/hv/util/conv/TimeFormat.h"

#include <ctime>
#include <span>
#include <string_view>
#include <vector>

/// The fraction of a second is not used.
using DateTimeFields = hv::util::conv::TimeComponents;

/// Reads each field at the position that it has in `IDS_BROWSER_DATE_TIME_PATTERN`, "MM/dd/yyyy HH:mm:ss". Nothing is
/// checked: a field without digits is 0.
DateTimeFields ParseDateTimeText(std::wstring_view text);
String FormatDateTimeText(const DateTimeFields& fields);

/// The runs of equal characters in a pattern such as "mm/dd/yyyy hh:nn:ss". They are views into it.
std::vector<std::wstring_view> SplitIntoLetterRuns(std::wstring_view pattern);
/// Separators stand only between fields, and a time in the first days of the year 0 has no date.
String FormatTimeFields(std::span<const std::wstring_view> runs, const std::tm& fields);
String FormatPaddedNumber(int value, int width);
