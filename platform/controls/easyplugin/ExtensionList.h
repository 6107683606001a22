#pragma once

#include "base/hv/qar/StringBase.h"

#include <vector>

/// File extensions without their "*.".
using ExtensionList = std::vector<String>;

/// Takes "*.dat; *.txt" as well as ".dat, txt", and drops repetitions. Empty when any extension is malformed.
ExtensionList ParseExtensions(const String& text);
/// "*.dat; *.txt".
String FormatExtensions(const ExtensionList& extensions);
