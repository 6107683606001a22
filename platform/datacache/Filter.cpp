/*
 * Holds a filter as a flat sequence of elements, criteria among operators and groups, and
 * evaluates it through a `FilterMatcher` built from that sequence. The matcher is made at the
 * first evaluation and kept; a new element or a change of case sensitivity drops it, and
 * `Evaluate` replaces it when it no longer suits the entity or the structure's revision. The order
 * of the elements is not checked while they are added: `Validate` and `Evaluate` report what is
 * wrong with it.
 */
#include "FilterMatcher.h"
#include "KeptText.h"

#include <datacache/Structure.h>

#include <algorithm>

using namespace DataCache;

namespace
{

bool IsOperator(cSelOpDa code) noexcept
{
    return (code >= eEqualDa && code <= eOutsideDa) || code == eLikeDa;
}

/// Whether an "or" joins the elements outside any group, where it would bind less closely than an "and" beside them.
bool HasOuterAlternative(std::span<const FilterElementDa> elements) noexcept
{
    int depth = 0;
    for (const FilterElementDa& element : elements)
    {
        depth += element.code == eOpenGroupDa ? 1 : element.code == eCloseGroupDa ? -1 : 0;
        if (depth == 0 && element.code == eOrDa)
            return true;
    }
    return false;
}

/// The elements as an operand of "and": in a group when they need one. A group more would make the filter deeper each
/// time that it is joined, until the data cache refused it.
void AppendOperand(std::vector<FilterElementDa>& elements, std::span<const FilterElementDa> operand)
{
    // `a or b` joined with `c` becomes `( a or b ) and c`. A further join finds that `or` at depth
    // 1 and adds no group.
    const bool grouped = HasOuterAlternative(operand);
    if (grouped)
        elements.push_back({eOpenGroupDa, std::nullopt});
    elements.insert(elements.end(), operand.begin(), operand.end());
    if (grouped)
        elements.push_back({eCloseGroupDa, std::nullopt});
}

} // namespace

cErrCodeDa ToSelectCriterionDa::Set(const String& longName, cSelOpDa selectOperator, ValuesDa operands,
                                    cTextFormDa form)
{
    // The checks come before the first assignment, so a refused call leaves the criterion as it
    // was.
    if (longName.empty() || !IsOperator(selectOperator) || operands.count < 1 || !operands.data)
        return eBadValueDa;
    if (operands.type == eInstDa || ElementSize(operands.type) == 0)
        return eTypeMismatchDa;

    // Mostly both forms are one, and so is their storage.
    const ValueBuffer copy = CopyValues(operands);
    const ValueBuffer kept = form == eKeptTextsDa ? copy : KeepGivenTexts(copy);
    const ValueBuffer given = form == eKeptTextsDa ? GivenTexts(copy.values) : copy;
    // The operand members are taken from this shared pair, not from the locals, and `m_storage`
    // keeps the pair alive for as long as they refer to it.
    const auto both = std::make_shared<const std::pair<ValueBuffer, ValueBuffer>>(given, kept);
    m_longName = longName;
    m_operator = selectOperator;
    m_operands = both->first.values;
    m_keptOperands = both->second.values;
    m_storage = both;
    return eOkDa;
}

void ToFilterDa::Reset() noexcept
{
    m_elements.clear();
    m_matcher.reset();
}

void ToFilterDa::AddFilterElement(cFilterElemDa code)
{
    // The code and the criterion must go together: the matcher's parser reads the criterion of an
    // `eCriterionDa` element without testing that it is there.
    m_elements.push_back({code, code == eCriterionDa ? std::optional(ToSelectCriterionDa()) : std::nullopt});
    m_matcher.reset();
}

void ToFilterDa::AddFilterElement(const ToSelectCriterionDa& criterion)
{
    m_elements.push_back({eCriterionDa, criterion});
    m_matcher.reset();
}

void ToFilterDa::AddConjunct(const ToFilterDa& other)
{
    if (m_elements.empty())
        *this = other;
    else if (!other.m_elements.empty())
    {
        // Built aside, because `other` may be this very filter, whose elements are then read
        // twice.
        std::vector<FilterElementDa> joined;
        AppendOperand(joined, m_elements);
        joined.push_back({eAndDa, std::nullopt});
        AppendOperand(joined, other.m_elements);
        m_elements = std::move(joined);
        m_matcher.reset();
    }
}

void ToFilterDa::AddConjunct(const ToSelectCriterionDa& criterion)
{
    ToFilterDa other;
    other.AddFilterElement(criterion);
    AddConjunct(other);
}

void ToFilterDa::SetCaseSensitivity(bool caseSensitive) noexcept
{
    for (FilterElementDa& element : m_elements)
    {
        if (element.criterion)
            element.criterion->SetCaseSensitivity(caseSensitive);
    }
    m_matcher.reset();
}

std::vector<const ToSelectCriterionDa*> ToFilterDa::GetSelectCriterions() const
{
    std::vector<const ToSelectCriterionDa*> criteria;
    for (const FilterElementDa& element : m_elements)
    {
        if (element.criterion)
            criteria.push_back(&*element.criterion);
    }
    return criteria;
}

int ToFilterDa::CountSelectCriterions() const noexcept
{
    return static_cast<int>(std::ranges::count(m_elements, eCriterionDa, &FilterElementDa::code));
}

bool ToFilterDa::IsCombined() const noexcept
{
    return std::ranges::any_of(m_elements, [](const FilterElementDa& element) {
        return element.criterion && element.criterion->IsOverRelation();
    });
}

cErrCodeDa ToFilterDa::Validate(const ToEntityDa& entity) const
{
    return FilterMatcher(*this, entity).GetStatus();
}

bool ToFilterDa::Evaluate(const ToInstDa& instance, cErrCodeDa& status) const
{
    const ToEntityDa* entity = instance.GetMyEntity();
    if (!entity)
    {
        status = eInstanceGoneDa;
        return false;
    }
    // A matcher keeps the results that its tests have worked out for instances, so it may serve
    // again only for the same entity at an unchanged revision.
    if (!m_matcher || !m_matcher->IsCurrentFor(*entity))
        m_matcher = std::make_shared<FilterMatcher>(*this, *entity);
    status = m_matcher->GetStatus();
    // A filter that does not fit gives false here too, so `status` is what tells that from an
    // instance that fails the filter.
    return m_matcher->Matches(instance);
}
