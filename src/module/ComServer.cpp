// The entry points of the loader and of COM.

#include "base/Guard.h"
#include "dialogs/browse/BrowserCache.h"
#include "module/PORVApp.h"
#include "module/environment/OleSession.h"

#include <optional>

namespace
{

std::optional<CPORVApp> g_app;

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* isProcessEnding) noexcept
{
    if (reason == DLL_PROCESS_ATTACH)
        return GuardOr(false, [] { return g_app.emplace().InitInstance(); });
    if (reason == DLL_PROCESS_DETACH && g_app)
    {
        // The libraries that were loaded after this one have been shut down already.
        if (isProcessEnding)
            CBrowserCache::Instance().Abandon();
        GuardHResult([] { g_app->ExitInstance(); });
    }
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    StartOleSession();
    return g_app->GetClassObject(clsid, iid, object);
}

STDAPI DllCanUnloadNow()
{
    const HRESULT answer = g_app->CanUnloadNow();
    if (answer == S_OK)
        EndOleSession();
    return answer;
}

STDAPI DllRegisterServer()
{
    return g_app->RegisterServer();
}

STDAPI DllUnregisterServer()
{
    return g_app->UnregisterServer();
}
