#include "stores/datastores/DSBElementCollImpl.h"

#include "base/hv/orv/Exception.h"
#include "base/hv/qar/SortKey.h"
#include "module/environment/Runtime.h"

#include <map>

CDSBElementCollImpl::CDSBElementCollImpl() : m_environment(hv::orv::GetEnvironment(hv::orv::eEnvironmentStandard)) {}

void CDSBElementCollImpl::Reload()
{
    try
    {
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
    configuration->Refresh();
    return ListNodes(*configuration, m_mode == StoreBrowserMode::DataStores
                                         ? L"/#store_type(name<>'IndexService').storedefinitions"
                                         : L"/#store_type(name='IndexService').storedefinitions");
}

std::vector<ComPtr<CDSBElementImpl>> CDSBElementCollImpl::GetSortedByType()
{
    using hv::qar::NoCaseSortKey;
    std::multimap<std::pair<std::string, std::string>, ComPtr<CDSBElementImpl>> ordered;
    for (const ComPtr<CDSBElementImpl>& store : GetAll())
        ordered.emplace(std::pair(NoCaseSortKey(store->GetType()), NoCaseSortKey(store->GetName())), store);

    std::vector<ComPtr<CDSBElementImpl>> stores;
    for (const auto& [key, store] : ordered)
        stores.push_back(store);
    return stores;
}
