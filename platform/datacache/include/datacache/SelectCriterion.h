#pragma once

#include <datacache/Values.h>

#include <memory>

namespace DataCache
{

enum cSelOpDa : int
{
    eEqualDa = 0,
    eNotEqualDa = 1,
    eLessDa = 2,
    eLessOrEqualDa = 3,
    eGreaterDa = 4,
    eGreaterOrEqualDa = 5,
    eWithinDa = 6,  ///< From the first operand to the last, both included.
    eOutsideDa = 7, ///< Before the first operand or after the last.
    eLikeDa = 10,   ///< Equal, where a text operand may hold wildcards.
};

/// How the texts among a criterion's operands read. As the cache's interface gives them, the no-value text stands for a
/// missing value; as the cache keeps them, a text that reads so but was quoted in a file is a text (`ToInstDa`).
enum cTextFormDa : int
{
    eGivenTextsDa = 0,
    eKeptTextsDa = 1,
};

struct WildcardsDa
{
    wchar_t one = L'?';
    wchar_t many = L'*';
    /// Makes the character after it stand for itself.
    wchar_t escape = L'\x1b';

    bool operator==(const WildcardsDa&) const = default;
};

} // namespace DataCache

/// One condition on an attribute. Its long name may lead over references ("children.unit.name"). It holds for an
/// instance when any value that the name reaches meets it, so a missing value meets no condition.
class DATACACHE_API ToSelectCriterionDa
{
public:
    /// Copies the operands. Fails, changing nothing, for an empty name, an unknown operator, no operand, or operands
    /// that are references or binary blocks. The case sensitivity and the wildcards stay as they are.
    [[nodiscard]] DataCache::cErrCodeDa Set(const String& longName, DataCache::cSelOpDa selectOperator,
                                            DataCache::ValuesDa operands,
                                            DataCache::cTextFormDa form = DataCache::eGivenTextsDa);

    const String& GetLongAttributeName() const noexcept { return m_longName; }
    void SetLongAttributeName(const String& longName) { m_longName = longName; }
    /// True when the long name holds a "." after its first character.
    bool IsOverRelation() const noexcept { return m_longName.find(L'.', 1) != String::npos; }

    DataCache::cSelOpDa GetOperator() const noexcept { return m_operator; }
    /// Good until the criterion is set again or destroyed. Its texts are given ones.
    DataCache::ValuesDa GetOperands() const noexcept { return m_operands; }
    /// The same operands with their texts as the cache keeps them, which is how it matches and writes them.
    DataCache::ValuesDa GetKeptOperands() const noexcept { return m_keptOperands; }

    bool GetCaseSensitivity() const noexcept { return m_caseSensitive; }
    void SetCaseSensitivity(bool caseSensitive) noexcept { m_caseSensitive = caseSensitive; }

    const DataCache::WildcardsDa& GetWildcards() const noexcept { return m_wildcards; }
    void SetWildcards(wchar_t one, wchar_t many, wchar_t escape) noexcept { m_wildcards = {one, many, escape}; }

private:
    String m_longName;
    DataCache::cSelOpDa m_operator = DataCache::eEqualDa;
    DataCache::ValuesDa m_operands;
    DataCache::ValuesDa m_keptOperands;
    /// Owns what `m_operands` and `m_keptOperands` show. It is never changed, so copies of the criterion share it.
    std::shared_ptr<const void> m_storage;
    bool m_caseSensitive = true;
    DataCache::WildcardsDa m_wildcards;
};
