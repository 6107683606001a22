// Loading reads a file into a structure of its own, so that a bad file changes nothing. Here that structure's contents
// move into the one that callers hold pointers into.

#include "State.h"

#include <algorithm>

namespace DataCache
{
namespace
{

/// For each fresh entity, the one that stands for it.
using EntityMap = std::unordered_map<const ToEntityDa*, ToEntityDa*>;

// Looks up by the old names and the old entity list, so it must run before `TakeContents` clears
// them. An entity without a namesake gets a new object in `entityObjects`.
EntityMap MatchEntities(ToStructureDa& structure, const ToStructureDa& fresh)
{
    std::vector<std::unique_ptr<ToEntityDa>>& objects = structure.State().entityObjects;

    // The entities that exist come first, so that they win over namesakes that are gone.
    std::vector<ToEntityDa*> candidates = structure.State().entities;
    for (const auto& object : objects)
        candidates.push_back(object.get());

    const auto nameOf = [&](std::size_t position) -> std::wstring_view { return candidates[position]->GetName(); };
    NameIndex names;

    // Null maps to null, so that `MoveEntity` can map the base of an entity that has none.
    EntityMap map{{nullptr, nullptr}};
    for (const ToEntityDa* entity : fresh.ListEntities())
    {
        const auto namesake = names.Find(entity->GetName(), candidates.size(), fresh.GetCaseSensitivity(), nameOf);
        map[entity] = namesake ? candidates[*namesake]
                               : objects.emplace_back(std::make_unique<ToEntityDa>(structure, entity->GetName())).get();
    }
    return map;
}

// Leaves the entity as one that is gone; `MoveEntity` fills it again if the fresh contents have
// it. Instances are retired and not destroyed, so that their objects can return under the same
// ids.
void Empty(EntityState& entity) noexcept
{
    entity.number = 0;
    entity.base = nullptr;
    entity.subEntities.clear();
    entity.slots.clear();
    entity.slotNames.Forget();
    entity.ownSlots.clear();
    entity.instances.RetireAll();
}

// Expects an emptied target, since sub-entities are appended.
void MoveEntity(ToEntityDa& fresh, const EntityMap& map)
{
    EntityState& from = fresh.State();
    EntityState& to = map.at(&fresh)->State();
    const auto mapped = [&](const ToEntityDa* entity) { return map.at(entity); };

    to.name = from.name;
    to.number = from.number;
    to.base = mapped(from.base);
    std::ranges::transform(from.subEntities, std::back_inserter(to.subEntities), mapped);
    // The slots are moved with their rows as they are, so the instances must take over the same
    // rows, or values would show up at the wrong instance.
    to.instances.Mirror(from.instances);
    to.ownSlots = std::move(from.ownSlots);
    to.slots = std::move(from.slots);
    to.slotNames.Forget();

    for (const Slot& slot : to.slots)
    {
        // Sub-entities share the definition; its owner adapts it.
        AttributeDa& attribute = *slot.attribute;
        // Adapting a shared definition twice would fail: after the first time its targets are no
        // longer keys of the map, and `at` would throw.
        if (attribute.owner != &fresh)
            continue;
        attribute.owner = mapped(&fresh);
        std::ranges::transform(attribute.targets, attribute.targets.begin(), mapped);
    }
}

// The moved cells still point at instances of the fresh structure. Each is replaced by the one
// with the same id in the mapped entity, so all entities must have been moved before.
void RedirectReferences(const ToEntityDa& entity, const EntityMap& map)
{
    std::vector<ToInstDa*> targets;
    for (const Slot& slot : entity.State().slots)
    {
        if (slot.attribute->type != eInstDa)
            continue;
        for (const ToInstDa* instance : entity.ListInstances())
        {
            const Cell cell(slot, InstanceTable::RowOf(*instance));
            targets.clear();
            for (const ToInstDa* fresh : cell.References())
                targets.push_back(map.at(fresh->GetMyEntity())->FindInstance(fresh->GetId()));
            // The new targets are gathered first, because this replaces the list that the loop
            // above reads.
            cell.Assign(targets);
        }
    }
}

// The plugin and the file name are not taken over; they stay with the structure.
void TakeSettings(StructureState& to, StructureState& from)
{
    to.schemaName = from.schemaName;
    to.properties = std::move(from.properties);
    to.propertyNames.Forget();
    to.caseSensitive = from.caseSensitive;
    for (int code = eByteDa; code <= eU64Da; ++code)
    {
        const auto type = static_cast<cValTypDa>(code);
        to.converter.SetFormat(from.converter.GetFormat(type), type);
    }
}

} // namespace

void TakeContents(ToStructureDa& structure, ToStructureDa& fresh)
{
    StructureState& state = structure.State();
    const EntityMap map = MatchEntities(structure, fresh);
    state.Touch();
    TakeSettings(state, fresh.State());

    // All are emptied before any is filled, so entities missing from the fresh contents end up
    // gone, with number 0.
    for (const ToEntityDa* entity : state.entities)
        Empty(entity->State());
    state.entities.clear();
    state.entityNames.Forget();
    for (ToEntityDa* entity : fresh.ListEntities())
    {
        MoveEntity(*entity, map);
        state.entities.push_back(map.at(entity));
    }
    for (const ToEntityDa* entity : state.entities)
        RedirectReferences(*entity, map);

    for (const auto& entity : state.entityObjects)
    {
        // Filters survive `Empty`, but may use attributes that have changed. They are checked
        // last, when the new slots are in place, and also on entities that are gone.
        if (entity->GetFilter() && entity->GetFilter()->Validate(*entity) != eOkDa)
            entity->RemoveFilter();
    }
}

} // namespace DataCache
