/*
 * Runs a child process with both output streams on one pipe, collects what it writes until the
 * pipe closes, and only then waits for its exit code. Waiting first could hang, because a program
 * blocks once the pipe is full and nobody reads.
 */
#include "support/Program.h"

#include "base/UniqueHandle.h"

#include <stdexcept>

namespace
{

std::string ReadUntilClosed(HANDLE pipe)
{
    std::string text;
    char piece[1024];
    // ReadFile fails once the last write handle is closed, which is the normal end of the loop.
    for (DWORD count = 0; ReadFile(pipe, piece, sizeof(piece), &count, nullptr) && count > 0;)
        text.append(piece, count);
    return text;
}

} // namespace

ProgramResult RunProgram(String commandLine)
{
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    UniqueKernelHandle reader, writer;
    if (!CreatePipe(reader.put(), writer.put(), &inheritable, 0))
        throw std::runtime_error("There is no pipe for the program's output.");

    STARTUPINFOW startup{
        .cb = sizeof(startup), .dwFlags = STARTF_USESTDHANDLES, .hStdOutput = writer.get(), .hStdError = writer.get()};
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so it gets the buffer of the by-value
    // parameter.
    if (!CreateProcessW(nullptr, commandLine.begin(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started))
    {
        const DWORD error = GetLastError();
        throw std::runtime_error(hv::qar::NarrowString(FormatString(L"The program cannot be started (error %lu): %ls",
                                                                    error, commandLine.c_str()))
                                     .c_str());
    }
    const UniqueKernelHandle process(started.hProcess), thread(started.hThread);
    // While this process holds a write end, the read below would never end.
    writer.reset();

    ProgramResult result{.output = ReadUntilClosed(reader.get())};
    WaitForSingleObject(process.get(), INFINITE);
    GetExitCodeProcess(process.get(), &result.exitCode);
    return result;
}
