#include "KeptText.h"
#include "References.h"
#include "State.h"

#include <algorithm>

using namespace DataCache;

namespace
{

/// Null when the instance has no attributes of its own.
OwnSlots* FindOwnSlots(const ToInstDa& instance) noexcept
{
    if (!instance.IsValid())
        return nullptr;
    auto& ownSlots = instance.GetMyEntity()->State().ownSlots;
    const auto found = ownSlots.find(InstanceTable::RowOf(instance));
    return found != ownSlots.end() ? &found->second : nullptr;
}

std::span<const Slot> OwnSlotsOf(const ToInstDa& instance) noexcept
{
    const OwnSlots* own = FindOwnSlots(instance);
    return own ? own->slots : std::span<const Slot>();
}

bool IsWithin(int start, int count, int available) noexcept
{
    return start >= 1 && count >= 0 && count <= available - (start - 1);
}

} // namespace

Cell DataCache::FindCell(const ToInstDa& instance, AttributeKeyDa attribute) noexcept
{
    const int index = attribute.index != 0 ? attribute.index : instance.GetChannelIndex(attribute.name);
    if (index < 1 || !instance.IsValid())
        return {};

    const PooledVector<Slot>& slots = instance.GetMyEntity()->State().slots;
    const std::size_t position = index - 1;
    if (position < slots.size())
        return {slots[position], InstanceTable::RowOf(instance)};

    const std::span<const Slot> ownSlots = OwnSlotsOf(instance);
    return position - slots.size() < ownSlots.size() ? Cell(ownSlots[position - slots.size()], 0) : Cell();
}

Cell DataCache::FindCell(const ToInstDa& instance, const AttributeDa& attribute) noexcept
{
    if (!instance.IsValid())
        return {};
    // The name finds the slot at once; a walk is left for an attribute that another of its name hides.
    const ToEntityDa& entity = *instance.GetMyEntity();
    const PooledVector<Slot>& slots = entity.State().slots;
    if (const int index = entity.GetAttributeIndex(attribute.name.view());
        index > 0 && slots[index - 1].attribute.get() == &attribute)
        return {slots[index - 1], InstanceTable::RowOf(instance)};
    for (const Slot& slot : slots)
    {
        if (slot.attribute.get() == &attribute)
            return {slot, InstanceTable::RowOf(instance)};
    }
    return {};
}

unsigned long ToInstDa::AddRef() noexcept
{
    return GetDastru().AddRef();
}

unsigned long ToInstDa::Release() noexcept
{
    return GetDastru().Release();
}

ToStructureDa& ToInstDa::GetDastru() const noexcept
{
    return m_entity->GetDastru();
}

int ToInstDa::GetKindNumber() const noexcept
{
    return IsValid() ? m_entity->State().number : 0;
}

String ToInstDa::GetKeyText() const
{
    return m_entity->GetName() + L" " + std::to_wstring(m_id).c_str();
}

int ToInstDa::GetChannelIndex(std::wstring_view name) const noexcept
{
    if (!IsValid())
        return 0;
    if (const int index = m_entity->GetAttributeIndex(name))
        return index;

    OwnSlots* own = FindOwnSlots(*this);
    if (!own)
        return 0;
    const auto nameOf = [&](std::size_t position) -> std::wstring_view { return own->slots[position].attribute->name; };
    const auto found = own->names.Find(name, own->slots.size(), GetDastru().GetCaseSensitivity(), nameOf);
    return found ? m_entity->CountAttributes() + static_cast<int>(*found) + 1 : 0;
}

const AttributeDa* ToInstDa::GetAttribute(AttributeKey attribute) const noexcept
{
    const Cell cell = FindCell(*this, attribute);
    return cell ? &cell.Attribute() : nullptr;
}

std::vector<const AttributeDa*> ToInstDa::ListOwnAttributes() const
{
    std::vector<const AttributeDa*> attributes;
    for (const Slot& slot : OwnSlotsOf(*this))
        attributes.push_back(slot.attribute.get());
    return attributes;
}

