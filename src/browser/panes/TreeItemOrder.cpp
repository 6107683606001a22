/*
 * Numbers the groups of sibling records and orders the records by group, then by name. Sort walks
 * the records to give each its group, looking up in m_groups the numbers of earlier calls, and
 * hands them to SortByKeys. Precedes compares two records by the groups already stored in them.
 */
#include "browser/panes/TreeItemOrder.h"

#include "browser/panes/NameOrder.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace
{

/// What `Precedes` looks at, ready to be compared as it is.
struct SortKey
{
    unsigned group;
    bool isContinue;
    std::wstring_view foldedName;
    CTreeNodeRecord* record;

    bool operator<(const SortKey& other) const noexcept
    {
        if (group != other.group || isContinue != other.isContinue)
            return std::tie(group, isContinue) < std::tie(other.group, other.isContinue);
        return std::ranges::lexicographical_compare(foldedName, other.foldedName);
    }
};

/// Records and their names lie all over the heap, where a long sort would mostly wait for memory. So it works on keys
/// that lie side by side.
void SortByKeys(std::span<CTreeNodeRecord*> records)
{
    std::wstring names;
    for (const CTreeNodeRecord* record : records)
        names += record->name;
    std::ranges::transform(names, names.begin(), FoldCase);

    std::vector<SortKey> keys;
    keys.reserve(records.size());
    // Folding maps one character to one, so the names' own sizes still cut the joined text: for
    // "Ab" and "cde" the keys view characters 0 to 1 and 2 to 4. The views point into `names`,
    // which must not change from here on.
    for (std::wstring_view rest = names; CTreeNodeRecord * record : records)
    {
        keys.push_back({record->group, record->isContinue, rest.substr(0, record->name.size()), record});
        rest.remove_prefix(record->name.size());
    }

    std::stable_sort(keys.begin(), keys.end());
    std::ranges::transform(keys, records.begin(), &SortKey::record);
}

} // namespace

void CTreeItemOrder::Sort(std::span<CTreeNodeRecord*> records)
{
    const unsigned firstNewGroup = m_nextGroup;
    const CTreeNodeRecord* previous = nullptr;
    for (CTreeNodeRecord* record : records)
    {
        if (previous && previous->parentNode == record->parentNode)
            record->group = previous->group;
        else
        {
            const unsigned known = m_groups.try_emplace(record->parentNode, m_nextGroup).first->second;
            // A number below firstNewGroup stems from an earlier call and is joined. A parent that
            // returns within one call opens another group: starting at 3, new parents P, Q, P get
            // 3, 4, 5, and the map keeps 3 for P.
            record->group = known < firstNewGroup ? known : m_nextGroup++;
        }
        previous = record;
    }

    SortByKeys(records);
}

bool CTreeItemOrder::Precedes(const CTreeNodeRecord& record, const CTreeNodeRecord& other) noexcept
{
    if (record.group != other.group)
        return record.group < other.group;
    if (record.isContinue || other.isContinue)
        return !record.isContinue;
    return CompareNames(record.name, other.name) < 0;
}
