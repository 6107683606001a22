/*
 * Follows references between the entities and instances of the data cache, and names the relation
 * that leads back from a related entity. Callers' names are first turned into the store's names or
 * into attribute indexes by the class's lookup helpers, and the cache answers from there. For the
 * way back, the entity's own answer goes first; the static table of base relations is a fallback,
 * used while name conversion is on.
 */
#include "browser/model/DataBaseIF.h"

#include <algorithm>

using namespace DataCache;

namespace
{

using Name = std::wstring_view;

struct BaseRelation
{
    Name relation;
    Name inverse;
};

/// The relations of one or two entities of the ASAM ODS base model.
struct BaseEntity
{
    std::vector<Name> names;
    std::vector<BaseRelation> relations;
};

// Built at the first call and kept, so the returned reference stays valid. A row reads from the
// entity's side: "measurement" of an "aosubmatrix" is answered by "submatrices".
const std::vector<BaseEntity>& BaseModel()
{
    static const std::vector<BaseEntity> model = {
        {{L"aolocalcolumn"}, {{L"measurement_quantity", L"local_columns"}}},
        {{L"aosubmatrix"}, {{L"local_columns", L"submatrix"}, {L"measurement", L"submatrices"}}},
        {{L"aomeasurementquantity"},
         {{L"local_columns", L"measurement_quantity"}, {L"measurement", L"measurement_quantities"}}},
        {{L"aomeasurement"},
         {{L"measurement_quantities", L"measurement"},
          {L"submatrices", L"measurement"},
          {L"equipments", L"measurement"},
          {L"sequences", L"measurement"},
          {L"units_under_test", L"measurement"},
          {L"test", L"children"}}},
        {{L"aosubtest", L"aotest"}, {{L"children", L"parent_test"}, {L"parent_test", L"children"}}},
        {{L"aotestequipment", L"aotestequipmentpart"},
         {{L"children", L"parent_equipment"}, {L"parent_equipment", L"children"}, {L"measurement", L"equipments"}}},
        {{L"aotestsequence", L"aotestsequencepart"},
         {{L"children", L"parent_sequence"}, {L"parent_sequence", L"children"}, {L"measurement", L"sequences"}}},
        {{L"aounitundertest", L"aounitundertestpart"},
         {{L"children", L"parent_unit_under_test"},
          {L"parent_unit_under_test", L"children"},
          {L"measurement", L"units_under_test"}}},
        {{L"aoquantity"}, {{L"groups", L"quantities"}}},
        {{L"aoquantitygroup"}, {{L"quantities", L"groups"}}},
        {{L"aounit"}, {{L"groups", L"units"}, {L"phys_dimension", L"units"}}},
        {{L"aounitgroup"}, {{L"units", L"groups"}}},
        {{L"aophysicaldimension"}, {{L"units", L"phys_dimension"}}},
    };
    return model;
}

// Empty for a null entity as well as for one without a base, so callers test once.
Name BaseNameOf(const ToEntityDa* entity) noexcept
{
    return entity && entity->GetBaseEntity() ? entity->GetBaseEntity()->GetName().view() : Name();
}

bool IsTestName(Name name) noexcept
{
    return name == L"aosubtest" || name == L"aotest";
}

/// The children of a test are tests or measurements, which call their parent differently.
Name InverseOfTestChildren(const ToEntityDa& test)
{
    // The entity that "children" points at decides; without one, the way back stays unnamed.
    const Name childBase = BaseNameOf(test.GetAttRef(L"children"));
    if (childBase.empty())
        return {};
    return childBase == L"aomeasurement" ? L"test" : L"parent_test";
}

Name InverseInBaseModel(const ToEntityDa& entity, Name relation)
{
    // An entity counts by its base or by its own name, but a test by its base alone.
    const Name baseName = BaseNameOf(&entity);
    const Name ownName = IsTestName(entity.GetName()) ? Name() : entity.GetName().view();
    // An empty base or own name matches nothing, because the table has no empty names.
    const auto isMeant = [&](Name name) { return name == baseName || name == ownName; };

    for (const BaseEntity& base : BaseModel())
    {
        // The first row that matches decides alone: if it lacks the relation, the answer is empty
        // and later rows are not tried.
        if (std::ranges::none_of(base.names, isMeant))
            continue;
        // Must come before the table search, whose row for tests gives "parent_test" even when the
        // children are measurements. The first name of the row stands for both kinds of test.
        if (IsTestName(base.names.front()) && relation == L"children")
            return InverseOfTestChildren(entity);
        const auto found = std::ranges::find(base.relations, relation, &BaseRelation::relation);
        return found != base.relations.end() ? found->inverse : Name();
    }
    return {};
}

// Accepts null, so the result of a lookup can be passed in unchecked. Lists of references are
// refused, because the callers here take one target.
bool IsSingleReference(const AttributeDa* attribute) noexcept
{
    return attribute && attribute->type == eInstDa && attribute->aggregate == eScalarDa;
}

} // namespace

std::vector<ToEntityDa*> CDataBaseIF::GetRelatedEntities(const ToEntityDa* entity, const String& relation) const
{
    // The list is copied, but the entities in it still belong to the cache.
    const AttributeDa* attribute = FindAttribute(entity, relation);
    return attribute ? attribute->targets : std::vector<ToEntityDa*>();
}

int CDataBaseIF::CountRelatedEntities(const ToEntityDa* entity, const String& relation) const
{
    return entity ? entity->CountAttRefSelects(GetStoreAttributeName(entity, relation)) : 0;
}

int CDataBaseIF::GetReferenceAttributes(const ToEntityDa* entity, std::vector<ReferenceAttribute>& references) const
{
    if (!entity || entity->CountAttributes() == 0)
        return eBrowserNoAttributes;
    // Attributes are numbered from 1, so the last index equals the count. An entity with
    // attributes but no single reference still gives `eBrowserOk` and appends nothing.
    for (int index = 1; index <= entity->CountAttributes(); ++index)
    {
        if (const AttributeDa* attribute = entity->GetAttribute(index); IsSingleReference(attribute))
            references.push_back({GetDisplayAttributeName(entity, attribute->name), entity->GetAttRef(index)});
    }
    return eBrowserOk;
}

String CDataBaseIF::GetBaseRelations(const ToEntityDa* entity, const String& relation) const
{
    if (!entity || relation.empty())
        return {};
    const String storeName = GetConvertedAttributeName(entity, relation);
    const String inverse = entity->GetBaseAttrOfInverse(storeName);
    // For a measurement and "test", an empty answer from the entity leads to the table, which
    // gives "children". With conversion off, the empty answer stands.
    return inverse.empty() && m_convertNames ? String(InverseInBaseModel(*entity, storeName)) : inverse;
}

ToInstDa* CDataBaseIF::GetReferencedInstance(const ToInstDa* instance, const String& attribute) const
{
    const int index = FindAttributeIndex(instance, attribute);
    // The index is tested first: 0 also stands for a null instance, which must not be
    // dereferenced.
    if (index == 0 || !IsSingleReference(instance->GetAttribute(index)))
        return nullptr;
    return instance->GetVal<ToInstDa*>(index).value_or(nullptr);
}
