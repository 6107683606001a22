/*
 * Runs VBScript in a cscript process and splits its output into lines. The inline variant writes
 * its source to a temporary folder with an echo of a marker line added at the end; the marker as
 * last line shows that the script ran through, and it is removed again.
 */
#include "support/Script.h"

#include "main/TempFolder.h"
#include "support/Program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{

constexpr char kLastLine[] = "end of script";

} // namespace

ScriptOutput RunScriptFile(const String& path)
{
    const ProgramResult run = RunProgram(FormatString(L"cscript.exe //nologo \"%ls\"", path.c_str()));
    EXPECT_EQ(run.exitCode, 0u) << "cscript did not end well";

    ScriptOutput lines;
    std::istringstream output(run.output);
    // Getline splits at the line feed only, so "a\r" still carries a carriage return and is cut to
    // "a".
    for (std::string line; std::getline(output, line);)
        lines.push_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    return lines;
}

ScriptOutput RunScript(std::string_view source)
{
    const TempFolder folder;
    const String path = folder.Path(L"script.vbs");
    std::ofstream(path.c_str()) << source << "\nWScript.Echo \"" << kLastLine << "\"\n";

    ScriptOutput lines = RunScriptFile(path);
    if (!lines.empty() && lines.back() == kLastLine)
        lines.pop_back();
    else
        ADD_FAILURE() << "The script stopped early, after " << testing::PrintToString(lines);
    return lines;
}
