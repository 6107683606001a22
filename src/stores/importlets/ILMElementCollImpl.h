#pragma once

#include "stores/importlets/ILMElementImpl.h"
#include "stores/list/StoreElementColl.h"

/// The Importlets: every store type that is not one of the system's own.
class CILMElementCollImpl final : public tStoreElementColl<CILMElementImpl>
{
private:
    static bool IsSystem(const ComPtr<IConfigurationNode>& storeType) { return storeType->GetBool(L"system"); }

    ConfigurationNodes ReadNodes() override
    {
        const ComPtr<IConfiguration> configuration = OpenDataStoreConfiguration();
        configuration->Refresh();
        ConfigurationNodes storeTypes = ListNodes(*configuration, L"/#data_store_manager.storetypes");
        std::erase_if(storeTypes, IsSystem);
        return storeTypes;
    }
};
