#include "module/environment/OvxRegistration.h"

#include "base/UniqueHandle.h"
#include "base/hv/qar/osdep/Path.h"
#include "module/environment/InstallPaths.h"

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
    if (category.empty() || file.empty() || GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES)
        return eOvxFailed;

    const String folder = hv::orv::GetBinDir();
    if (folder.empty())
        return DeferRegistration(category, file);

    const String tool = hv::qar::osdep::CombinePath(folder, String(L"orvReg.exe"));
    const String commandLine = Quoted(tool) + (ask ? L" /v /ask " : L" /o /i ") + Quoted(file);
    return RunProcess(commandLine, INFINITE) == 0 ? eOvxRegistered : DeferRegistration(category, file);
}

OvxRegistration DeferRegistration(const String& category, const String& file)
{
    constexpr REGSAM kAccess =
        STANDARD_RIGHTS_READ | KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_ENUMERATE_SUB_KEYS;
    UniqueRegistryKey key;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kDeferredKey, 0, nullptr, REG_OPTION_NON_VOLATILE, kAccess, nullptr,
                        key.put(), nullptr) != ERROR_SUCCESS)
        return eOvxFailed;

    const auto size = static_cast<DWORD>((file.length() + 1) * sizeof(wchar_t));
    const LSTATUS written =
        RegSetValueExW(key.get(), category.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(file.c_str()), size);
    return written == ERROR_SUCCESS ? eOvxDeferred : eOvxFailed;
}

int RunProcess(const String& commandLine, DWORD timeout)
{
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
    return GetExitCodeProcess(process.get(), &exitCode) ? static_cast<int>(exitCode) : kNoExitCode;
}
