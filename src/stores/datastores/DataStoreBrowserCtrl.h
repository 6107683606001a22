#pragma once

#include "stores/datastores/DataStoreBrowserImpl.h"
#include "stores/list/StoreBrowserCtrl.h"

/// The ActiveX control "PORV.DataStoreBrowserCtrl.1": the configured data stores, to add, remove, rename, edit and
/// export.
class CDataStoreBrowserCtrl final : public tStoreBrowserCtrl<IORVDataStoreBrowser, CDataStoreBrowserImpl>
{
public:
    static const ComClass kClass;

    CDataStoreBrowserCtrl();

    const DispatchTable& GetDispatchTable() const override;
};

/// The control's part of the module's start-up; it needs nothing.
inline void InitDataStoreBrowserCtrlModule() {}
