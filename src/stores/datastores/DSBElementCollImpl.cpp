/*
 * Supplies the base collection with the store definitions of the standard environment. The mode
 * selects between two paths, one for the store type "IndexService" and one for the others.
 */
#include "stores/datastores/DSBElementCollImpl.h"

#include "base/hv/orv/Exception.h"
#include "module/environment/Runtime.h"

CDSBElementCollImpl::CDSBElementCollImpl() : m_environment(hv::orv::GetEnvironment(hv::orv::eEnvironmentStandard)) {}

void CDSBElementCollImpl::Reload()
{
    try
    {
        // Only `hv::orv::Exception` is swallowed; an exception of another type still reaches the
        // caller.
        tStoreElementColl::Reload();
    }
    catch (const hv::orv::Exception&)
    {
        // The browser's members have no result for this.
    }
}

ConfigurationNodes CDSBElementCollImpl::ReadNodes()
{
    const ComPtr<IConfiguration> configuration = m_environment->GetConfiguration(kDataStoreConfiguration);
    // Refreshed first, so that the nodes are not listed from an older state.
    configuration->Refresh();
    return ListNodes(*configuration, m_mode == StoreBrowserMode::DataStores
                                         ? L"/#store_type(name<>'IndexService').storedefinitions"
                                         : L"/#store_type(name='IndexService').storedefinitions");
}
