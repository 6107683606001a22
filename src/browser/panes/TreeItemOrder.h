#pragma once

#include "browser/panes/TreeNodeRecord.h"

#include <span>
#include <unordered_map>

/// The alphabetical order of the trees. The children of a hidden node stand among those of its parent, and form a
/// group there. Groups stay in the order in which they came; in a group the names ignore case and "Continue..." is
/// last.
class CTreeItemOrder
{
public:
    /// Gives each run of records with one parent node its group, and sorts the runs. A later page joins the group of
    /// the first.
    void Sort(std::span<CTreeNodeRecord*> records);
    /// For when the trees have been emptied.
    void ForgetGroups() noexcept { m_groups.clear(); }

    static bool Precedes(const CTreeNodeRecord& record, const CTreeNodeRecord& other) noexcept;

private:
    std::unordered_map<const CBrowseNode*, unsigned> m_groups;
    unsigned m_nextGroup = 0;
};
