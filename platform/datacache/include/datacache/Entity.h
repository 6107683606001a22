#pragma once

#include <datacache/Attribute.h>
#include <datacache/Filter.h>
#include <datacache/Instance.h>

#include <memory>
#include <optional>
#include <span>

namespace DataCache
{
struct EntityState;
}

/// A kind of instance: its attributes, its instances and its filter. It belongs to its structure and keeps its address
/// for as long as that lives; one that a refresh no longer finds is left without attributes and instances.
///
/// A sub-entity has the attributes of its base entity as well as its own. Its instances are not among the base's.
class DATACACHE_API ToEntityDa
{
public:
    using AttributeKey = DataCache::AttributeKeyDa;
    using Status = DataCache::cErrCodeDa;

    /// Entities are made by `ToStructureDa::CreateEntity`.
    ToEntityDa(ToStructureDa& structure, const String& name);
    ~ToEntityDa();

    ToStructureDa& GetDastru() const noexcept { return m_structure; }
    const String& GetName() const noexcept;
    /// What to call an instance that has no name.
    const String& GetDefaultInstanceName() const noexcept { return GetName(); }

    ToEntityDa* GetBaseEntity() const noexcept;
    /// The entities that derive directly from this one.
    std::span<ToEntityDa* const> ListSubEntities() const noexcept;
    /// True when this entity is `other` or derives from it.
    bool IsKindOf(const ToEntityDa* other) const noexcept;

    int CountAttributes() const noexcept;
    /// From 1; 0 when there is no such attribute.
    int GetAttributeIndex(std::wstring_view name) const noexcept;
    /// Null when there is no such attribute; the queries below then give the empty answer.
    const DataCache::AttributeDa* GetAttribute(AttributeKey attribute) const noexcept;
    bool DoesAttributeExist(AttributeKey attribute) const noexcept { return GetAttribute(attribute) != nullptr; }
    String GetAttributeName(AttributeKey attribute) const;
    DataCache::cValTypDa GetAttributeDataType(AttributeKey attribute) const noexcept;

    /// The entities that a reference attribute may point at.
    std::vector<ToEntityDa*> GetAttRefSelects(AttributeKey attribute) const;
    int CountAttRefSelects(AttributeKey attribute) const noexcept;
    /// The first of them.
    ToEntityDa* GetAttRef(AttributeKey attribute) const noexcept;
    /// The name of the related entity's attribute that leads back; empty when there is none.
    String GetBaseAttrOfInverse(AttributeKey attribute) const;

    /// Adds an attribute to this entity and its sub-entities: `AddAttribute({L"name", eStringDa})`.
    [[nodiscard]] Status AddAttribute(const DataCache::AttributeDa& attribute);
    /// Pairs a reference of this entity with one of its single target that points back here, before either holds a
    /// value. From then on a change of one side also changes the other.
    [[nodiscard]] Status SetInverse(std::wstring_view name, std::wstring_view inverseName);

    // All instances, whatever the filter says.
    int CountInstances() const noexcept;
    /// Good until an instance is made or deleted, or the structure is refreshed.
    std::span<ToInstDa* const> ListInstances() const noexcept;
    /// From 1; null beyond the last.
    ToInstDa* GetInstance(int number) const noexcept;
    ToInstDa* FindInstance(std::int64_t id) const noexcept;

    /// Up to `count` (negative: all) of the instances that pass the filter, from position `first` on, counted from 0.
    /// Without a filter a page costs the page; with one, reading page after page tests each instance once.
    std::vector<ToInstDa*> GetInstances(int first, int count) const;

    /// A new last instance, with an id that the entity has never used.
    ToInstDa* CreateInstance();
    /// Null when the id is taken, or does not fit the attribute "id".
    ToInstDa* CreateInstance(std::int64_t id);

    /// Null when the entity has no filter.
    const ToFilterDa* GetFilter() const noexcept;
    std::optional<ToFilterDa> GetFilterCopy() const;
    /// Keeps a copy. A filter that fails `Validate` is refused and the old one stays; an empty one removes it.
    [[nodiscard]] Status SetFilter(const ToFilterDa& filter);
    void RemoveFilter() noexcept;

    /// For the library itself; the type is not public.
    DataCache::EntityState& State() const noexcept { return *m_state; }

private:
    ToStructureDa& m_structure;
    std::unique_ptr<DataCache::EntityState> m_state;
};
