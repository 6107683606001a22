#pragma once

#include "browser/panes/ListController.h"
#include "browser/view/BrowseNode.h"

/// The row of a node in either list. Its image is negative when the node's browse element names none.
CListItemInfo MakeListRow(const ITNBConfig& config, CBrowseNode& node);

/// Decides what the attribute list shows: one row for each listable object that is selected or, unless the user has
/// switched that off, marked. A node whose browse element names no images cannot have a row.
class CAttributeRows
{
public:
    explicit CAttributeRows(CListController& lists) noexcept : m_lists(lists) {}

    /// The rows follow with the next `Update` of each marked node.
    void SetListMarkedNodes(bool list) noexcept { m_listMarkedNodes = list; }
    /// Adds or removes the row of the node's object, as the object's states now ask.
    void Update(CBrowseNode& node);
    /// The node is about to be deleted: a twin that is listed too takes over its row.
    void Forget(CBrowseNode& node);

private:
    bool Shows(const CBrowseNode& node) const { return m_lists.GetAttributeList().Contains(&node); }
    bool IsListed(const CBrowseNode& node) const noexcept;
    void AddToAttributeList(CBrowseNode* node);

    CListController& m_lists;
    bool m_listMarkedNodes = true;
};
