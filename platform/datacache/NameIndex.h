#pragma once

#include "BlockPool.h"
#include "TextMatch.h"

#include <cstddef>
#include <optional>

namespace DataCache
{

/// Finds a name in a list without walking it, with the answer that a walk from the front would give: the first name
/// that equals it. The list may grow at its end between lookups, and the rule of case may change; any other change to
/// the list, or to a name in it, must be followed by `Forget`.
class NameIndex
{
public:
    /// `nameOf(position)` gives the name at a position of the list, which holds `size` names.
    template <class NameOf>
    std::optional<std::size_t> Find(std::wstring_view name, std::size_t size, bool caseSensitive,
                                    const NameOf& nameOf) noexcept
    {
        const auto isNamed = [&](std::size_t position) { return IsSameText(nameOf(position), name, caseSensitive); };
        if (!Cover(size, caseSensitive, nameOf))
            return Walk(size, isNamed);

        std::optional<std::size_t> first;
        const auto [begin, end] = m_positions.equal_range(HashText(name, caseSensitive));
        for (auto candidate = begin; candidate != end; ++candidate)
        {
            if ((!first || candidate->second < *first) && isNamed(candidate->second))
                first = candidate->second;
        }
        return first;
    }

    /// Calls `visit(position)` for every name that equals `name`, in no particular order.
    template <class NameOf, class Visit>
    void ForEachNamed(std::wstring_view name, std::size_t size, bool caseSensitive, const NameOf& nameOf,
                      const Visit& visit)
    {
        const auto isNamed = [&](std::size_t position) { return IsSameText(nameOf(position), name, caseSensitive); };
        if (!Cover(size, caseSensitive, nameOf))
        {
            for (std::size_t position = 0; position < size; ++position)
            {
                if (isNamed(position))
                    visit(position);
            }
            return;
        }
        const auto [begin, end] = m_positions.equal_range(HashText(name, caseSensitive));
        for (auto candidate = begin; candidate != end; ++candidate)
        {
            if (isNamed(candidate->second))
                visit(candidate->second);
        }
    }

    void Forget() noexcept
    {
        m_positions.clear();
        m_covered = 0;
    }

private:
    /// Takes in the names added since the last lookup; false when there is no memory for them.
    template <class NameOf>
    bool Cover(std::size_t size, bool caseSensitive, const NameOf& nameOf) noexcept
    {
        if (caseSensitive != m_caseSensitive || size < m_covered)
            Forget();
        m_caseSensitive = caseSensitive;
        try
        {
            for (; m_covered < size; ++m_covered)
                m_positions.emplace(HashText(nameOf(m_covered), caseSensitive), m_covered);
            return true;
        }
        catch (...)
        {
            Forget();
            return false;
        }
    }

    template <class IsNamed>
    static std::optional<std::size_t> Walk(std::size_t size, const IsNamed& isNamed) noexcept
    {
        for (std::size_t position = 0; position < size; ++position)
        {
            if (isNamed(position))
                return position;
        }
        return std::nullopt;
    }

    PooledMultimap<std::size_t, std::size_t> m_positions;
    /// The names before this position are in `m_positions`.
    std::size_t m_covered = 0;
    bool m_caseSensitive = false;
};

} // namespace DataCache
