/*
 * Passes requests for stores, containers and the configuration on to the classes that serve them,
 * and keeps nothing between calls.
 */
#include "Environment.h"

#include "base/hv/orv/Exception.h"
#include "configuration/Configuration.h"
#include "store/InstanceList.h"
#include "store/Store.h"

using namespace hv::orv;

namespace orvcore
{

ComPtr<IRuntimeStore> Environment::OpenStore(const String& path)
{
    return Store::Open(path);
}

ComPtr<IRuntimeStore> Environment::CreateStore(ToStructureDa* structure)
{
    // Refused before a `Store` is made, so the caller gets an invalid-argument status.
    if (!structure)
        ThrowException(L"a store needs a structure", eStatusInvalidArgument);
    return MakeObject<Store>(structure);
}

ComPtr<IRuntimeContainer> Environment::CreateContainer(const String& key)
{
    const auto container = MakeObject<InstanceList>();
    // The list starts with this one key, passed as a view of length 1 over the parameter.
    container->AddKeys({&key, 1});
    return container;
}

ComPtr<IConfiguration> Environment::GetConfiguration(const String& name, int flags)
{
    // Both must match: the right name with flags other than 0 is refused too.
    if (name != kDataStoreConfiguration || flags != 0)
        ThrowException(L"there is no configuration " + name, eStatusInvalidArgument);
    return OpenConfiguration();
}

ComPtr<IRuntimeStore> Environment::FindStore(long dataSource)
{
    return Store::FindByDataSource(dataSource);
}

} // namespace orvcore
