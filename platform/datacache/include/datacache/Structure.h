#pragma once

#include "base/com/ComPtr.h"
#include "base/datacache/ToConvertDa.h"

#include <datacache/Entity.h>
#include <datacache/NameMap.h>

#include <memory>
#include <span>

namespace DataCache
{

struct StructureState;

enum cCapabilityDa : int
{
    eFilterCapabilityDa = 5, ///< `ToEntityDa::GetInstances` applies the entity's filter.
};

/// Speaks for the store behind a structure. A structure without a plug-in has every capability.
class IPluginDa
{
public:
    virtual ~IPluginDa() = default;
    virtual bool HasCapability(cCapabilityDa capability) const = 0;
};

} // namespace DataCache

/// A data cache: entities with their instances, built in memory or loaded from a file (see docs/file-formats.md).
/// Make one with `MakeObject<ToStructureDa>()`. It and everything in it belong to one thread at a time.
class DATACACHE_API ToStructureDa
{
public:
    using Status = DataCache::cErrCodeDa;

    ToStructureDa();
    ToStructureDa(const ToStructureDa&) = delete;
    ToStructureDa& operator=(const ToStructureDa&) = delete;

    unsigned long AddRef() const noexcept;
    unsigned long Release() const noexcept;

    const String& GetSchemaName() const noexcept;
    void SetSchemaName(const String& name);
    /// Named texts that describe the store as a whole, such as its "type"; empty when not set.
    String GetProperty(std::wstring_view name) const;
    void SetProperty(const String& name, const String& value);

    /// Whether names of entities and attributes are compared with case; at first they are not.
    bool GetCaseSensitivity() const noexcept;
    void SetCaseSensitivity(bool caseSensitive) noexcept;
    bool AreStringsEqual(std::wstring_view left, std::wstring_view right) const noexcept;

    const DataCache::ToConvertDa& GetConverter() const noexcept;
    /// The format with which values of a type are read as text.
    String GetFormatString(DataCache::cValTypDa type) const;
    Status SetFormatString(DataCache::cValTypDa type, const String& format);
    DataCache::ToNameMapDa GetNameMap() const noexcept { return DataCache::ToNameMapDa(*this); }

    const DataCache::IPluginDa* GetPluginInterface() const noexcept;
    void SetPluginInterface(std::unique_ptr<DataCache::IPluginDa> plugin) noexcept;

    /// In the order of their making; good until an entity is made or the structure is refreshed.
    std::span<ToEntityDa* const> ListEntities() const noexcept;
    int CountEntities() const noexcept { return static_cast<int>(ListEntities().size()); }
    ToEntityDa* GetEntityByName(std::wstring_view name) const noexcept;
    /// Null when the name is empty or taken, or the base belongs to another structure.
    ToEntityDa* CreateEntity(const String& name, ToEntityDa* base = nullptr);

    /// Deletes instances and every reference to them. One call for many is linear; a call for each need not be.
    void DeleteInstances(std::span<ToInstDa* const> instances);
    void DeleteInstance(ToInstDa* instance) { DeleteInstances({&instance, 1}); }

    /// Changes whenever an entity, an attribute, an instance or a value does.
    std::uint64_t GetRevision() const noexcept;

    // Loading replaces the contents as a refresh does. When it fails, nothing has changed; a file that does not fit
    // into memory is `eNoMemoryDa`.

    /// The name of the schema that a file declares.
    [[nodiscard]] static Status GetSchema(const String& path, String& schemaName);
    /// Takes the entities that a file declares, without instances.
    [[nodiscard]] Status LoadMetaData(const String& path);
    /// Takes everything in a file. One that declares no entities is read against the entities already there.
    [[nodiscard]] Status LoadData(const String& path);
    /// `LoadData` from a text in place of a file.
    [[nodiscard]] Status LoadText(std::wstring_view text);
    /// Loads the file again if its contents have changed; does nothing for a structure without a file. Entities keep
    /// their identity by name, instances by id, and filters stay unless they no longer fit.
    [[nodiscard]] Status Refresh();
    /// The file last loaded; empty when there is none.
    const String& GetFileName() const noexcept;
    /// Why the last load failed, for a person to read: "line 12: unknown entity 'Tset'".
    const String& GetLoadError() const noexcept;

    /// Gives every entity the filter that the file has for it, or none. When it fails, nothing has changed.
    [[nodiscard]] Status LoadFilters(const String& path);
    [[nodiscard]] Status SaveFilters(const String& path) const;

    /// For the library itself; the type is not public.
    DataCache::StructureState& State() const noexcept { return *m_state; }

private:
    ~ToStructureDa();

    std::unique_ptr<DataCache::StructureState> m_state;
};
