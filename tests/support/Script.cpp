#include "support/Script.h"

#include "base/ScopeExit.h"
#include "support/Program.h"

#include <gtest/gtest.h>

#include <filesystem>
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
    for (std::string line; std::getline(output, line);)
        lines.push_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    return lines;
}

ScriptOutput RunScript(std::string_view source)
{
    const auto path =
        std::filesystem::temp_directory_path() / FormatString(L"script%lu.vbs", GetCurrentProcessId()).c_str();
    std::ofstream(path) << source << "\nWScript.Echo \"" << kLastLine << "\"\n";
    const ScopeExit remove([&] { DeleteFileW(path.c_str()); });

    ScriptOutput lines = RunScriptFile(path.c_str());
    if (!lines.empty() && lines.back() == kLastLine)
        lines.pop_back();
    else
        ADD_FAILURE() << "The script stopped early, after " << testing::PrintToString(lines);
    return lines;
}
