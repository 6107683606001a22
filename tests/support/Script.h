#pragma once

#include "base/hv/qar/StringBase.h"

#include <string>
#include <string_view>
#include <vector>

using ScriptOutput = std::vector<std::string>;

/// Runs an ASCII VBScript under cscript, in a process of its own, and returns the lines that it wrote with
/// `WScript.Echo`. Fails the test when the script does not reach its end: cscript itself keeps quiet about that.
ScriptOutput RunScript(std::string_view source);

/// Runs a script as it stands. Whether it reached its end is for the caller to tell from the lines.
ScriptOutput RunScriptFile(const String& path);
