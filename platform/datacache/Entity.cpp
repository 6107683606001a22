/*
 * Keeps an entity's attribute definitions, its instances and its filter, all held in one
 * `EntityState`. A definition is shared by the entity that owns it and the entities below, while
 * each of them has a column of its own for the values. `AddAttribute`, `SetInverse` and
 * `SetFilter` test everything first and alter the state afterwards, so a refusal leaves it as it
 * was. Changes to attributes, inverses and instances end with `Touch` on the structure; a change
 * of filter does not.
 */
#include "References.h"
#include "State.h"
#include "TextMatch.h"

#include <algorithm>
#include <utility>

using namespace DataCache;

namespace
{

// Expects an id attribute, thus `eI32Da` or `eI64Da`. With `eI32Da` the id 2147483647 still fits
// and 2147483648 does not.
bool CanShowId(const AttributeDa& idAttribute, std::int64_t id) noexcept
{
    return idAttribute.type == eI64Da || std::in_range<std::int32_t>(id);
}

// The narrowing cast loses nothing as long as `CanShowId` has accepted the id, so callers have to
// ask that before they change anything.
void ShowId(const Slot& idSlot, const ToInstDa& instance)
{
    const Cell cell(idSlot, InstanceTable::RowOf(instance));
    if (idSlot.attribute->type == eI64Da)
        cell.Assign(instance.GetId());
    else
        cell.Assign(static_cast<std::int32_t>(instance.GetId()));
}

bool UsesName(const ToEntityDa& entity, std::wstring_view name)
{
    const auto isNamed = [&](const Slot& slot) {
        return entity.GetDastru().AreStringsEqual(slot.attribute->name, name);
    };
    const auto hasNamed = [&](const auto& rowSlots) { return std::ranges::any_of(rowSlots.second.slots, isNamed); };
    return entity.DoesAttributeExist(name) || std::ranges::any_of(entity.State().ownSlots, hasNamed);
}

// Looks through the owner's whole family, since entities below the owner store values of the same
// attribute in columns of their own.
bool HoldsValues(const AttributeDa& attribute)
{
    const auto holds = [&](const ToInstDa* instance) { return FindCell(*instance, attribute).Values().count > 0; };
    return std::ranges::any_of(FamilyOf(*attribute.owner), [&](const ToEntityDa* entity) {
        return std::ranges::any_of(entity->ListInstances(), holds);
    });
}

AttributeDa* FindDefinition(const ToEntityDa& entity, std::wstring_view name) noexcept
{
    const int index = entity.GetAttributeIndex(name);
    return index != 0 ? entity.State().slots[index - 1].attribute.get() : nullptr;
}

} // namespace

bool DataCache::IsIdAttribute(const AttributeDa& attribute) noexcept
{
    return attribute.owner && attribute.aggregate == eScalarDa &&
           (attribute.type == eI32Da || attribute.type == eI64Da) && IsSameText(attribute.name, L"id", false);
}

std::vector<ToEntityDa*> DataCache::FamilyOf(ToEntityDa& entity)
{
    std::vector<ToEntityDa*> family{&entity};
    // The vector grows while it is walked, so the loop goes by index; iterators would not survive
    // the growth. With A above B and C, and B above D, the result is A, B, C, D.
    for (std::size_t i = 0; i < family.size(); ++i)
        std::ranges::copy(family[i]->ListSubEntities(), std::back_inserter(family));
    return family;
}

cErrCodeDa DataCache::CheckDefinition(const AttributeDa& attribute, const ToStructureDa& structure)
{
    const auto isOurs = [&](const ToEntityDa* target) { return target && &target->GetDastru() == &structure; };
    if (attribute.name.empty() || GibWertLaenge(attribute.type) == 0)
        return eBadValueDa;
    if (attribute.aggregate < eScalarDa || attribute.aggregate > eMatrixDa)
        return eBadValueDa;
    // The two sides are equal in both bad cases: a reference without targets, and a plain value
    // with some. A null target or one from another structure is refused as well.
    if (attribute.targets.empty() == (attribute.type == eInstDa) || !std::ranges::all_of(attribute.targets, isOurs))
        return eUnknownEntityDa;
    return eOkDa;
}

ToEntityDa::ToEntityDa(ToStructureDa& structure, const String& name)
    : m_structure(structure), m_state(std::make_unique<EntityState>(*this, name))
{
}

ToEntityDa::~ToEntityDa() = default;

const String& ToEntityDa::GetName() const noexcept
{
    return m_state->name;
}

ToEntityDa* ToEntityDa::GetBaseEntity() const noexcept
{
    return m_state->base;
}

