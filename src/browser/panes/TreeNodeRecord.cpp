/*
 * Deletes a node's items from both trees on destruction, and asks the upper tree alone whether
 * they exist.
 */
#include "browser/panes/TreeNodeRecord.h"

#include "browser/panes/InstTree.h"
#include "browser/panes/TreeController.h"

CTreeNodeRecord::~CTreeNodeRecord()
{
    for (const Pane tree : kTrees)
        m_controller.GetTree(tree).DeleteItem(In(tree).item);
}

bool CTreeNodeRecord::HasItems() const noexcept
{
    return m_controller.GetTree(Pane::UpperTree).Items().Contains(In(Pane::UpperTree).item);
}
