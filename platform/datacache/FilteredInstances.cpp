#include "FilteredInstances.h"

namespace DataCache
{

std::span<ToInstDa* const> FilteredInstances::FindAtLeast(std::size_t count)
{
    if (!m_matcher || !m_matcher->IsCurrentFor(m_entity))
        Restart();

    const std::span<ToInstDa* const> candidates = m_candidates ? std::span(*m_candidates) : m_entity.ListInstances();
    for (; m_tested < candidates.size() && m_matches.size() < count; ++m_tested)
    {
        if (m_matcher->Matches(*candidates[m_tested]))
            m_matches.push_back(candidates[m_tested]);
    }
    return m_matches;
}

void FilteredInstances::Restart()
{
    m_tested = 0;
    m_matches.clear();
    m_candidates.reset();
    m_matcher.emplace(m_filter, m_entity);
    m_candidates = m_matcher->LookUpCandidates();
}

} // namespace DataCache
