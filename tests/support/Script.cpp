#include "support/Script.h"

#include "base/ScopeExit.h"
#include "base/UniqueHandle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

constexpr char kLastLine[] = "end of script";

std::string ReadUntilClosed(HANDLE pipe)
{
    std::string text;
    char piece[1024];
    for (DWORD count = 0; ReadFile(pipe, piece, sizeof(piece), &count, nullptr) && count > 0;)
        text.append(piece, count);
    return text;
}

std::string RunAndCapture(String commandLine)
{
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    UniqueKernelHandle reader, writer;
    EXPECT_TRUE(CreatePipe(reader.put(), writer.put(), &inheritable, 0));

    STARTUPINFOW startup{
        .cb = sizeof(startup), .dwFlags = STARTF_USESTDHANDLES, .hStdOutput = writer.get(), .hStdError = writer.get()};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.begin(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started))
        return {};
    const UniqueKernelHandle process(started.hProcess), thread(started.hThread);
    writer.reset();

    const std::string output = ReadUntilClosed(reader.get());
    DWORD exitCode = 0;
    WaitForSingleObject(process.get(), INFINITE);
    GetExitCodeProcess(process.get(), &exitCode);
    EXPECT_EQ(exitCode, 0u) << "cscript did not end well";
    return output;
}

} // namespace

ScriptOutput RunScriptFile(const String& path)
{
    ScriptOutput lines;
    std::istringstream output(RunAndCapture(FormatString(L"cscript.exe //nologo \"%ls\"", path.c_str())));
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
