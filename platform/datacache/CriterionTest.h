#pragma once

#include "Comparison.h"

#include <datacache/Entity.h>

#include <map>
#include <unordered_map>

namespace DataCache
{

/// One criterion, applied to a structure that does not change meanwhile. Its long name is resolved once for each entity
/// that it passes, and what lies beyond an instance is worked out once, however many paths lead there.
class CriterionTest
{
public:
    explicit CriterionTest(const ToSelectCriterionDa& criterion) : m_criterion(criterion) {}

    /// `eOkDa` when the long name can lead from `entity` to values that can be compared; `eNotSupportedDa` when it
    /// leads only to blobs, which cannot be.
    cErrCodeDa Check(const ToEntityDa& entity);
    bool Holds(const ToInstDa& instance) { return Holds(instance, 0); }

    /// For a criterion that asks for one id, of the instance or of a related one: the only instances of `entity` that
    /// can meet it, found without a search.
    std::optional<std::vector<ToInstDa*>> LookUpCandidates(const ToEntityDa& entity);

private:
    /// What the long name means to one entity, from one position on.
    struct Step
    {
        /// 0 when it means nothing.
        int attribute = 0;
        /// Where the name goes on after a reference; 0 at its end.
        std::size_t next = 0;
        Comparison comparison;
        /// Where the entity does not know the name but some of its instances have it of their own: a comparison for
        /// each type that they give it. An instance without it meets nothing.
        std::map<cValTypDa, Comparison> ownComparisons;
        std::optional<cErrCodeDa> status;
        std::unordered_map<const ToInstDa*, bool> results;
    };

    Step& StepOf(const ToEntityDa& entity, std::size_t position);
    void AddOwnComparisons(Step& step, const ToEntityDa& entity, std::wstring_view name) const;
    cErrCodeDa Check(const ToEntityDa& entity, std::size_t position);
    bool Holds(const ToInstDa& instance, std::size_t position);
    bool HoldsForOwn(const ToInstDa& instance, const Step& step, std::size_t position) const;
    bool EndsAtId(const ToEntityDa& entity, std::size_t position);

    ToSelectCriterionDa m_criterion;
    std::map<std::pair<const ToEntityDa*, std::size_t>, Step> m_steps;
};

} // namespace DataCache
