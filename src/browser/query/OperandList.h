#pragma once

// The operands of a condition as one cell's text, and back. Values are separated by a comma and a blank, so that a
// decimal comma ("1,5") stays within its number. A value that would not read back as it stands, such as one that holds
// a comma and a blank, begins with a quote or has blanks at either end, is written in quotes, each quote in it doubled.

#include "base/hv/qar/StringBase.h"

#include <optional>
#include <span>
#include <vector>

/// A single value is written as it stands wherever that reads back as the same, so that typed texts keep their meaning.
String JoinOperands(std::span<const String> operands);

/// Nothing when the text is no list that `JoinOperands` could have written: a quote left open, text after a closing
/// quote, or a value left out between two separators. A text that reads as no list is one value, blanks and all.
std::optional<std::vector<String>> SplitOperands(const String& text);
