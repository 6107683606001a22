#pragma once

#include "browser/panes/ListController.h"
#include "browser/view/BrowseNode.h"

/// The row of a node in either list. Its image is negative when the node's browse element names none.
CListItemInfo MakeListRow(const ITNBConfig& config, CBrowseNode& node);

/// Decides what the attribute list shows: one row for each object that is selected and, unless the user has switched
/// that off, for each listable one that is marked.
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
    bool Shows(const CBrowseNode& node) const { return m_lists.GetAttributeList().Contains(&node); }

private:
    bool IsListed(const CBrowseNode& node) const noexcept;
    void AddRow(CBrowseNode& preferred, const CBrowseNode* except);

    CListController& m_lists;
    bool m_listMarkedNodes = true;
};
