#pragma once

#include "CriterionTest.h"

namespace DataCache
{

/// How many "not"s and groups may stand around an operand: the matcher bounds its recursion so.
inline constexpr int kMaxFilterDepth = 200;

/// A filter's expression, made ready for the instances of one entity. It is good until the structure changes.
class FilterMatcher
{
public:
    FilterMatcher(const ToFilterDa& filter, const ToEntityDa& entity);

    /// Anything but `eOkDa` says why the filter does not fit the entity; then nothing matches.
    cErrCodeDa GetStatus() const noexcept { return m_status; }
    bool IsCurrentFor(const ToEntityDa& entity) const noexcept;

    bool Matches(const ToInstDa& instance) { return m_status == eOkDa && m_root.Holds(instance); }
    /// The few instances that can match, where an index tells them; nothing when all have to be tested.
    std::optional<std::vector<ToInstDa*>> LookUpCandidates() { return m_root.LookUpCandidates(*m_entity); }

private:
    class Parser;

    struct Node
    {
        bool Holds(const ToInstDa& instance) const;
        std::optional<std::vector<ToInstDa*>> LookUpCandidates(const ToEntityDa& entity) const;

        cFilterElemDa code = eAndDa;
        std::vector<Node> operands;
        std::unique_ptr<CriterionTest> test;
    };

    const ToEntityDa* m_entity;
    std::uint64_t m_revision;
    cErrCodeDa m_status = eOkDa;
    Node m_root;
};

} // namespace DataCache
