#pragma once

#include "browser/model/BrowserStatus.h"
#include "browser/model/Source.h"
#include "browser/model/TypeCodes.h"

#include <datacache/Structure.h>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

struct InstanceListEntry
{
    ToInstDa* instance = nullptr;
    String name;
    String entityName;
};

/// What one read of a list gives.
struct InstancePage
{
    /// `eBrowserOk` exactly when there are entries.
    int status = eBrowserNoInstances;
    std::vector<InstanceListEntry> entries;
    /// The list may go on. The number of entries does not tell, because a filter may have dropped some.
    bool full = false;
    /// The start of the following page.
    int nextStart = 1;
};

struct EntityListEntry
{
    ToEntityDa* entity;
    String name;
};

struct AttributeListEntry
{
    String name;
    DataTypeCode type;
};

struct ReferenceAttribute
{
    String name;
    ToEntityDa* relatedEntity;
};

/// The filters of those entities that have one.
using EntityFilters = std::map<const ToEntityDa*, ToFilterDa>;

/// Null when the entity has none.
const ToFilterDa* FindFilter(const EntityFilters& filters, const ToEntityDa* entity) noexcept;

/// The browser's gateway to the data cache of one open store. While name conversion is on, the names that go in and
/// come out are display names. Entities and instances are the cache's, and last until the store is closed. A query on a
/// null entity or instance, or on one that is gone, gives the empty answer. Codes are `BrowserStatus` values.
class CDataBaseIF
{
public:
    /// The page size that reads a list to its end.
    static constexpr int kAllInstances = -1;

    CDataBaseIF() = default;
    CDataBaseIF(const CDataBaseIF&) = delete;
    CDataBaseIF& operator=(const CDataBaseIF&) = delete;

    // The store.

    /// Closes what was open. The answer is always 1: a failure shows as a null `GetDataCache`.
    int OpenStore(IUnknown* store);
    /// `OpenStore` of the runtime's open store with that number.
    int OpenInternalDatabase(long storeId);
    // These two answer 0 or the runtime's code, and leave the open store as it is when they fail.
    int OpenAtfFile(const String& path);
    /// The store at `location` must be of the type "AOP".
    int OpenAopServer(const String& location);
    void Close();
    /// False when the store could not be read again, and has stayed as it was; `GetRefreshError` then says why.
    bool Refresh();
    const String& GetRefreshError() const noexcept { return m_refreshError; }

    ToStructureDa* GetDataCache() const noexcept { return m_cache.get(); }
    ComPtr<IRuntimeStore> GetRefreshInterface() const;
    /// The runtime's object for an instance; null without a store.
    ComPtr<IUnknown> QueryStoreObject(ToInstDa* instance) const;
    int PrepareInstance(ToInstDa* instance) const;

    const String& GetDataStoreName() const noexcept { return m_dataStoreName; }
    void SetDataStoreName(const String& name) { m_dataStoreName = name; }
    /// `kSourceKindAsam` or `kSourceKindFiles`; empty without a store.
    String GetSourceKind() const;
    String GetSourceStoreName() const;
    bool IsCaseSensitive() const noexcept { return m_cache && m_cache->GetCaseSensitivity(); }

    /// Loads a browse configuration, through the store when one is open. It may outlive that store.
    [[nodiscard]] int LoadConfiguration(ComPtr<ToStructureDa>& configuration, const String& path);

    // Names and types.

    void SetNameConversion(bool convert) noexcept { m_convertNames = convert; }

    ToEntityDa* GetEntityByName(const String& name) const;
    ToEntityDa* GetEntityOfInstance(const ToInstDa* instance) const noexcept;
    String GetEntityName(const ToEntityDa* entity) const;
    String GetInstanceEntityName(const ToInstDa* instance) const;
    /// The name of the entity's base entity; "Entity" when it has none.
    String GetEntityNameOrDefault(const ToEntityDa* entity) const;
    [[nodiscard]] int ListEntities(std::vector<EntityListEntry>& entities) const;
    /// Depth first, each followed by its own.
    std::vector<ToEntityDa*> GetSubEntities(const ToEntityDa* entity) const;
    /// Whatever its filter says.
    bool EntityHasInstances(const ToEntityDa* entity) const noexcept;

    String GetStoreAttributeName(const ToEntityDa* entity, const String& displayName) const;
    /// `GetStoreAttributeName`, but empty for a null entity.
    String GetConvertedAttributeName(const ToEntityDa* entity, const String& displayName) const;
    String GetDisplayAttributeName(const ToEntityDa* entity, const String& storeName) const;
    [[nodiscard]] int ListAttributes(const ToEntityDa* entity, std::vector<AttributeListEntry>& attributes) const;
    [[nodiscard]] int GetEntityAttributes(const String& entityName, std::vector<AttributeListEntry>& attributes) const;
    bool AttributeExists(const ToEntityDa* entity, const String& name) const;
    DataTypeCode GetAttributeTypeCode(const ToEntityDa* entity, const String& name) const;
    /// The data cache's own type, which may have no `DataTypeCode`; `eNoTypeDa` when there is no such attribute.
    DataCache::cValTypDa GetAttributeValueType(const ToEntityDa* entity, const String& name) const;
    DataCache::cAggrTypDa GetAttributeAggregation(const ToEntityDa* entity, const String& name) const;

