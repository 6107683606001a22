#include "main/Crashes.h"

#include "base/Win32.h"
#include "main/RunningTest.h"

#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace
{

/// The exit code of a program that `std::terminate` ends, as the runtime's own `abort` gives.
constexpr UINT kTerminated = 3;

/// "porvctl.ocx+0x1234", for addr2line.
std::string Place(const void* address)
{
    // The system takes a null address for the program's own.
    if (!address)
        return "address 0x0";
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

[[noreturn]] void ReportCrash(const EXCEPTION_RECORD& record) noexcept
{
    std::printf("\n%s crashed: exception 0x%08lX at %s%s.\n", RunningTestName().c_str(),
                static_cast<unsigned long>(record.ExceptionCode), Place(record.ExceptionAddress).c_str(),
                Access(record).c_str());
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), record.ExceptionCode);
    std::abort();
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* crash) noexcept
{
    ReportCrash(*crash->ExceptionRecord);
}

bool IsCrash(DWORD code) noexcept
{
    return code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_STACK_OVERFLOW ||
           code == EXCEPTION_ILLEGAL_INSTRUCTION || code == EXCEPTION_PRIV_INSTRUCTION ||
           code == EXCEPTION_INT_DIVIDE_BY_ZERO || code == EXCEPTION_INT_OVERFLOW ||
           code == EXCEPTION_ARRAY_BOUNDS_EXCEEDED;
}

/// The folder of the test program, where the product and its runtime are too, with its last backslash.
std::string OwnFolder()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

const std::string g_ownFolder = OwnFolder();

/// Whether a crash at `address` is the program's: in its folder; in the C runtime, which never faults on purpose and
/// so only on a bad pointer that the program gave it; or outside any module, where a call through a bad pointer lands.
bool IsOurs(const void* address) noexcept
{
    HMODULE module = nullptr;
    char path[MAX_PATH] = "";
    if (!address ||
        !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<const char*>(address), &module) ||
        !GetModuleFileNameA(module, path, sizeof path))
        return true;
    return _strnicmp(path, g_ownFolder.c_str(), g_ownFolder.size()) == 0 || module == GetModuleHandleA("msvcrt.dll") ||
           module == GetModuleHandleA("ucrtbase.dll");
}

const EXCEPTION_RECORD* g_overflow = nullptr;

/// Sees a crash in our own code before any handler can swallow it, as Wine's dispatch of a timer's callback does with
/// a bad read. Wine's own code may fault on purpose where it probes a pointer, so its faults are left to the last
/// handler.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) noexcept
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (!IsCrash(record.ExceptionCode) || !IsOurs(record.ExceptionAddress))
        return EXCEPTION_CONTINUE_SEARCH;
    if (record.ExceptionCode != EXCEPTION_STACK_OVERFLOW)
        ReportCrash(record);

    // What is left of the stack is too little to print with; a new thread has its own.
    g_overflow = &record;
    const auto speak = [](void*) WINAPI -> DWORD { ReportCrash(*g_overflow); };
    WaitForSingleObject(CreateThread(nullptr, 0, speak, nullptr, 0, nullptr), INFINITE);
    TerminateProcess(GetCurrentProcess(), record.ExceptionCode);
    return EXCEPTION_CONTINUE_SEARCH;
}

[[noreturn]] void OnTerminate() noexcept
{
    std::printf("\n%s ended the program: an exception was thrown where none may pass.\n", RunningTestName().c_str());
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), kTerminated);
    std::abort();
}

void OnAbort(int) noexcept
{
    std::printf("\n%s ended the program with abort().\n", RunningTestName().c_str());
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), kTerminated);
}

} // namespace

void ReportCrashes()
{
    std::signal(SIGABRT, &OnAbort);
    AddVectoredExceptionHandler(TRUE, &OnException);
    SetUnhandledExceptionFilter(&OnUnhandledException);
    std::set_terminate(&OnTerminate);
}
