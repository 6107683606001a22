#pragma once

#include "base/hv/qar/StringBase.h"

#include <datacache/Export.h>

/// The text without the blanks and tabs at its two ends.
DATACACHE_API String BlankEx(const String& text);

/// Piece number `index`, from 0, of the text cut at every `separator`; empty beyond the last.
DATACACHE_API String GetToken(const String& text, int index, wchar_t separator);
