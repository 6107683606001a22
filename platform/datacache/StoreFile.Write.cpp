#include "StoreFile.h"

#include "Scanner.h"
#include "State.h"
#include "ValueText.h"

#include <utility>

namespace DataCache
{
namespace
{

std::wstring WriteSettings(const ToStructureDa& structure)
{
    std::wstring text = L"schema " + Quote(structure.GetSchemaName()) + L"\n";
    if (structure.GetCaseSensitivity())
        text += L"case-sensitive\n";
    for (const StructureState::Property& property : structure.State().properties)
        text += L"property " + QuoteName(property.name) + L" " + Quote(property.value) + L"\n";

    const ToConvertDa defaults;
    for (const cValTypDa type : {eByteDa, eI16Da, eI32Da, eI64Da, eR32Da, eR64Da, eTimeDa, eStringDa, eInstDa, eU64Da})
    {
        const String format = structure.GetFormatString(type);
        if (format.compare(defaults.GetFormat(type)) != 0)
            text += L"format " + std::wstring(TypeKeyword(type)) + L" " + Quote(format) + L"\n";
    }
    return text;
}

std::wstring WriteDeclaration(const AttributeDa& attribute)
{
    std::wstring text = QuoteName(attribute.name) + L": " + std::wstring(TypeKeyword(attribute.type));
    for (int level = eScalarDa; level < attribute.aggregate; ++level)
        text += L"[]";
    if (!attribute.listed)
        text += L" hidden";
    if (attribute.type != eInstDa)
        return text;

    const wchar_t* separator = L" (";
    for (const ToEntityDa* target : attribute.targets)
        text += std::exchange(separator, L", ") + QuoteName(target->GetName());
    text += L")";
    return attribute.inverse ? text + L" inverse " + QuoteName(attribute.inverse->name) : text;
}

std::wstring WriteReferences(const AttributeDa& reference, std::span<ToInstDa* const> targets)
{
    std::wstring text;
    for (const ToInstDa* target : targets)
    {
        if (!text.empty())
            text += L", ";
        if (target->GetMyEntity() != reference.targets.front())
            text += QuoteName(target->GetMyEntity()->GetName());
        text += L"@" + std::to_wstring(target->GetId());
    }
    return reference.aggregate == eScalarDa ? text : L"[" + text + L"]";
}

/// The ids stand before the braces, and of a one-to-many relation the list says everything, its order included.
bool IsImplied(const AttributeDa& attribute) noexcept
{
    return IsIdAttribute(attribute) ||
           (attribute.aggregate == eScalarDa && attribute.inverse && attribute.inverse->aggregate != eScalarDa);
}

std::wstring WriteInstance(const ToInstDa& instance)
{
    std::wstring text = QuoteName(instance.GetMyEntity()->GetName()) + L"@" + std::to_wstring(instance.GetId()) + L" {";
    for (int index = 1; const Cell cell = FindCell(instance, index); ++index)
    {
        const AttributeDa& attribute = cell.Attribute();
        const ValuesDa values = cell.Values();
        const bool isOwn = attribute.owner == nullptr;
        if (!isOwn && (values.count == 0 || IsImplied(attribute)))
            continue;

        text += L"  " + (isOwn ? WriteDeclaration(attribute) : QuoteName(attribute.name)) + L" = ";
        if (attribute.type == eInstDa)
            text += WriteReferences(attribute, cell.References());
        else
            text += WriteValues(values, attribute.aggregate != eScalarDa || values.count == 0);
    }
    return text + L"  }\n";
}

/// Ids of deleted instances are not given out again, or a key that somebody kept would find a stranger.
std::wstring WriteNextId(const ToEntityDa& entity)
{
    std::int64_t implied = 1;
    for (const ToInstDa* instance : entity.ListInstances())
        implied = std::max(implied, instance->GetId() + 1);

    const std::int64_t next = std::min(entity.State().instances.GetNextId(), InstanceTable::kHighestId);
    if (next <= implied)
        return {};
    return L"next-id " + QuoteName(entity.GetName()) + L"@" + std::to_wstring(next) + L"\n";
}

} // namespace

std::wstring WriteEntities(const ToStructureDa& structure)
{
    std::wstring text;
    for (const ToEntityDa* entity : structure.ListEntities())
    {
        text += L"\nentity " + QuoteName(entity->GetName());
        if (const ToEntityDa* base = entity->GetBaseEntity())
            text += L" : " + QuoteName(base->GetName());
        text += L" {\n";
        for (const Slot& slot : entity->State().slots)
        {
            if (slot.attribute->owner == entity)
                text += L"    " + WriteDeclaration(*slot.attribute) + L"\n";
        }
        text += L"}\n";
    }
    return text;
}

std::wstring WriteStore(const ToStructureDa& structure)
{
    std::wstring text = WriteSettings(structure) + WriteEntities(structure);
    for (const ToEntityDa* entity : structure.ListEntities())
    {
        if (entity->CountInstances() > 0)
            text += L'\n';
        for (const ToInstDa* instance : entity->ListInstances())
            text += WriteInstance(*instance);
        text += WriteNextId(*entity);
    }
    text += L"\nend\n";
    return text;
}

} // namespace DataCache