std::span<ToEntityDa* const> ToEntityDa::ListSubEntities() const noexcept
{
    return m_state->subEntities;
}

bool ToEntityDa::IsKindOf(const ToEntityDa* other) const noexcept
{
    for (const ToEntityDa* entity = this; entity; entity = entity->GetBaseEntity())
    {
        if (entity == other)
            return true;
    }
    return false;
}

int ToEntityDa::CountAttributes() const noexcept
{
    return static_cast<int>(m_state->slots.size());
}

int ToEntityDa::GetAttributeIndex(std::wstring_view name) const noexcept
{
    const PooledVector<Slot>& slots = m_state->slots;
    const auto nameOf = [&](std::size_t position) -> std::wstring_view { return slots[position].attribute->name; };
    const auto found = m_state->slotNames.Find(name, slots.size(), m_structure.GetCaseSensitivity(), nameOf);
    return found ? static_cast<int>(*found) + 1 : 0;
}

const AttributeDa* ToEntityDa::GetAttribute(AttributeKey attribute) const noexcept
{
    // An index other than 0 wins over the name. A name that is not found becomes 0, which the
    // range check turns into null, as it does a negative index.
    const int index = attribute.index != 0 ? attribute.index : GetAttributeIndex(attribute.name);
    return index >= 1 && index <= CountAttributes() ? m_state->slots[index - 1].attribute.get() : nullptr;
}

String ToEntityDa::GetAttributeName(AttributeKey attribute) const
{
    const AttributeDa* definition = GetAttribute(attribute);
    return definition ? definition->name : String();
}

cValTypDa ToEntityDa::GetAttributeDataType(AttributeKey attribute) const noexcept
{
    const AttributeDa* definition = GetAttribute(attribute);
    return definition ? definition->type : eNoTypeDa;
}

std::vector<ToEntityDa*> ToEntityDa::GetAttRefSelects(AttributeKey attribute) const
{
    const AttributeDa* definition = GetAttribute(attribute);
    return definition ? definition->targets : std::vector<ToEntityDa*>();
}

int ToEntityDa::CountAttRefSelects(AttributeKey attribute) const noexcept
{
    const AttributeDa* definition = GetAttribute(attribute);
    return definition ? static_cast<int>(definition->targets.size()) : 0;
}

ToEntityDa* ToEntityDa::GetAttRef(AttributeKey attribute) const noexcept
{
    return CountAttRefSelects(attribute) > 0 ? GetAttribute(attribute)->targets.front() : nullptr;
}

String ToEntityDa::GetBaseAttrOfInverse(AttributeKey attribute) const
{
    const AttributeDa* definition = GetAttribute(attribute);
    return definition && definition->inverse ? definition->inverse->name : String();
}

cErrCodeDa ToEntityDa::AddAttribute(const AttributeDa& attribute)
{
    if (const cErrCodeDa status = CheckDefinition(attribute, m_structure))
        return status;
    const auto definition = std::make_shared<AttributeDa>(attribute);
    definition->inverse = nullptr;
    definition->owner = this;

    // Asked of the copy, whose owner is set by now; the caller's attribute may have none and would
    // then not count as an id attribute.
    const bool showsIds = IsIdAttribute(*definition);
    const auto fits = [&](const ToInstDa* instance) { return CanShowId(attribute, instance->GetId()); };
    const std::vector<ToEntityDa*> family = FamilyOf(*this);
    for (const ToEntityDa* entity : family)
    {
        if (UsesName(*entity, attribute.name))
            return eDuplicateDa;
        if (showsIds && !std::ranges::all_of(entity->ListInstances(), fits))
            return eBadValueDa;
    }

    for (const ToEntityDa* entity : family)
    {
        // The attribute goes to the end of each entity's slots, so its index can differ within the
        // family: with two attributes in the base and three in an entity below, it becomes 3 in
        // one and 4 in the other.
        const Slot& slot = entity->State().slots.emplace_back(Slot{definition, Column::Make(attribute)});
        if (showsIds)
            std::ranges::for_each(entity->ListInstances(), [&](const ToInstDa* instance) { ShowId(slot, *instance); });
    }
    m_structure.State().Touch();
    return eOkDa;
}