cErrCodeDa ToInstDa::AddOwnAttribute(const AttributeDa& attribute)
{
    if (!IsValid())
        return eInstanceGoneDa;
    if (attribute.type == eInstDa)
        return eNotSupportedDa;
    if (const cErrCodeDa status = CheckDefinition(attribute, GetDastru()))
        return status;
    if (GetChannelIndex(attribute.name) != 0)
        return eDuplicateDa;

    const auto definition = std::make_shared<AttributeDa>(attribute);
    definition->inverse = nullptr;
    definition->owner = nullptr;
    m_entity->State().ownSlots[m_row].slots.push_back({definition, Column::Make(attribute)});
    GetDastru().State().Touch();
    return eOkDa;
}

cErrCodeDa ToInstDa::RemoveOwnAttribute(std::wstring_view name)
{
    if (!IsValid())
        return eInstanceGoneDa;
    const int position = GetChannelIndex(name) - m_entity->CountAttributes() - 1;
    if (position < 0)
        return eUnknownAttributeDa;

    OwnSlots& own = m_entity->State().ownSlots[m_row];
    own.slots.erase(own.slots.begin() + position);
    own.names.Forget();
    GetDastru().State().Touch();
    return eOkDa;
}

ValuesDa ToInstDa::PeekValues(AttributeKey attribute) const noexcept
{
    const Cell cell = FindCell(*this, attribute);
    return cell ? cell.Values() : ValuesDa();
}

cErrCodeDa ToInstDa::GetVal(AttributeKey attribute, int start, int count, void* values, cValTypDa type) const
{
    const Cell cell = FindCell(*this, attribute);
    if (!cell)
        return IsValid() ? eUnknownAttributeDa : eInstanceGoneDa;

    const ValuesDa stored = cell.Values();
    if (!IsWithin(start, count, stored.count))
        return stored.count == 0 ? eNoValueDa : eIndexDa;
    const ValueBuffer given = GivenTexts(Slice(stored, start - 1, count));
    return ConvertInto(values, type, given.values, GetDastru().GetConverter());
}

cErrCodeDa ToInstDa::SetVal(AttributeKey attribute, ValuesDa values, int start)
{
    const int following = start >= 1 ? CountValues(attribute) - (start - 1) : 0;
    return Splice(attribute, start, std::min(values.count, following), values);
}

cErrCodeDa ToInstDa::AddVal(AttributeKey attribute, ValuesDa values)
{
    return Splice(attribute, CountValues(attribute) + 1, 0, values);
}

cErrCodeDa ToInstDa::SetValues(AttributeKey attribute, ValuesDa values)
{
    return Splice(attribute, 1, CountValues(attribute), values);
}

cErrCodeDa ToInstDa::Reserve(AttributeKey attribute, int count)
{
    const Cell cell = FindCell(*this, attribute);
    if (!cell)
        return IsValid() ? eUnknownAttributeDa : eInstanceGoneDa;
    if (count < 0)
        return eIndexDa;
    return cell.Reserve(count) ? eOkDa : eNoMemoryDa;
}

cErrCodeDa ToInstDa::Splice(AttributeKey attribute, int start, int removeCount, ValuesDa values)
{
    const Cell cell = FindCell(*this, attribute);
    if (!cell)
        return IsValid() ? eUnknownAttributeDa : eInstanceGoneDa;
    const AttributeDa& definition = cell.Attribute();
    if (IsIdAttribute(definition))
        return eReadOnlyDa;

    const int available = cell.Values().count;
    if (!IsWithin(start, removeCount, available) || values.count < 0)
        return eIndexDa;
    if (definition.aggregate == eScalarDa && values.count > 1 - (available - removeCount))
        return eIndexDa;

    // Even values of the right type are copied first: they may be the very ones that are about to move.
    ValueBuffer converted;
    if (const cErrCodeDa status = ConvertInto(converted, definition.type, values, GetDastru().GetConverter()))
        return status;
    converted = KeepGivenTexts(std::move(converted));

    GetDastru().State().Touch();
    if (definition.type == eInstDa)
        return SpliceReferences(*this, cell, start - 1, removeCount, converted.values.As<ToInstDa*>());
    cell.Splice(start - 1, removeCount, converted.values);
    return eOkDa;
}
