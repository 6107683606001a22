/*
 * Opens or builds runtime stores for tests and reaches through them to the cache and the instances
 * below. Each store comes from an environment made for that one call, and the lookups start from
 * the store and query it for its source interface.
 */
#include "support/Stores.h"

#include "base/hv/qar/osdep/SharedLibrary.h"
#include "main/Paths.h"

#include <runtime/Configuration.h>
#include <runtime/EntryPoints.h>

#include <stdexcept>

ComPtr<IRuntimeEnvironment> TestEnvironment()
{
    const hv::qar::osdep::SharedLibrary library(BinPath(L"orvcore.dll"));
    const auto getEnvironment = reinterpret_cast<hv::orv::GetEnvironmentEntry>(library.GetSymbol("orvGetEnvironment"));
    int error = 0;
    return Adopt(getEnvironment(hv::orv::eEnvironmentStandard, nullptr, hv::orv::kRuntimeVersion, &error));
}

ComPtr<IRuntimeStore> OpenStoreFile(const String& path)
{
    return TestEnvironment()->OpenStore(path);
}

ComPtr<IRuntimeStore> OpenSampleStore()
{
    return OpenStoreFile(SourcePath(L"examples\\data\\sample.store"));
}

ComPtr<IRuntimeStore> MakeStore(const ComPtr<ToStructureDa>& structure)
{
    return TestEnvironment()->CreateStore(structure.get());
}

// The result is a plain reference that keeps nothing alive, so the caller must hold `store` while
// using it.
ToStructureDa& DataCacheOf(const ComPtr<IRuntimeStore>& store)
{
    return *Query<IRuntimeStoreSource>(store)->GetCacheProvider()->GetDataCache();
}

ComPtr<IDataCacheInstance> InstanceObject(const ComPtr<IRuntimeStore>& store, std::wstring_view entity, std::int64_t id)
{
    const ToEntityDa* found = DataCacheOf(store).GetEntityByName(entity);
    // An unknown entity ends as a null instance too, so both cases give the same exception.
    ToInstDa* instance = found ? found->FindInstance(id) : nullptr;
    if (!instance)
        throw std::runtime_error("the store has no such instance");
    return Query<IDataCacheInstance>(Query<IRuntimeStoreSource>(store)->GetRepresentingObject(instance));
}

std::wstring NamesIn(IRuntimeContainer* container)
{
    if (!container)
        return L"(none)";

    // An empty container gives an empty text, which stays distinct from the "(none)" of a null
    // one.
    std::wstring names;
    for (long index = 0; index < container->Count(); ++index)
        names.append(index == 0 ? L"" : L",")
            .append(Query<IConfigurationNode>(container->Item(index))->GetText(L"name"));
    return names;
}
