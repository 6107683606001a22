#pragma once

// The UTF-8 of serialised strings. Every UTF-16 unit is a sequence of its own, so a surrogate pair takes six bytes and
// four-byte sequences are refused: any string survives the round trip, but this is not for other programs' files.

#include "base/hv/qar/StringBase.h"

#include <string>

namespace hv::qar
{

std::size_t Utf8ByteCount(TextArgument<wchar_t> text) noexcept;
std::string WideToUtf8(TextArgument<wchar_t> text);

// Both throw `InvalidSequence` for a malformed, overlong or truncated sequence.
std::size_t Utf8CharCount(TextArgument<char> bytes);
std::wstring Utf8ToWide(TextArgument<char> bytes);

} // namespace hv::qar
