// orvcontrols.ocx: the controls that the dialogs of porvctl.ocx host.

#include "browse/BrowseCtrl.h"
#include "databasetree/DatabaseTreeCtrl.h"
#include "easyplugin/ConfiguratorCtrl.h"
#include "serverparameters/ServerParametersCtrl.h"

#include <winkit/OleControlModule.h>

namespace
{

COleControlModule g_module({
    &CBrowseCtrl::kClass,
    &CConfiguratorCtrl::kClass,
    &CDatabaseTreeCtrl::kClass,
    &CServerParametersCtrl::kClass,
});

} // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    return g_module.GetClassObject(clsid, iid, object);
}

STDAPI DllCanUnloadNow()
{
    return g_module.CanUnloadNow();
}

STDAPI DllRegisterServer()
{
    return g_module.RegisterServer();
}

STDAPI DllUnregisterServer()
{
    return g_module.UnregisterServer();
}
