#include "main/Crashes.h"

#include "base/Win32.h"
#include "main/RunningTest.h"

#include <cinttypes>
#include <cstdio>
#include <exception>

namespace
{

/// The exit code of a program that `std::terminate` ends, as the runtime's own `abort` gives.
constexpr UINT kTerminated = 3;

/// "porvctl.ocx+0x1234", for addr2line.
std::string Place(const void* address)
{
    HMODULE module = nullptr;
    char path[MAX_PATH] = "";
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<const char*>(address), &module) ||
        !GetModuleFileNameA(module, path, sizeof path))
        return "an address outside any module";

    const char* name = path;
    for (const char* letter = path; *letter; ++letter)
        name = *letter == '\\' || *letter == '/' ? letter + 1 : name;
    char offset[32];
    std::snprintf(offset, sizeof offset, "+0x%" PRIxPTR,
                  reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(module));
    return name + std::string(offset);
}

std::string Access(const EXCEPTION_RECORD& record)
{
    if (record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION || record.NumberParameters < 2)
        return "";
    const char* kinds[] = {"reading", "writing"};
    char text[64];
    std::snprintf(text, sizeof text, ", %s address 0x%" PRIxPTR,
                  record.ExceptionInformation[0] < 2 ? kinds[record.ExceptionInformation[0]] : "executing",
                  static_cast<std::uintptr_t>(record.ExceptionInformation[1]));
    return text;
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* crash) noexcept
{
    const EXCEPTION_RECORD& record = *crash->ExceptionRecord;
    std::printf("\n%s crashed: exception 0x%08lX at %s%s.\n", RunningTestName().c_str(),
                static_cast<unsigned long>(record.ExceptionCode), Place(record.ExceptionAddress).c_str(),
                Access(record).c_str());
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), record.ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

[[noreturn]] void OnTerminate() noexcept
{
    std::printf("\n%s ended the program: an exception was thrown where none may pass.\n", RunningTestName().c_str());
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), kTerminated);
    std::abort();
}

} // namespace

void ReportCrashes()
{
    SetUnhandledExceptionFilter(&OnUnhandledException);
    std::set_terminate(&OnTerminate);
}
