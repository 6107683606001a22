#pragma once

// What the public classes hold.

#include "FilteredInstances.h"
#include "InstanceTable.h"
#include "NameIndex.h"

#include <datacache/Structure.h>

#include <atomic>
#include <string>

namespace DataCache
{

/// The attributes of a single instance; each keeps its values in row 0.
struct OwnSlots
{
    PooledVector<Slot> slots;
    NameIndex names;
};

struct EntityState : Pooled
{
    EntityState(ToEntityDa& entity, const String& entityName) : name(entityName), instances(entity) {}

    String name;
    /// The place in the structure, from 1; 0 for an entity that is gone.
    int number = 0;
    ToEntityDa* base = nullptr;
    PooledVector<ToEntityDa*> subEntities;
    PooledVector<Slot> slots;
    NameIndex slotNames;
    PooledMap<Row, OwnSlots> ownSlots;
    InstanceTable instances;
    std::unique_ptr<FilteredInstances> filtered;
};

struct StructureState
{
    struct Property
    {
        String name;
        String value;
    };

    /// Takes a revision that no structure has had, so that a revision alone identifies a state.
    void Touch() noexcept;
    /// Null when there is no property of that name.
    Property* FindProperty(std::wstring_view name) noexcept;

    std::atomic<unsigned long> references = 1;
    std::uint64_t revision = 0;

    String schemaName;
    std::vector<Property> properties;
    NameIndex propertyNames;
    bool caseSensitive = false;
    ToConvertDa converter;
    std::unique_ptr<IPluginDa> plugin;

    /// Every entity there has been; `entities` lists those that exist.
    std::vector<std::unique_ptr<ToEntityDa>> entityObjects;
    std::vector<ToEntityDa*> entities;
    NameIndex entityNames;
    bool hasUnsweptReferences = false;

    String fileName;
    /// Of the file's contents when it was last read.
    std::uint64_t fileDigest = 0;
    String loadError;
};

/// True for the attribute that shows the ids of an entity's instances.
bool IsIdAttribute(const AttributeDa& attribute) noexcept;
/// An entity and all that derive from it, each before its sub-entities.
std::vector<ToEntityDa*> FamilyOf(ToEntityDa& entity);
/// `eOkDa` when the definition, apart from its name being free, is one that `structure` can hold.
cErrCodeDa CheckDefinition(const AttributeDa& attribute, const ToStructureDa& structure);

Cell FindCell(const ToInstDa& instance, AttributeKeyDa attribute) noexcept;
Cell FindCell(const ToInstDa& instance, const AttributeDa& attribute) noexcept;

/// Gives `structure` the contents of `fresh`, which is left empty. Entities of the same name and their instances of
/// the same id keep their objects.
void TakeContents(ToStructureDa& structure, ToStructureDa& fresh);

} // namespace DataCache
