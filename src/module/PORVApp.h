#pragma once

#include <winkit/OleControlModule.h>

/// The module's application object. It starts and ends under the loader lock, so it leaves OLE to `StartOleSession`
/// and the runtime to `porvInit`.
class CPORVApp final : public COleControlModule
{
public:
    CPORVApp();

    bool InitInstance() override;
    void ExitInstance() override;

    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) const noexcept override;
    HRESULT CanUnloadNow() const noexcept override;
};
