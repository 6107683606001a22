#pragma once

// Dates are written month first in the English module, and day first in all others.

#include "base/hv/qar/StringBase.h"

bool IsNonEnglishUI();

/// The format for `strftime`.
String DateFormatText(bool withTime);
/// The format for `hv::util::conv::CreateTimeFormat`.
String TimeFormatText(bool withTime);
