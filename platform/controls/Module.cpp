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
