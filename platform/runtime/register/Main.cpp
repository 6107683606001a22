// orvReg.exe: registers a registration-information file (.ovx) in the data-store configuration.

#include "Registration.h"
#include "base/Guard.h"
#include "base/UniqueHandle.h"
#include "base/hv/qar/osdep/CodePage.h"
#include "base/hv/qar/osdep/SharedLibrary.h"

#include <runtime/EntryPoints.h>
#include <runtime/Environment.h>
#include <search/SearchClient.h>

#include <shellapi.h>

#include <cstdio>
#include <optional>

namespace
{

enum ExitCode
{
    eRegistered = 0,
    eFailed = 1,
    eBadCommandLine = 2,
    eDeclined = 3,
};

constexpr wchar_t kCaption[] = L"ORV Registration";
constexpr wchar_t kUsage[] = L"Usage: orvReg [/ask] [/o] [/v | /i] FILE.ovx\n"
                             L"/ask  asks before registering, and replaces what is already registered\n"
                             L"/o    replaces what is already registered\n"
                             L"/v    also shows a failure in a message box\n"
                             L"/i    shows no failure in a message box, as by default";

struct Options
{
    String file;
    bool ask = false;
    bool overwrite = false;
    bool showFailure = false;
};

std::optional<Options> ReadCommandLine()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const UniqueHandle<HLOCAL, &LocalFree> owner(arguments);

    Options options;
    for (int i = 1; i < count; ++i)
    {
        const String argument = arguments[i];
        if (argument == L"/ask")
            options.ask = options.overwrite = true;
        else if (argument == L"/o")
            options.overwrite = true;
        else if (argument == L"/v" || argument == L"/i")
            options.showFailure = argument == L"/v";
        else if (options.file.empty())
            options.file = argument;
        else
            return std::nullopt;
    }
    return options.file.empty() ? std::nullopt : std::optional(options);
}

void Report(const String& message, bool inMessageBox)
{
    std::fprintf(stderr, "%s\n", hv::qar::osdep::WideToAnsi(message).c_str());
    if (inMessageBox)
        MessageBoxW(nullptr, message.c_str(), kCaption, MB_ICONERROR | MB_SETFOREGROUND);
}

bool UserAgrees(const RegInfo& info)
{
    const UINT style = MB_OKCANCEL | MB_ICONQUESTION | MB_SETFOREGROUND;
    return MessageBoxW(nullptr, DescribeRegistration(info).c_str(), kCaption, style) == IDOK;
}

/// The search product reads the configuration through the runtime, which lies beside this program.
void NotifySearchProduct()
{
    using namespace hv::orv;
    const hv::qar::osdep::SharedLibrary runtime("orvcore.dll");
    const auto getEnvironment = reinterpret_cast<GetEnvironmentEntry>(runtime.GetSymbol("orvGetEnvironment"));
    int error = 0;
    if (const auto environment = Adopt(getEnvironment(eEnvironmentStandard, nullptr, kRuntimeVersion, &error)))
        torv::NotifyOfConfigurationChange(*environment);
}

ExitCode Run(const Options& options)
{
    String reason;
    try
    {
        const RegInfo info = ReadRegInfo(options.file);
        if (options.ask && !UserAgrees(info))
            return eDeclined;
        Register(info, options.overwrite);
        if (!info.storeTypes.empty())
            GuardHResult(NotifySearchProduct);
        return eRegistered;
    }
    catch (const Refusal& refusal)
    {
        reason = refusal.message;
    }
    catch (...)
    {
        reason = CurrentFailure().message;
    }
    Report(L"Cannot register " + options.file + L".\n" + reason, options.showFailure);
    return eFailed;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return GuardOr(eFailed, [] {
        if (const std::optional<Options> options = ReadCommandLine())
            return Run(*options);
        Report(kUsage, false);
        return eBadCommandLine;
    });
}
