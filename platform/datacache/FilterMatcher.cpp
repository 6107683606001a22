/*
 * Turns a filter's sequence of elements into a tree of nodes and tests instances against it.
 * `Parser` descends recursively, with `or` binding less closely than `and`, and `and` less than
 * `not`; each criterion becomes a `CriterionTest` that is checked against the entity on the spot.
 * The constructor turns a thrown code into the status and leaves the default root, which would
 * hold for any instance, so the status has to be asked before the root.
 */
#include "FilterMatcher.h"

#include <datacache/Structure.h>

#include <algorithm>
#include <utility>

namespace DataCache
{

/// Turns the sequence of elements into a tree. Throws a `cErrCodeDa` when it cannot.
class FilterMatcher::Parser
{
public:
    Parser(const ToFilterDa& filter, const ToEntityDa& entity) : m_rest(filter.GetFilterElements()), m_entity(entity) {}

    Node ParseAll()
    {
        // No elements give the default node, an `and` of nothing, so an empty filter lets each
        // instance pass.
        Node root = m_rest.empty() ? Node() : ParseSeries(eOrDa, 0);
        if (!m_rest.empty())
            throw eBadFilterDa;
        return root;
    }

private:
    const FilterElementDa* Accept(cFilterElemDa code) noexcept
    {
        if (m_rest.empty() || m_rest.front().code != code)
            return nullptr;
        return &std::exchange(m_rest, m_rest.subspan(1)).front();
    }

    // `a or b and c` gives an `or` of `a` and an `and` of `b` and `c`. A series of one operand is
    // replaced by that operand, so `LookUpCandidates` sees through groups such as `( a )`.
    Node ParseSeries(cFilterElemDa joint, int depth)
    {
        Node series{joint, {}, nullptr};
        do
            series.operands.push_back(joint == eOrDa ? ParseSeries(eAndDa, depth) : ParseOperand(depth));
        while (Accept(joint));
        return series.operands.size() == 1 ? std::move(series.operands.front()) : std::move(series);
    }

    Node ParseOperand(int depth)
    {
        if (depth > kMaxFilterDepth)
            throw eBadFilterDa;
        if (const FilterElementDa* element = Accept(eCriterionDa))
            return MakeTest(*element->criterion);
        if (Accept(eNotDa))
        {
            Node negation{eNotDa, {}, nullptr};
            negation.operands.push_back(ParseOperand(depth + 1));
            return negation;
        }
        if (!Accept(eOpenGroupDa))
            throw eBadFilterDa;
        Node group = ParseSeries(eOrDa, depth + 1);
        if (!Accept(eCloseGroupDa))
            throw eBadFilterDa;
        return group;
    }

    Node MakeTest(const ToSelectCriterionDa& criterion)
    {
        auto test = std::make_unique<CriterionTest>(criterion);
        if (const cErrCodeDa status = test->Check(m_entity))
            throw status;
        return {eCriterionDa, {}, std::move(test)};
    }

    std::span<const FilterElementDa> m_rest;
    const ToEntityDa& m_entity;
};

FilterMatcher::FilterMatcher(const ToFilterDa& filter, const ToEntityDa& entity)
    : m_entity(&entity), m_revision(entity.GetDastru().GetRevision())
{
    try
    {
        m_root = Parser(filter, entity).ParseAll();
    }
    catch (cErrCodeDa status)
    {
        m_status = status;
    }
}

bool FilterMatcher::IsCurrentFor(const ToEntityDa& entity) const noexcept
{
    return &entity == m_entity && entity.GetDastru().GetRevision() == m_revision;
}

bool FilterMatcher::Node::Holds(const ToInstDa& instance) const
{
    const auto holds = [&](const Node& operand) { return operand.Holds(instance); };
    switch (code)
    {
    case eCriterionDa:
        return test->Holds(instance);
    case eOrDa:
        return std::ranges::any_of(operands, holds);
    case eNotDa:
        return std::ranges::none_of(operands, holds);
    default:
        return std::ranges::all_of(operands, holds);
    }
}

// Candidates of one operand suffice for an `and`, as whatever meets the whole meets that operand
// too; they still have to be tested against the rest. An `or` or a `not` gives no list, which
// means that all instances need testing, whereas an empty list means that none can match.
std::optional<std::vector<ToInstDa*>> FilterMatcher::Node::LookUpCandidates(const ToEntityDa& entity) const
{
    if (code == eCriterionDa)
        return test->LookUpCandidates(entity);
    if (code != eAndDa)
        return std::nullopt;
    for (const Node& operand : operands)
    {
        if (auto candidates = operand.LookUpCandidates(entity))
            return candidates;
    }
    return std::nullopt;
}

} // namespace DataCache
