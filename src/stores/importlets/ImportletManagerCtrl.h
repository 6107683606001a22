#pragma once

#include "stores/importlets/ImportletManagerImpl.h"
#include "stores/list/StoreBrowserCtrl.h"

/// The ActiveX control "PORV.ImportletManagerCtrl.1": the installed Importlets, to add, remove, edit and export.
class CImportletManagerCtrl final : public tStoreBrowserCtrl<IORVImportletManager, CImportletManagerImpl>
{
public:
    static const ComClass kClass;

    CImportletManagerCtrl();

    HRESULT STDMETHODCALLTYPE get_DisplayMode(enumILMDisplayMode* mode) noexcept override;
    HRESULT STDMETHODCALLTYPE put_DisplayMode(enumILMDisplayMode mode) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    IUnknown* FindInterface(REFIID iid) noexcept override;
    void DoPropExchange(CPropExchange& exchange) override;
};

/// The control's part of the module's start-up; it needs nothing.
inline void InitImportletManagerCtrlModule() {}
