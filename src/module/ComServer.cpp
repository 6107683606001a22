// The loader's entry point. Those of COM go to the application object that is made here.

#include "base/CompilerRuntime.h"
#include "base/Guard.h"
#include "dialogs/browse/BrowserCache.h"
#include "module/PORVApp.h"

#include <optional>

namespace
{

std::optional<CPORVApp> g_app;

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* isProcessEnding) noexcept
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        PinCompilerRuntime();
        return GuardOr(false, [] { return g_app.emplace().InitInstance(); });
    }
    if (reason == DLL_PROCESS_DETACH && g_app)
    {
        // The libraries that were loaded after this one have been shut down already.
        if (isProcessEnding)
            CBrowserCache::Instance().Abandon();
        GuardHResult([] { g_app->ExitInstance(); });
    }
    return TRUE;
}
