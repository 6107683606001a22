#include "store/Store.h"

#include "base/Guard.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/qar/osdep/FileSystem.h"
#include "base/hv/qar/osdep/Path.h"
#include "channels/ElementCollection.h"
#include "channels/Root.h"
#include "store/Instance.h"
#include "store/ObjectModel.h"
#include "store/Values.h"

#include <datacache/BrowseSchema.h>
#include <storage/BrowseSchema.h>

#include <algorithm>
#include <list>

using namespace hv::orv;
using DataCache::eOkDa;

namespace orvcore
{

namespace
{

constexpr wchar_t kMemoryLocation[] = L"memory:";

/// The first on each file is the one that keys lead to.
std::list<Store*> g_openStores;
long g_lastDataSource = 0;

/// A store that does not fit into memory is no invalid store: the host is told what the table of statuses says.
[[noreturn]] void ThrowLoadFailure(DataCache::cErrCodeDa status, const ToStructureDa& structure, const String& path)
{
    if (status == DataCache::eNoMemoryDa)
        throw Exception(L"out of memory", eStatusOutOfMemory);
    ThrowException(path + L": " + structure.GetLoadError(), eStatusInvalidStore);
}

} // namespace

ComPtr<Store> Store::Open(const String& path, String* reason)
{
    const auto structure = MakeObject<ToStructureDa>();
    const DataCache::cErrCodeDa status = structure->LoadData(path);
    if (status == eOkDa)
        return MakeObject<Store>(structure);
    if (reason)
        *reason = structure->GetLoadError();
    ThrowLoadFailure(status, *structure, path);
}

ComPtr<Store> Store::FindByDataSource(long dataSource)
{
    const auto found = std::ranges::find(g_openStores, dataSource, &Store::m_dataSource);
    return found != g_openStores.end() ? *found : nullptr;
}

ComPtr<Store> Store::FindByLocation(const String& location)
{
    if (const auto found = std::ranges::find(g_openStores, location, &Store::GetLocation); found != g_openStores.end())
        return *found;
    if (location.view().starts_with(kMemoryLocation))
        ThrowException(L"the store in memory is not open in this process", eStatusInvalidStore);
    return Open(location);
}

Store::Store(ComPtr<ToStructureDa> structure)
    : m_structure(std::move(structure)), m_channels(*m_structure), m_dataSource(++g_lastDataSource)
{
    const String location = GetLocation();
    for (const Store* other : g_openStores)
        if (other->GetLocation() == location)
            m_openingNumber = std::max(m_openingNumber, other->m_openingNumber + 1);
    g_openStores.push_back(this);
}

Store::~Store()
{
    g_openStores.remove(this);
}

String Store::GetLocation() const
{
    const String& path = m_structure->GetFileName();
    return path.empty() ? kMemoryLocation + FormatString(L"%lu.%ld", GetCurrentProcessId(), m_dataSource) : path;
}

String Store::PublishLocation()
{
    g_openStores.splice(g_openStores.begin(), g_openStores, std::ranges::find(g_openStores, this));
    return GetLocation();
}

String Store::GetProperty(const wchar_t* name, const String& fallback) const
{
    const String value = m_structure->GetProperty(name);
    return value.empty() ? fallback : value;
}

String Store::GetName()
{
    const String fileName = GetFileName();
    return GetProperty(L"name", fileName.Mid(0, fileName.rfind(L'.')));
}

String Store::GetType()
{
    return GetProperty(L"type", L"MODEL");
}

String Store::GetVersion()
{
    return GetProperty(L"version", L"1.0");
}

String Store::GetFileName()
{
    return hv::qar::osdep::GetFileName(GetPath());
}

void Store::Refresh()
{
    if (const DataCache::cErrCodeDa status = m_structure->Refresh(); status != eOkDa)
        ThrowLoadFailure(status, *m_structure, GetPath());
}

ComPtr<IObjectModel> Store::GetModel()
{
    return CreateObjectModel(*this);
}

long Store::NumberInstance(ToInstDa& instance)
{
    if (const auto found = m_numbers.find(&instance); found != m_numbers.end())
        return found->second;
    m_numbered.push_back(&instance);
    return m_numbers[&instance] = static_cast<long>(m_numbered.size());
}

ComPtr<IDataCacheInstance> Store::FindInstance(long id)
{
    if (id < 1 || id > static_cast<long>(m_numbered.size()) || !m_numbered[id - 1]->IsValid())
        return nullptr;
    return Instance::For(*this, *m_numbered[id - 1]);
}

ComPtr<IUnknown> Store::GetRepresentingObject(ToInstDa* instance)
{
    if (!instance)
        return nullptr;
    if (&instance->GetDastru() != m_structure.get())
        ThrowException(L"the instance belongs to another store", eStatusInvalidArgument);
    return ComPtr<IDataCacheInstance>(Instance::For(*this, *instance));
}

HRESULT Store::GetPluginName(String& name) noexcept
{
    return GuardHResult([&] { name = GetType(); });
}

HRESULT Store::GetChildren(IORVElementsImpl** children) noexcept
{
    return ReturnObject(children, [&] {
        return MakeObject<ElementCollection>(
            ElementCollection::Elements{MakeObject<Root>(*this, m_channels.FindRoot())});
    });
}

ToStructureDa* Store::LoadConfiguration(const String& path)
{
    auto configuration = MakeObject<ToStructureDa>();
    String schema;
    const bool loaded = ToStructureDa::GetSchema(path, schema) == eOkDa && schema == DataCache::kBrowseSchemaName &&
                        lyt::CreateConfiguration(configuration.get()) == 0 && configuration->LoadData(path) == eOkDa;
    return loaded ? configuration.detach() : nullptr;
}

void Store::ReleaseConfiguration(ToStructureDa* configuration)
{
    Adopt(configuration).reset();
}

int Store::PrepareInstance(ToInstDa* instance)
{
    // The whole store is in memory, so an instance is ready as long as it exists.
    return instance && instance->IsValid() ? eOkDa : DataCache::eNoDataDa;
}

String Store::GetInstanceText(ToInstDa* instance, bool describeUnnamed)
{
    if (!instance || !instance->IsValid())
        return {};
    const String name = ReadText(*instance, L"name");
    return name.empty() && describeUnnamed ? instance->GetKeyText() : name;
}

} // namespace orvcore
