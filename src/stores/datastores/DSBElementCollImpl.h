#pragma once

#include "stores/datastores/DSBElementImpl.h"
#include "stores/datastores/DataStoreBrowserInterface.h"
#include "stores/list/StoreElementColl.h"

#include <runtime/Environment.h>

/// The data stores.
class CDSBElementCollImpl final : public tStoreElementColl<CDSBElementImpl>
{
public:
    /// Throws `hv::orv::Exception` without the runtime.
    CDSBElementCollImpl();

    /// While the configuration cannot be read, the collection stays as it is.
    void Reload() override;

    IRuntimeEnvironment& GetEnvironment() const noexcept { return *m_environment; }
    StoreBrowserMode GetMode() const noexcept { return m_mode; }
    /// Takes effect at the next `Reload`.
    void SetMode(StoreBrowserMode mode) noexcept { m_mode = mode; }

private:
    ConfigurationNodes ReadNodes() override;

    ComPtr<IRuntimeEnvironment> m_environment;
    StoreBrowserMode m_mode = StoreBrowserMode::DataStores;
};
