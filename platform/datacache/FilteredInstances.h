#pragma once

#include "FilterMatcher.h"

namespace DataCache
{

/// An entity's filter and the instances found to pass it so far. The search goes only as far as a reader needs, goes
/// on from there for the next page, and starts again when the structure has changed.
class FilteredInstances
{
public:
    FilteredInstances(const ToEntityDa& entity, const ToFilterDa& filter) : m_entity(entity), m_filter(filter) {}

    const ToFilterDa& GetFilter() const noexcept { return m_filter; }
    /// The first matches: `count` or more, unless there are fewer.
    std::span<ToInstDa* const> FindAtLeast(std::size_t count);

private:
    void Restart();

    const ToEntityDa& m_entity;
    ToFilterDa m_filter;
    std::optional<FilterMatcher> m_matcher;
    /// In place of all instances, where the filter asks for an id.
    std::optional<std::vector<ToInstDa*>> m_candidates;
    std::size_t m_tested = 0;
    std::vector<ToInstDa*> m_matches;
};

} // namespace DataCache
