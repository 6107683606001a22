#pragma once

#include "base/com/ComPtr.h"

#include <optional>

/// The OLE font object that stands for a logical font on the screen; empty when it cannot be made.
ComPtr<IFontDisp> CreateOleFont(const LOGFONTW& font) noexcept;

/// The logical font of an OLE font object; nothing for null, or for an object that is no font.
std::optional<LOGFONTW> GetOleLogFont(IUnknown* font) noexcept;
