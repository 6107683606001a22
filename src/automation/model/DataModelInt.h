#pragma once

#include <porvctl.h>
#include <winkit/CmdTarget.h>
#include <winkit/ObjectFactory.h>

/// "PORV.DataModel.1", where a script's walk through the data model begins.
class CDataModelInt final : public DualObject<IORVDataModel>
{
public:
    static const ComClass kClass;

    CDataModelInt() = default;

    /// `store` is a store object of the runtime; any other object is `DISP_E_TYPEMISMATCH`.
    HRESULT STDMETHODCALLTYPE OpenSimplifiedStore(IUnknown* store, IORVSimplifiedStore** simplified) noexcept override;

    const DispatchTable& GetDispatchTable() const override;
};
