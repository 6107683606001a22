#include "module/PORVApp.h"

#include "module/ModuleClasses.h"
#include "module/environment/ControlHooks.h"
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
    if (isStarted)
        SetAllControlHooks(&porvInit, &porvCleanup);
    SetRegistryKey(L"Halvern\\Common\\ORV");
    return isStarted;
}

void CPORVApp::ExitInstance()
{
    SetAllControlHooks(nullptr, nullptr);
    COleControlModule::ExitInstance();
}
