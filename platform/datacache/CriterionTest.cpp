#include "CriterionTest.h"

#include "State.h"

#include <algorithm>

namespace DataCache
{
namespace
{

/// Bounds the recursion along a long name that comes from a file.
constexpr int kMaxRelations = 100;

/// Values of a blob cannot be compared with anything; those of other types with operands of some types.
cErrCodeDa MismatchOf(cValTypDa type) noexcept
{
    return type == eBlobDa ? eNotSupportedDa : eTypeMismatchDa;
}

std::optional<std::int64_t> SingleIntegerOf(ValuesDa operands)
{
    if (operands.count == 1 && operands.type == eI64Da)
        return operands.As<std::int64_t>().front();
    if (operands.count == 1 && operands.type == eI32Da)
        return operands.As<std::int32_t>().front();
    return std::nullopt;
}

} // namespace

CriterionTest::Step& CriterionTest::StepOf(const ToEntityDa& entity, std::size_t position)
{
    const auto [entry, isNew] = m_steps.try_emplace({&entity, position});
    Step& step = entry->second;
    if (!isNew)
        return step;

    // An attribute's own name may hold a ".", so the whole rest is tried first.
    const std::wstring_view rest = m_criterion.GetLongAttributeName().view().substr(position);
    step.attribute = entity.GetAttributeIndex(rest);
    if (step.attribute != 0)
    {
        const cValTypDa type = entity.GetAttributeDataType(step.attribute);
        step.comparison = MakeComparison(m_criterion, type, entity.GetDastru().GetConverter());
        return step;
    }

    for (std::size_t dot = rest.find(L'.'); dot != rest.npos && step.attribute == 0; dot = rest.find(L'.', dot + 1))
    {
        if (entity.GetAttributeDataType(rest.substr(0, dot)) != eInstDa)
            continue;
        step.attribute = entity.GetAttributeIndex(rest.substr(0, dot));
        step.next = position + dot + 1;
    }
    if (step.attribute == 0)
        AddOwnComparisons(step, entity, rest);
    return step;
}

void CriterionTest::AddOwnComparisons(Step& step, const ToEntityDa& entity, std::wstring_view name) const
{
    // Each instance's index, so that a criterion costs the instances that have attributes of their own, not all those
    // attributes.
    const ToStructureDa& structure = entity.GetDastru();
    for (auto& [row, own] : entity.State().ownSlots)
    {
        const auto nameOf = [&](std::size_t position) -> std::wstring_view {
            return own.slots[position].attribute->name;
        };
        own.names.ForEachNamed(
            name, own.slots.size(), structure.GetCaseSensitivity(), nameOf, [&](std::size_t position) {
                const cValTypDa type = own.slots[position].attribute->type;
                if (!step.ownComparisons.contains(type))
                    step.ownComparisons[type] = MakeComparison(m_criterion, type, structure.GetConverter());
            });
    }
}

cErrCodeDa CriterionTest::Check(const ToEntityDa& entity)
{
    if (m_criterion.GetOperands().count == 0 ||
        std::ranges::count(m_criterion.GetLongAttributeName(), L'.') > kMaxRelations)
        return eBadFilterDa;
    return Check(entity, 0);
}

cErrCodeDa CriterionTest::Check(const ToEntityDa& entity, std::size_t position)
{
    Step& step = StepOf(entity, position);
    if (step.attribute == 0 && !step.ownComparisons.empty())
    {
        if (std::ranges::any_of(step.ownComparisons, [](const auto& own) { return bool(own.second); }))
            return eOkDa;
        return MismatchOf(step.ownComparisons.contains(eBlobDa) ? eBlobDa : step.ownComparisons.begin()->first);
    }
    if (step.attribute == 0)
        return eUnknownAttributeDa;
    if (step.next == 0)
        return step.comparison ? eOkDa : MismatchOf(entity.GetAttributeDataType(step.attribute));
    if (step.status)
        return *step.status;

    // One entity that the reference can reach is enough; the instances of the others just never match.
    step.status = eUnknownAttributeDa;
    for (ToEntityDa* target : entity.GetAttRefSelects(step.attribute))
    {
        for (const ToEntityDa* related : FamilyOf(*target))
        {
            if (step.status != eOkDa)
                step.status = Check(*related, step.next);
        }
    }
    return *step.status;
}

bool CriterionTest::Holds(const ToInstDa& instance, std::size_t position)
{
    Step& step = StepOf(*instance.GetMyEntity(), position);
    if (step.attribute == 0)
        return HoldsForOwn(instance, step, position);
    const ValuesDa values = instance.PeekValues(step.attribute);

    const auto evaluate = [&] {
        if (step.next == 0)
            return step.comparison && step.comparison(values);
        return std::ranges::any_of(values.As<ToInstDa*>(),
                                   [&](const ToInstDa* related) { return Holds(*related, step.next); });
    };
    if (position == 0 || values.count < 2)
        return evaluate();

    const auto known = step.results.find(&instance);
    return known != step.results.end() ? known->second : (step.results[&instance] = evaluate());
}

bool CriterionTest::HoldsForOwn(const ToInstDa& instance, const Step& step, std::size_t position) const
{
    const int index = instance.GetChannelIndex(m_criterion.GetLongAttributeName().view().substr(position));
    const AttributeDa* attribute = index != 0 ? instance.GetAttribute(index) : nullptr;
    const auto comparison = attribute ? step.ownComparisons.find(attribute->type) : step.ownComparisons.end();
    return comparison != step.ownComparisons.end() && comparison->second &&
           comparison->second(instance.PeekValues(index));
}

bool CriterionTest::EndsAtId(const ToEntityDa& entity, std::size_t position)
{
    const Step& step = StepOf(entity, position);
    return step.attribute != 0 && step.next == 0 && IsIdAttribute(*entity.GetAttribute(step.attribute));
}

std::optional<std::vector<ToInstDa*>> CriterionTest::LookUpCandidates(const ToEntityDa& entity)
{
    const std::optional<std::int64_t> id = SingleIntegerOf(m_criterion.GetOperands());
    if (!id || m_criterion.GetOperator() != eEqualDa)
        return std::nullopt;

    std::vector<ToInstDa*> candidates;
    if (EndsAtId(entity, 0))
    {
        if (ToInstDa* instance = entity.FindInstance(*id))
            candidates.push_back(instance);
        return candidates;
    }

    const Step& step = StepOf(entity, 0);
    const AttributeDa* inverse = step.next != 0 ? entity.GetAttribute(step.attribute)->inverse : nullptr;
    if (!inverse || !inverse->owner->ListSubEntities().empty() || !EndsAtId(*inverse->owner, step.next))
        return std::nullopt;
    if (const ToInstDa* related = inverse->owner->FindInstance(*id))
    {
        std::ranges::copy_if(FindCell(*related, *inverse).References(), std::back_inserter(candidates),
                             [&](const ToInstDa* instance) { return instance->GetMyEntity() == &entity; });
    }
    return candidates;
}

} // namespace DataCache
