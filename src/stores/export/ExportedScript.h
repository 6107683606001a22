#pragma once

#include "base/hv/qar/StringBase.h"

#include <string>

/// The name that a script goes by in an export: without its folder and, when `encrypted`, with the extension ".vby".
String GetExportedScriptName(const String& programFileName, bool encrypted);

/// The script of an easy Importlet without its carriage returns, and scrambled when `encrypted` unless it is so
/// already. Empty when the file cannot be read.
std::wstring ReadExportedScript(const String& importletName, const String& programFileName, bool encrypted);
