/*
 * Registers a file by running an external tool, and falls back to a note in the registry when that
 * does not work. `RegisterOvx` checks its input, finds the tool, and turns the exit code from
 * `RunProcess` into a result; `DeferRegistration` is its fallback and can also be called directly.
 */
#include "module/environment/OvxRegistration.h"

#include "base/Guard.h"
#include "base/UniqueHandle.h"
#include "base/hv/orv/InstallPaths.h"
#include "base/hv/qar/osdep/Path.h"
#include "base/hv/qar/osdep/RegKey.h"

namespace
{

constexpr wchar_t kDeferredKey[] = L"Software\\Halvern\\Common\\ORVDeferredRegistration";
constexpr int kNoExitCode = -1;

String Quoted(const String& text)
{
    return L"\"" + text + L"\"";
}

} // namespace

OvxRegistration RegisterOvx(const String& category, const String& file, bool ask)
{
    // A file that does not exist fails at once and is not deferred, so no note is left for it.
    if (category.empty() || file.empty() || GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES)
        return eOvxFailed;

    const String folder = hv::orv::GetBinDir();
    if (folder.empty())
        return DeferRegistration(category, file);

    const String tool = hv::qar::osdep::CombinePath(folder, String(L"orvReg.exe"));
    const String commandLine = Quoted(tool) + (ask ? L" /v /ask " : L" /o /i ") + Quoted(file);
    // Only exit code 0 counts as registered. The -1 of a tool that could not be started is
    // deferred like any other code.
    return RunProcess(commandLine, INFINITE) == 0 ? eOvxRegistered : DeferRegistration(category, file);
}

OvxRegistration DeferRegistration(const String& category, const String& file)
{
    using hv::qar::osdep::RegKey;
    // The key is in the local-machine hive, so writing it can fail for lack of rights; that gives
    // `eOvxFailed`.
    return GuardOr(eOvxFailed, [&] {
        RegKey key(RegKey::eLocalMachine, kDeferredKey, /*readOnly*/ false, /*create*/ true, /*prefix*/ L"");
        key.WriteString(category, file);
        return eOvxDeferred;
    });
}

int RunProcess(const String& commandLine, DWORD timeout)
{
    // `CreateProcessW` may write to the command line it is given, so it gets a copy of its own.
    String writable = commandLine;
    STARTUPINFOW startup{sizeof(startup)};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, writable.begin(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                        &startup, &started))
        return kNoExitCode;
    const UniqueKernelHandle process(started.hProcess);
    const UniqueKernelHandle thread(started.hThread);

    if (WaitForSingleObject(process.get(), timeout) == WAIT_TIMEOUT)
    {
        TerminateProcess(process.get(), static_cast<UINT>(kNoExitCode));
        return kNoExitCode;
    }
    DWORD exitCode = 0;
    // A process that itself exits with -1 looks the same to the caller as one that never started.
    return GetExitCodeProcess(process.get(), &exitCode) ? static_cast<int>(exitCode) : kNoExitCode;
}
