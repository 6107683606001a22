/*
 * Keeps a structure's settings, properties and entities in one `StructureState`, which the methods
 * reach through `m_state`. Setting a property and creating an entity both start with a lookup by
 * name, so that a name leads to one entry. Creating an entity, deleting instances and changing the
 * case rule also call `Touch`, which gives the structure a new revision number, so that a reader
 * of `GetRevision` can notice the change.
 */
#include "References.h"
#include "State.h"
#include "TextMatch.h"

#include <algorithm>

using namespace DataCache;

StructureState::Property* StructureState::FindProperty(std::wstring_view name) noexcept
{
    // Whatever the structure's rule for other names, these ignore case.
    const auto nameOf = [&](std::size_t position) -> std::wstring_view { return properties[position].name; };
    const auto found = propertyNames.Find(name, properties.size(), false, nameOf);
    return found ? &properties[*found] : nullptr;
}

void StructureState::Touch() noexcept
{
    // One counter serves all structures, so two of them never share a revision: if one is touched
    // to 5, the next touch of another gives 6. Being atomic, it hands out distinct numbers even to
    // threads that touch different structures.
    static std::atomic<std::uint64_t> lastRevision = 0;
    revision = ++lastRevision;
}

ToStructureDa::ToStructureDa() : m_state(std::make_unique<StructureState>())
{
    m_state->Touch();
}

ToStructureDa::~ToStructureDa() = default;

unsigned long ToStructureDa::AddRef() const noexcept
{
    return ++m_state->references;
}

unsigned long ToStructureDa::Release() const noexcept
{
    // The count lives in `m_state`, which goes with the object, so the result is kept in a local
    // and no member may be read after the delete.
    const unsigned long remaining = --m_state->references;
    if (remaining == 0)
        delete this;
    return remaining;
}

const String& ToStructureDa::GetSchemaName() const noexcept
{
    return m_state->schemaName;
}

void ToStructureDa::SetSchemaName(const String& name)
{
    m_state->schemaName = name;
}

String ToStructureDa::GetProperty(std::wstring_view name) const
{
    const StructureState::Property* property = m_state->FindProperty(name);
    return property ? property->value : String();
}

void ToStructureDa::SetProperty(const String& name, const String& value)
{
    // An existing property keeps its first spelling: setting "Author" and then "AUTHOR" leaves one
    // property, named "Author", with the second value.
    if (StructureState::Property* property = m_state->FindProperty(name))
        property->value = value;
    else
        m_state->properties.push_back({name, value});
}

bool ToStructureDa::GetCaseSensitivity() const noexcept
{
    return m_state->caseSensitive;
}

void ToStructureDa::SetCaseSensitivity(bool caseSensitive) noexcept
{
    m_state->caseSensitive = caseSensitive;
    m_state->Touch();
}

bool ToStructureDa::AreStringsEqual(std::wstring_view left, std::wstring_view right) const noexcept
{
    return IsSameText(left, right, m_state->caseSensitive);
}

const ToConvertDa& ToStructureDa::GetConverter() const noexcept
{
    return m_state->converter;
}

String ToStructureDa::GetFormatString(cValTypDa type) const
{
    return m_state->converter.GetFormat(type);
}

cErrCodeDa ToStructureDa::SetFormatString(cValTypDa type, const String& format)
{
    return m_state->converter.SetFormat(format, type);
}

const IPluginDa* ToStructureDa::GetPluginInterface() const noexcept
{
    return m_state->plugin.get();
}

void ToStructureDa::SetPluginInterface(std::unique_ptr<IPluginDa> plugin) noexcept
{
    m_state->plugin = std::move(plugin);
}

std::span<ToEntityDa* const> ToStructureDa::ListEntities() const noexcept
{
    // The span views the vector itself, so it is good only until `CreateEntity` adds to it.
    return m_state->entities;
}

ToEntityDa* ToStructureDa::GetEntityByName(std::wstring_view name) const noexcept
{
    const std::vector<ToEntityDa*>& entities = m_state->entities;
    const auto nameOf = [&](std::size_t position) -> std::wstring_view { return entities[position]->GetName(); };
    const auto found = m_state->entityNames.Find(name, entities.size(), m_state->caseSensitive, nameOf);
    return found ? entities[*found] : nullptr;
}

ToEntityDa* ToStructureDa::CreateEntity(const String& name, ToEntityDa* base)
{
    // Refuses an empty name, one already taken under the current case rule, and a base from
    // elsewhere: the base's name must lead back to the same pointer in this structure.
    if (name.empty() || GetEntityByName(name) || (base && GetEntityByName(base->GetName()) != base))
        return nullptr;

    ToEntityDa* entity = m_state->entityObjects.emplace_back(std::make_unique<ToEntityDa>(*this, name)).get();
    if (base)
    {
        // The base's slots already include those it inherited, so one level is enough. The
        // attribute definition is shared by pointer, while the new entity gets columns of its own.
        for (const Slot& slot : base->State().slots)
            entity->State().slots.push_back({slot.attribute, Column::Make(*slot.attribute)});
        entity->State().base = base;
        base->State().subEntities.push_back(entity);
    }
    m_state->entities.push_back(entity);
    // Read after the entity has joined the list, so that the count includes it.
    entity->State().number = CountEntities();
    m_state->Touch();
    return entity;
}

void ToStructureDa::DeleteInstances(std::span<ToInstDa* const> instances)
{
    // A copy, because the caller's list may be one of those that the deletion changes.
    std::vector<ToInstDa*> ours;
    // Null entries and instances of other structures are dropped without an error.
    std::ranges::copy_if(instances, std::back_inserter(ours),
                         [&](const ToInstDa* instance) { return instance && &instance->GetDastru() == this; });
    m_state->Touch();
    RetireInstances(*this, ours);
}

std::uint64_t ToStructureDa::GetRevision() const noexcept
{
    return m_state->revision;
}
