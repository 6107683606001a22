/*
 * Writes the entities of a structure as declarations that `ReadStore` can read, which is how a
 * text without entities gets those of a model. They go out in list order, and the reader needs a
 * base before its sub-entities.
 */
#include "StoreFile.h"

#include "Scanner.h"
#include "State.h"
#include "ValueText.h"

#include <utility>

namespace DataCache
{
namespace
{

std::wstring WriteDeclaration(const AttributeDa& attribute)
{
    std::wstring text = QuoteName(attribute.name) + L": " + std::wstring(TypeKeyword(attribute.type));
    // Mirrors `ReadAttributeType`: a list gets one `[]`, a matrix two.
    for (int level = eScalarDa; level < attribute.aggregate; ++level)
        text += L"[]";
    if (!attribute.listed)
        text += L" hidden";
    if (attribute.type != eInstDa)
        return text;

    // The first target takes the opening bracket and later ones a comma, as in ` (A, B)`.
    const wchar_t* separator = L" (";
    for (const ToEntityDa* target : attribute.targets)
        text += std::exchange(separator, L", ") + QuoteName(target->GetName());
    text += L")";
    return attribute.inverse ? text + L" inverse " + QuoteName(attribute.inverse->name) : text;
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
            // Inherited attributes have slots here too, but the base declares them.
            if (slot.attribute->owner == entity)
                text += L"    " + WriteDeclaration(*slot.attribute) + L"\n";
        }
        text += L"}\n";
    }
    return text;
}

} // namespace DataCache
