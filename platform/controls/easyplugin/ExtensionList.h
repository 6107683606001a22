#pragma once

#include "base/hv/qar/StringBase.h"

#include <vector>

/// File extensions without their "*.".
using ExtensionList = std::vector<String>;

/// Takes "*.dat; *.txt", the form in which the other dialogs for an Importlet take them too, and drops repetitions.
/// Empty when any part is in another form.
ExtensionList ParseExtensions(const String& text);
/// "*.dat; *.txt".
String FormatExtensions(const ExtensionList& extensions);