cErrCodeDa ToEntityDa::SetInverse(std::wstring_view name, std::wstring_view inverseName)
{
    AttributeDa* reference = FindDefinition(*this, name);
    if (!reference)
        return eUnknownAttributeDa;
    if (reference->targets.size() != 1)
        return eTypeMismatchDa;

    ToEntityDa* target = reference->targets.front();
    AttributeDa* inverse = FindDefinition(*target, inverseName);
    if (!inverse)
        return eUnknownAttributeDa;
    // Pairing the same two again succeeds even when they hold values, so this has to come before
    // the checks for an existing partner and for values.
    if (inverse == reference->inverse)
        return eOkDa;
    // The partner must be declared by the target itself, not inherited, and refer to exactly the
    // entity that declares `reference`, which may be a base of this one.
    if (inverse == reference || inverse->owner != target || inverse->targets != std::vector{reference->owner})
        return eTypeMismatchDa;
    if (reference->inverse || inverse->inverse)
        return eDuplicateDa;
    // Nothing here builds the opposite side for references already stored, so both attributes have
    // to be empty before they are paired.
    if (HoldsValues(*reference) || HoldsValues(*inverse))
        return eBusyDa;

    reference->inverse = inverse;
    inverse->inverse = reference;
    m_structure.State().Touch();
    return eOkDa;
}

int ToEntityDa::CountInstances() const noexcept
{
    return m_state->instances.Count();
}

std::span<ToInstDa* const> ToEntityDa::ListInstances() const noexcept
{
    return m_state->instances.List();
}

ToInstDa* ToEntityDa::GetInstance(int number) const noexcept
{
    return number >= 1 && number <= CountInstances() ? ListInstances()[number - 1] : nullptr;
}

ToInstDa* ToEntityDa::FindInstance(std::int64_t id) const noexcept
{
    ToInstDa* instance = m_state->instances.Find(id);
    return instance && instance->IsValid() ? instance : nullptr;
}

// `first` counts from 0, unlike the number in `GetInstance`, and a negative `count` means up to
// the end.
std::vector<ToInstDa*> ToEntityDa::GetInstances(int first, int count) const
{
    if (first < 0)
        return {};
    const std::size_t end = count < 0 ? SIZE_MAX : static_cast<std::size_t>(first) + count;

    const IPluginDa* plugin = m_structure.GetPluginInterface();
    // With a plugin that lacks the filter capability, the filter is passed over and the page comes
    // from all instances.
    const bool filtered = m_state->filtered && (!plugin || plugin->HasCapability(eFilterCapabilityDa));
    std::span<ToInstDa* const> page = filtered ? m_state->filtered->FindAtLeast(end) : ListInstances();

    // Both cuts are clamped, as a span must not be cut beyond its size. For `first` 10 and `count`
    // 5, `end` is 15; of 12 instances the first cut keeps 12 and the second leaves the last 2.
    page = page.first(std::min(page.size(), end));
    page = page.subspan(std::min<std::size_t>(page.size(), first));
    return {page.begin(), page.end()};
}

ToInstDa* ToEntityDa::CreateInstance()
{
    return CreateInstance(m_state->instances.GetNextId());
}

ToInstDa* ToEntityDa::CreateInstance(std::int64_t id)
{
    const auto refusesId = [&](const Slot& slot) {
        return IsIdAttribute(*slot.attribute) && !CanShowId(*slot.attribute, id);
    };
    if (m_state->number == 0 || id > InstanceTable::kHighestId || std::ranges::any_of(m_state->slots, refusesId))
        return nullptr;
    // An id below the next one may have been in use before, so retired instances are swept before
    // `Admit` is asked for it. `CreateInstance()` passes the next id itself and skips the sweep.
    if (id < m_state->instances.GetNextId())
        SweepRetiredInstances(m_structure);
    ToInstDa* instance = m_state->instances.Admit(id);
    if (!instance)
        return nullptr;

    for (const Slot& slot : m_state->slots)
    {
        if (IsIdAttribute(*slot.attribute))
            ShowId(slot, *instance);
    }
    m_structure.State().Touch();
    return instance;
}

// The pointer leads into `filtered`, so it is good only until the filter is replaced or removed;
// `GetFilterCopy` gives one that outlasts that.
const ToFilterDa* ToEntityDa::GetFilter() const noexcept
{
    return m_state->filtered ? &m_state->filtered->GetFilter() : nullptr;
}

std::optional<ToFilterDa> ToEntityDa::GetFilterCopy() const
{
    const ToFilterDa* filter = GetFilter();
    return filter ? std::optional(*filter) : std::nullopt;
}

cErrCodeDa ToEntityDa::SetFilter(const ToFilterDa& filter)
{
    if (const cErrCodeDa status = filter.Validate(*this))
        return status;
    m_state->filtered = filter.CountFilterElements() > 0 ? std::make_unique<FilteredInstances>(*this, filter) : nullptr;
    return eOkDa;
}

void ToEntityDa::RemoveFilter() noexcept
{
    m_state->filtered.reset();
}
