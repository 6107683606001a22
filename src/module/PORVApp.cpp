/*
 * Ties the module's life to the COM base class: start-up runs the control hooks and then the base,
 * and shutdown empties the browser cache before it takes the hooks away and ends the base.
 */
#include "module/PORVApp.h"

#include "dialogs/browse/BrowserCache.h"
#include "module/ModuleClasses.h"
#include "module/environment/ControlHooks.h"
#include "module/environment/OleSession.h"
#include "module/environment/Runtime.h"

namespace
{

void SetAllControlHooks(ControlHooks::Init init, ControlHooks::Cleanup cleanup) noexcept
{
    SetControlInitHooks(init, cleanup);
    SetDataStoreBrowserInitHooks(init, cleanup);
    SetImportletManagerInitHooks(init, cleanup);
}

} // namespace

CPORVApp::CPORVApp() : COleControlModule(GetModuleClasses()) {}

bool CPORVApp::InitInstance()
{
    InitControlModules();
    const bool isStarted = COleControlModule::InitInstance();
    // After a failed start the controls are left without these hooks.
    if (isStarted)
        SetAllControlHooks(&porvInit, &porvCleanup);
    SetRegistryKey(L"Halvern\\Common\\ORV");
    return isStarted;
}

void CPORVApp::ExitInstance()
{
    CBrowserCache::Instance().Clear();
    SetAllControlHooks(nullptr, nullptr);
    COleControlModule::ExitInstance();
}

HRESULT CPORVApp::GetClassObject(REFCLSID clsid, REFIID iid, void** object) const noexcept
{
    // Started on each request, because `CanUnloadNow` may have ended the session while the module
    // stayed loaded.
    StartOleSession();
    return COleControlModule::GetClassObject(clsid, iid, object);
}

HRESULT CPORVApp::CanUnloadNow() const noexcept
{
    const HRESULT answer = COleControlModule::CanUnloadNow();
    // With any other answer the session has to go on.
    if (answer == S_OK)
        EndOleSession();
    return answer;
}
