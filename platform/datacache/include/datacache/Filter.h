#pragma once

#include <datacache/SelectCriterion.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class ToEntityDa;

namespace DataCache
{

class FilterMatcher;

/// What a filter is made of. "Not" binds closest, then "and", then "or".
enum cFilterElemDa : int
{
    eCriterionDa = 0,
    eAndDa = 1,
    eOrDa = 2,
    eNotDa = 3,
    eOpenGroupDa = 4,
    eCloseGroupDa = 5,
};

struct FilterElementDa
{
    cFilterElemDa code;
    /// Present exactly when the code is `eCriterionDa`.
    std::optional<ToSelectCriterionDa> criterion;
};

} // namespace DataCache

/// A logical expression over select criteria, held as the sequence of its elements. It is a value: copy it freely.
/// An empty filter lets every instance pass.
class DATACACHE_API ToFilterDa
{
public:
    void Reset() noexcept;
    void AddFilterElement(DataCache::cFilterElemDa code);
    void AddFilterElement(const ToSelectCriterionDa& criterion);
    /// Narrows the filter to what also meets `other`, adding the conjunction and the groups that this needs.
    void AddConjunct(const ToFilterDa& other);
    void AddConjunct(const ToSelectCriterionDa& criterion);
    /// Sets the case sensitivity of every criterion.
    void SetCaseSensitivity(bool caseSensitive) noexcept;

    std::span<const DataCache::FilterElementDa> GetFilterElements() const noexcept { return m_elements; }
    int CountFilterElements() const noexcept { return static_cast<int>(m_elements.size()); }
    /// Good until the filter changes.
    std::vector<const ToSelectCriterionDa*> GetSelectCriterions() const;
    int CountSelectCriterions() const noexcept;
    /// True when a criterion leads over a relation.
    bool IsCombined() const noexcept;

    /// Checks that the elements form an expression, that every long name leads from `entity` to an attribute, and that
    /// the operands can be compared with its values.
    [[nodiscard]] DataCache::cErrCodeDa Validate(const ToEntityDa& entity) const;
    /// Whether the instance passes. False, with a status other than `eOkDa`, when the filter does not fit the
    /// instance's entity or the instance is gone.
    bool Evaluate(const ToInstDa& instance, DataCache::cErrCodeDa& status) const;

private:
    std::vector<DataCache::FilterElementDa> m_elements;
    /// What the last evaluation worked out, kept for the next instance of the same entity.
    mutable std::shared_ptr<DataCache::FilterMatcher> m_matcher;
};
