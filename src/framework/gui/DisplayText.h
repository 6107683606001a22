#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

/// The text to show for a value: dates and time objects in the order of the module's language, numbers with a decimal
/// point. A value that has no text gives E_FAIL and "NOVALUE".
HRESULT VariantToDisplayText(String& text, const VARIANT& value, bool withTime);
