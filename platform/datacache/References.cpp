#include "References.h"

#include "State.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace DataCache
{
namespace
{

using Instances = std::span<ToInstDa* const>;

bool Contains(Instances instances, const ToInstDa* instance)
{
    return std::ranges::find(instances, instance) != instances.end();
}

bool HasDuplicates(Instances instances)
{
    if (instances.size() < 2)
        return false;
    std::vector<ToInstDa*> sorted(instances.begin(), instances.end());
    std::ranges::sort(sorted);
    return std::ranges::adjacent_find(sorted) != sorted.end();
}

/// Either side tells, so the shorter one is searched.
bool AreLinked(const ToInstDa& source, Cell cell, const ToInstDa& target)
{
    const Instances forward = cell.References();
    const Instances backward = FindCell(target, *cell.Attribute().inverse).References();
    return forward.size() < backward.size() ? Contains(forward, &target) : Contains(backward, &source);
}

void Drop(Cell cell, const ToInstDa& instance)
{
    const Instances references = cell.References();
    const auto found = std::find(references.rbegin(), references.rend(), &instance);
    if (found != references.rend())
        cell.Splice(static_cast<int>(references.rend() - found) - 1, 1, {});
}

/// Removes `lost` from the cell in one pass, keeping the order of the others.
void DropAll(Cell cell, const std::unordered_set<const ToInstDa*>& lost)
{
    if (lost.size() == 1)
        return Drop(cell, **lost.begin());
    std::vector<ToInstDa*> kept;
    std::ranges::copy_if(cell.References(), std::back_inserter(kept),
                         [&](const ToInstDa* instance) { return !lost.contains(instance); });
    cell.Assign(kept);
}

void LinkBack(ToInstDa& source, const AttributeDa& reference, Instances targets)
{
    if (reference.inverse->aggregate != eScalarDa)
    {
        for (ToInstDa* target : targets)
            FindCell(*target, *reference.inverse).Append(&source);
        return;
    }

    // Each target can have one source only, so it leaves its previous one. Those that leave the same source are
    // dropped from its list together: one by one, moving a whole list would cost its length for each of them.
    std::unordered_map<ToInstDa*, std::unordered_set<const ToInstDa*>> leaving;
    for (ToInstDa* target : targets)
    {
        const Cell back = FindCell(*target, *reference.inverse);
        for (ToInstDa* previous : back.References())
            leaving[previous].insert(target);
        back.Assign(&source);
    }
    for (const auto& [previous, lost] : leaving)
        DropAll(FindCell(*previous, reference), lost);
}

/// Calls `visit(entity, slot)` for every reference attribute of every entity.
template <class Visitor>
void VisitReferenceSlots(ToStructureDa& structure, Visitor&& visit)
{
    for (ToEntityDa* entity : structure.ListEntities())
    {
        for (const Slot& slot : entity->State().slots)
        {
            if (slot.attribute->type == eInstDa)
                visit(*entity, slot);
        }
    }
}

/// References without an inverse can only be found by looking at all that might be meant.
void SweepOneWayReferences(ToStructureDa& structure, const std::set<const ToEntityDa*>& thinnedEntities)
{
    VisitReferenceSlots(structure, [&](const ToEntityDa& entity, const Slot& slot) {
        const auto isTarget = [&](const ToEntityDa* thinned) { return CanPointAt(*slot.attribute, *thinned); };
        if (slot.attribute->inverse || std::ranges::none_of(thinnedEntities, isTarget))
            return;
        for (const ToInstDa* instance : entity.ListInstances())
            Cell(slot, InstanceTable::RowOf(*instance)).DropRetired();
    });
}

String FindBadReference(const ToInstDa& source, Cell cell)
{
    const auto missing = std::ranges::find_if_not(cell.References(), &ToInstDa::IsValid);
    if (missing != cell.References().end())
        return source.GetKeyText() + L" refers to " + (*missing)->GetKeyText() + L", which does not exist";
    if (cell.Attribute().inverse && HasDuplicates(cell.References()))
        return source.GetKeyText() + L" names an instance twice in '" + cell.Attribute().name + L"'";
    return {};
}

String AddMissingBackLinks(ToInstDa& source, Cell cell)
{
    const AttributeDa& inverse = *cell.Attribute().inverse;
    for (ToInstDa* target : cell.References())
    {
        const Cell back = FindCell(*target, inverse);
        if (inverse.aggregate != eScalarDa)
            back.Append(&source);
        else if (back.References().empty() || back.References().front() == &source)
            back.Assign(&source);
        else
            return target->GetKeyText() + L" is given two different instances for '" + inverse.name + L"'";
    }
    return {};
}

/// Keeps the first of each.
void DropDuplicates(Cell cell)
{
    if (!HasDuplicates(cell.References()))
        return;
    std::unordered_set<ToInstDa*> seen;
    std::vector<ToInstDa*> distinct;
    std::ranges::copy_if(cell.References(), std::back_inserter(distinct),
                         [&](ToInstDa* instance) { return seen.insert(instance).second; });
    cell.Assign(distinct);
}

} // namespace

bool CanPointAt(const AttributeDa& reference, const ToEntityDa& entity) noexcept
{
    return std::ranges::any_of(reference.targets, [&](const ToEntityDa* target) { return entity.IsKindOf(target); });
}

cErrCodeDa SpliceReferences(ToInstDa& source, Cell cell, int offset, int removeCount, Instances targets)
{
    const AttributeDa& reference = cell.Attribute();
    for (const ToInstDa* target : targets)
    {
        if (!target || !target->IsValid())
            return eInstanceGoneDa;
        if (!CanPointAt(reference, *target->GetMyEntity()))
            return eTypeMismatchDa;
    }
    if (!reference.inverse)
    {
        cell.Splice(offset, removeCount, targets);
        return eOkDa;
    }

    const Instances replaced = cell.References().subspan(offset, removeCount);
    std::unordered_set<ToInstDa*> leaving(replaced.begin(), replaced.end());
    std::vector<ToInstDa*> arriving;
    std::ranges::copy_if(targets, std::back_inserter(arriving),
                         [&](ToInstDa* target) { return !leaving.erase(target); });

    const auto isLinked = [&](const ToInstDa* target) { return AreLinked(source, cell, *target); };
    if (HasDuplicates(targets) || std::ranges::any_of(arriving, isLinked))
        return eDuplicateDa;

    cell.Splice(offset, removeCount, targets);
    for (const ToInstDa* target : leaving)
        Drop(FindCell(*target, *reference.inverse), source);
    LinkBack(source, reference, arriving);
    return eOkDa;
}

void RetireInstances(ToStructureDa& structure, Instances instances)
{
    std::set<Cell> referringCells;
    std::set<const ToEntityDa*> thinnedEntities;
    for (ToInstDa* instance : instances)
    {
        if (!instance->IsValid())
            continue;
        thinnedEntities.insert(instance->GetMyEntity());
        EntityState& entity = instance->GetMyEntity()->State();
        const Row row = InstanceTable::RowOf(*instance);
        for (const Slot& slot : entity.slots)
        {
            const Cell cell(slot, row);
            for (const ToInstDa* target : slot.attribute->inverse ? cell.References() : Instances())
            {
                if (const Cell back = FindCell(*target, *slot.attribute->inverse))
                    referringCells.insert(back);
            }
            cell.Assign({});
        }
        entity.ownSlots.erase(row);
        entity.instances.Retire(*instance);
    }

    structure.State().hasUnsweptReferences = true;
    std::ranges::for_each(referringCells, &Cell::DropRetired);
    SweepOneWayReferences(structure, thinnedEntities);
}

void SweepRetiredInstances(ToStructureDa& structure) noexcept
{
    if (std::exchange(structure.State().hasUnsweptReferences, false))
        VisitReferenceSlots(structure, [](const ToEntityDa&, const Slot& slot) { slot.column->Sweep(); });
}

ReferenceProblem CompleteReferences(ToStructureDa& structure)
{
    ReferenceProblem problem;
    const auto forEachCell = [&](auto&& visit) {
        VisitReferenceSlots(structure, [&](const ToEntityDa& entity, const Slot& slot) {
            for (ToInstDa* instance : entity.ListInstances())
            {
                const Cell cell(slot, InstanceTable::RowOf(*instance));
                if (problem.reason.empty() && cell.Values().count > 0)
                    visit(*instance, cell);
            }
        });
    };
    const auto note = [&](const ToInstDa& source, Cell cell, String reason) {
        problem = {std::move(reason), &source, &cell.Attribute()};
    };

    forEachCell([&](ToInstDa& source, Cell cell) { note(source, cell, FindBadReference(source, cell)); });

    // Appending to the lists blindly and thinning them out afterwards needs no search, and keeps the file's order.
    forEachCell([&](ToInstDa& source, Cell cell) {
        if (cell.Attribute().inverse)
            note(source, cell, AddMissingBackLinks(source, cell));
    });
    forEachCell([&](ToInstDa&, Cell cell) {
        if (cell.Attribute().inverse)
            DropDuplicates(cell);
    });
    return problem;
}

} // namespace DataCache
