/*
 * Answers the browser's questions about a store and loads configuration files, in two ways.
 * `ToSourceLyt` passes requests on to the cache provider that the store offers, and has a fallback
 * answer for a store without one; the store's name alone comes from the store itself.
 * `ToSourceDataCache` reads a file directly into a new data cache structure. Both rely on the same
 * schema check to tell a file of another schema from a bad one.
 */
#include "browser/model/Source.h"

#include "base/hv/orv/Exception.h"
#include "browser/model/BrowserStatus.h"

#include <datacache/BrowseSchema.h>
#include <storage/BrowseSchema.h>

ToSourceLyt::ToSourceLyt(IUnknown* store) noexcept : m_storeSource(Query<IRuntimeStoreSource>(store)), m_store(store) {}

// Asked anew for each request, and null when the store has no `IRuntimeStoreSource`, so callers
// must test the result.
IStoreCacheProvider* ToSourceLyt::Provider() const
{
    return m_storeSource ? m_storeSource->GetCacheProvider() : nullptr;
}

int ToSourceLyt::PrepareInstance(ToInstDa* instance)
{
    IStoreCacheProvider* provider = Provider();
    return provider ? provider->PrepareInstance(instance) : 0;
}

String ToSourceLyt::GetInstanceText(ToInstDa* instance) const
{
    IStoreCacheProvider* provider = Provider();
    return provider ? provider->GetInstanceText(instance, true) : String();
}

// Without a provider `*configuration` stays as it was; after a refused file it is null.
int ToSourceLyt::LoadConfiguration(ToStructureDa** configuration, const String& path)
{
    IStoreCacheProvider* provider = Provider();
    if (!provider)
        return eBrowserUnreadable;
    *configuration = provider->LoadConfiguration(path);
    if (*configuration)
        return eBrowserOk;

    // The provider gives no reason.
    const int schemaStatus = ToSourceDataCache::CheckSchema(path);
    // A file with the right schema that was refused all the same counts as bad.
    return schemaStatus != eBrowserOk ? schemaStatus : eBrowserBadConfigurationFile;
}

int ToSourceLyt::ReleaseConfiguration(ToStructureDa* configuration)
{
    IStoreCacheProvider* provider = Provider();
    if (!provider)
        return eBrowserUnreadable;
    provider->ReleaseConfiguration(configuration);
    return eBrowserOk;
}

ToStructureDa* ToSourceLyt::GetDataCache() const
{
    IStoreCacheProvider* provider = Provider();
    return provider ? provider->GetDataCache() : nullptr;
}

String ToSourceLyt::GetKind() const
{
    IStoreCacheProvider* provider = Provider();
    if (!provider)
        return {};
    const String type = provider->GetType();
    return type == L"AOP" || type == L"ATF" || type == L"MODEL" ? kSourceKindAsam : kSourceKindFiles;
}

bool ToSourceLyt::NeedsClientFiltering() const
{
    IStoreCacheProvider* provider = Provider();
    // Only "AOP" with version "3.2" answers false: "AOP" with "3.1" gives true, as does a missing
    // provider.
    return !provider || provider->GetType() != L"AOP" || provider->GetVersion() != L"3.2";
}

String ToSourceLyt::GetStoreName() const
{
    try
    {
        const ComPtr<IRuntimeStore> store = Query<IRuntimeStore>(m_store);
        return store ? store->GetName() : String();
    }
    catch (const hv::orv::Exception&)
    {
        return {};
    }
}

int ToSourceDataCache::CheckSchema(const String& path)
{
    String schema;
    if (ToStructureDa::GetSchema(path, schema) != DataCache::eOkDa)
        return eBrowserBadConfigurationFile;
    return schema == DataCache::kBrowseSchemaName ? eBrowserOk : eBrowserWrongSchema;
}

int ToSourceDataCache::LoadConfiguration(ComPtr<ToStructureDa>& configuration, const String& path)
{
    // Replaced before the checks, so after a failure the caller holds a new structure, neither
    // null nor the previous one, and must go by the status.
    configuration = MakeObject<ToStructureDa>();
    if (const int status = CheckSchema(path))
        return status;
    if (const int status = lyt::CreateConfiguration(configuration.get()))
        return status;
    return configuration->LoadData(path) == DataCache::eOkDa ? eBrowserOk : eBrowserBadConfigurationFile;
}
