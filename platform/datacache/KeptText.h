#pragma once

// Texts as the cache keeps them. Through the cache's interface the no-value text stands for a missing value, and a
// missing text is kept as that text. A present text that reads the same, such as "NoValue" in quotes in a file, is
// kept with a backslash before it. A text that already stands so (backslashes, then the no-value text) gets one
// more, so that the two never meet; every other text is kept as it is.

#include "ValueBuffer.h"

namespace DataCache
{

/// Whether a kept text stands for a missing value.
bool IsMissingText(std::wstring_view kept) noexcept;
/// What is kept for a text that is present, whatever it reads.
String KeepText(std::wstring_view text);
/// What is kept for a text given through the interface, where the no-value text is a missing value.
String KeepGivenText(std::wstring_view text);
/// The text that a kept one stands for, as the interface gives it: the no-value text for a missing one.
std::wstring_view GivenText(const String& kept) noexcept;

/// `KeepGivenText` of each text; the same buffer when nothing changes or the values are no texts.
ValueBuffer KeepGivenTexts(ValueBuffer given);
/// `GivenText` of each text; a view of the same values when nothing changes or the values are no texts.
ValueBuffer GivenTexts(ValuesDa kept);

} // namespace DataCache
