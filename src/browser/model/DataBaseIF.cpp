/*
 * Opens, refreshes and closes the one store behind the browser, and keeps the filters of its
 * entities. Every way of opening ends in `OpenStore`, which replaces the source and takes the
 * cache, the filtering flag and the shown name from it. A source may exist without a cache, so
 * methods test the one they need. Exceptions of the runtime are caught here and become status
 * codes, an empty store or the refresh error text.
 */
#include "browser/model/DataBaseIF.h"

#include "base/hv/orv/Exception.h"
#include "browser/model/EntityFilterGuard.h"
#include "module/environment/Runtime.h"
#include "resources/browser/Ids.h"

#include <runtime/Environment.h>
#include <winkit/Resources.h>

using namespace DataCache;

namespace
{

/// What opening a store object answers, whether it succeeded or not.
constexpr int kStoreTaken = 1;

ComPtr<IRuntimeEnvironment> StandardEnvironment()
{
    return hv::orv::GetEnvironment(hv::orv::eEnvironmentStandard);
}

} // namespace

int CDataBaseIF::OpenStore(IUnknown* store)
{
    // Made first, because the old source may hold the only reference to the same store.
    auto source = std::make_unique<ToSourceLyt>(store);
    // Must precede the move, because closing resets `m_source` and would discard the new one.
    Close();
    m_source = std::move(source);
    m_cache = m_source->GetDataCache();
    m_clientFiltering = m_source->NeedsClientFiltering();
    m_dataStoreName = m_cache ? L"Internal Database" : LoadText(IDS_BROWSER_NO_STORE);
    return kStoreTaken;
}

int CDataBaseIF::OpenInternalDatabase(long storeId)
{
    try
    {
        // The temporary pointer lives until `OpenStore` returns, so the raw pointer stays valid
        // during the call.
        return OpenStore(StandardEnvironment()->FindStore(storeId).get());
    }
    catch (const hv::orv::Exception&)
    {
        // Unlike a failed `OpenFile`, a failed lookup closes the store that was open.
        return OpenStore(nullptr);
    }
}

int CDataBaseIF::OpenAtfFile(const String& path)
{
    return OpenFile(path, nullptr);
}

int CDataBaseIF::OpenAopServer(const String& location)
{
    return OpenFile(location, L"AOP");
}

int CDataBaseIF::OpenFile(const String& path, const wchar_t* requiredType)
{
    try
    {
        const ComPtr<IRuntimeStore> store = StandardEnvironment()->OpenStore(path);
        // Tested before `OpenStore`, so a store of the wrong type leaves the open one untouched.
        if (requiredType && store->GetType() != requiredType)
            return hv::orv::eStatusInvalidStore;
        OpenStore(store.get());
        // Replaces the general name that `OpenStore` has just set.
        m_dataStoreName = GetSourceStoreName();
        return eBrowserOk;
    }
    catch (const hv::orv::Exception& error)
    {
        return error.GetCode();
    }
}

void CDataBaseIF::Close()
{
    m_source.reset();
    // Without a cache the name and the conversion setting stay. So conversion switched on before
    // the first store survives its opening, while replacing an open store switches it off.
    if (!m_cache)
        return;
    m_cache.reset();
    m_convertNames = false;
    m_dataStoreName = L"";
}

bool CDataBaseIF::Refresh()
{
    m_refreshError = String();
    if (!m_cache)
        return true;
    // A source that offers a runtime store is refreshed through it; otherwise the cache reloads
    // itself.
    const ComPtr<IRuntimeStore> store = GetRefreshInterface();
    if (!store)
    {
        if (m_cache->Refresh() == eOkDa)
            return true;
        m_refreshError = m_cache->GetLoadError();
        return false;
    }
    try
    {
        store->Refresh();
        return true;
    }
    catch (const hv::orv::Exception& error)
    {
        // The cache's reader names the line; the store's message only wraps that in where it was thrown.
        m_refreshError = m_cache->GetLoadError().empty() ? error.GetText() : m_cache->GetLoadError();
        return false;
    }
}

ComPtr<IRuntimeStore> CDataBaseIF::GetRefreshInterface() const
{
    return m_source ? Query<IRuntimeStore>(m_source->GetStoreInterface()) : nullptr;
}

ComPtr<IUnknown> CDataBaseIF::QueryStoreObject(ToInstDa* instance) const
{
    const ComPtr<IRuntimeStoreSource> store = m_source ? m_source->GetStoreInterface() : nullptr;
    return store ? store->GetRepresentingObject(instance) : nullptr;
}

int CDataBaseIF::PrepareInstance(ToInstDa* instance) const
{
    return m_source ? m_source->PrepareInstance(instance) : 0;
}

String CDataBaseIF::GetSourceKind() const
{
    return m_source ? m_source->GetKind() : String();
}

String CDataBaseIF::GetSourceStoreName() const
{
    return m_source ? m_source->GetStoreName() : String();
}

int CDataBaseIF::LoadConfiguration(ComPtr<ToStructureDa>& configuration, const String& path)
{
    // A store that could not be opened has no say in it.
    if (!m_cache)
        return ToSourceDataCache::LoadConfiguration(configuration, path);

    ToStructureDa* loaded = nullptr;
    // `m_source` needs no test: a cache is only ever set together with its source. On failure
    // `configuration` keeps its old value.
    if (const int status = m_source->LoadConfiguration(&loaded, path))
        return status;

    // Handed back at once, while the source that gave it is sure to be there; our own reference keeps it alive.
    configuration = loaded;
    return m_source->ReleaseConfiguration(loaded);
}

EntityFilters CDataBaseIF::CopyEntityFilters() const
{
    // Filters are copied, but the keys are the cache's own entities, so the map fits only while
    // this store is open.
    EntityFilters filters;
    for (const ToEntityDa* entity : Entities())
    {
        if (const ToFilterDa* filter = entity->GetFilter())
            filters.emplace(entity, *filter);
    }
    return filters;
}

void CDataBaseIF::SetEntityFilters(const EntityFilters& filters)
{
    // Walks the entities, not the map: an entity missing from the map loses its filter, and keys
    // of other stores are ignored.
    for (ToEntityDa* entity : Entities())
        ReplaceFilter(*entity, FindFilter(filters, entity));
}

void CDataBaseIF::RemoveAllFilters() noexcept
{
    for (ToEntityDa* entity : Entities())
        entity->RemoveFilter();
}

int CDataBaseIF::LoadSaveFilters(bool load)
{
    if (m_filterFileName.empty())
        return eBrowserNoFilterFile;
    if (!m_cache)
        return eBrowserFilterFileFailed;
    const cErrCodeDa status = load ? m_cache->LoadFilters(m_filterFileName) : m_cache->SaveFilters(m_filterFileName);
    // Other reads of the cache replace its explanation.
    if (load)
        m_filterFileError = status == eOkDa ? String() : m_cache->GetLoadError();
    return status == eOkDa ? eBrowserOk : eBrowserFilterFileFailed;
}

// The result points into the map and is valid only as long as that entry.
const ToFilterDa* FindFilter(const EntityFilters& filters, const ToEntityDa* entity) noexcept
{
    const auto found = filters.find(entity);
    return found != filters.end() ? &found->second : nullptr;
}
