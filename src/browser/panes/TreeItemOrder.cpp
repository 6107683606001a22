#include "browser/panes/TreeItemOrder.h"

#include "browser/panes/NameOrder.h"

#include <algorithm>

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
            record->group = known < firstNewGroup ? known : m_nextGroup++;
        }
        previous = record;
    }

    const auto precedes = [](const CTreeNodeRecord* record, const CTreeNodeRecord* other) {
        return Precedes(*record, *other);
    };
    if (!std::ranges::is_sorted(records, precedes))
        std::ranges::stable_sort(records, precedes);
}

bool CTreeItemOrder::Precedes(const CTreeNodeRecord& record, const CTreeNodeRecord& other) noexcept
{
    if (record.group != other.group)
        return record.group < other.group;
    if (record.isContinue || other.isContinue)
        return !record.isContinue;
    return CompareNames(record.name, other.name) < 0;
}