    /// A `DataTypeCode` or a `NodeKind`; 0 for an unknown name.
    static int GetTypeCode(const String& typeName);
    static String GetTypeName(int code);
    static std::span<const DataCache::cSelOpDa> GetOperatorCodes() noexcept;

    // Relations and instances. Lists are numbered from 1 and honour the entity filters.

    std::vector<ToEntityDa*> GetRelatedEntities(const ToEntityDa* entity, const String& relation) const;
    int CountRelatedEntities(const ToEntityDa* entity, const String& relation) const;
    /// Appends the references that point at one instance.
    int GetReferenceAttributes(const ToEntityDa* entity, std::vector<ReferenceAttribute>& references) const;
    /// The store's name of the relation that leads back from the related entity; empty when there is none.
    String GetBaseRelations(const ToEntityDa* entity, const String& relation) const;
    /// Null unless the attribute is a reference to one instance.
    ToInstDa* GetReferencedInstance(const ToInstDa* instance, const String& attribute) const;
    /// The "name" that the trees show: "NOVALUE" for a missing one.
    String GetInstanceName(const ToInstDa* instance) const;
    int CountValues(const ToInstDa* instance, const String& attribute) const;
    bool HasValues(const ToInstDa* instance, const String& attribute) const;

    // A page of which the filter leaves nothing is passed over, so an empty answer is the end of the list.
    InstancePage GetInstancesPaged(const ToEntityDa* entity, int start, int pageSize) const;
    InstancePage GetRelatedInstances(const ToInstDa* instance, const String& relation, int start, int pageSize) const;
    /// Drops the instances that fail their entity's filter.
    static void ApplyInstanceFilter(std::vector<ToInstDa*>& instances);
    /// The instance named by an entity's name, a blank and its "id", whatever the entity's filter says.
    ToInstDa* FindInstancesByValue(const String& key) const;

    // Value texts: "7", "NOVALUE", "(1 ,2 ,3, ...)". Whatever is missing gives the empty text.

    String FormatValueText(const ToInstDa* instance, const String& attribute, DataTypeCode type,
                           DataCache::cAggrTypDa aggregate, int maxValues) const;
    /// `texts` receives one for each instance, also when one of them is gone.
    int GetValueTexts(const String& attribute, std::span<ToInstDa* const> instances, std::vector<String>& texts) const;
    /// `texts` receives one for each attribute.
    int GetAttributeValueTexts(ToInstDa* instance, std::span<const String> attributes, std::vector<String>& texts,
                               bool prepare) const;

    // Filters.

    const String& GetFilterFileName() const noexcept { return m_filterFileName; }
    void SetFilterFileName(const String& path) { m_filterFileName = path; }
    EntityFilters CopyEntityFilters() const;
    /// Gives every entity its filter, or none.
    void SetEntityFilters(const EntityFilters& filters);
    void RemoveAllFilters() noexcept;
    /// A failure leaves the filters as they were.
    [[nodiscard]] int LoadSaveFilters(bool load);
    /// Why the filter file could not be read the last time: the reader's line, or the system's reason.
    const String& GetFilterFileError() const noexcept { return m_filterFileError; }

private:
    int OpenFile(const String& path, const wchar_t* requiredType);
    /// None without a store.
    std::span<ToEntityDa* const> Entities() const noexcept;
    String ConvertEntityName(const String& name, DataCache::cNameDirectionDa direction) const;
    String ConvertAttributeName(const ToEntityDa* entity, const String& name,
                                DataCache::cNameDirectionDa direction) const;
    const DataCache::AttributeDa* FindAttribute(const ToEntityDa* entity, const String& name) const;
    /// The attribute's index in the instance, or 0.
    int FindAttributeIndex(const ToInstDa* instance, const String& name) const;

    /// Gives up to `count` instances of a list, or all the rest when that is negative, from position `first`, from 0.
    using ListReader = std::function<std::vector<ToInstDa*>(int first, int count)>;

    InstancePage ReadPage(const ListReader& read, int start, int pageSize, bool filterHere) const;
    std::optional<InstancePage> ReadRelatedThroughFilter(const ToInstDa& instance, int relation, int start,
                                                         int pageSize) const;
    ToInstDa* FindInstanceByKey(ToEntityDa* entity, std::wstring_view idText) const;

    String m_dataStoreName;
    String m_filterFileName;
    String m_refreshError;
    String m_filterFileError;
    bool m_convertNames = false;
    bool m_clientFiltering = false;
    std::unique_ptr<ToSource> m_source;
    ComPtr<ToStructureDa> m_cache;
};
