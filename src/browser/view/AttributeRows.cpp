/*
 * Keeps at most one row in the attribute list for a group of twin nodes, held by a twin that is
 * selected, or marked where marked nodes are listed too. `Update` follows a change in a node's
 * state and `Forget` takes a node out.
 */
#include "browser/view/AttributeRows.h"

#include "browser/model/ITNBConfig.h"

CListItemInfo MakeListRow(const ITNBConfig& config, CBrowseNode& node)
{
    return {.node = &node,
            .name = node.text,
            .image = config.GetBrowseIcon(node.GetElement()),
            .overlay = config.GetBrowseOverlay(node.GetElement()),
            .hasCheckBox = node.IsMarkable(),
            .markState = node.GetMarkState()};
}

bool CAttributeRows::IsListed(const CBrowseNode& node) const noexcept
{
    return node.listable && (node.selected || (m_listMarkedNodes && node.IsMarked()));
}

void CAttributeRows::Update(CBrowseNode& node)
{
    const CBrowseNode* shown = node.FindTwin([&](const CBrowseNode& twin) { return Shows(twin); });
    // The row stays with its twin while that one qualifies, even if `node` does too, so no second
    // row appears.
    if (shown && IsListed(*shown))
        return;

    if (shown)
        m_lists.GetAttributeList().RemoveNode(shown);
    AddToAttributeList(IsListed(node) ? &node : node.FindTwin([&](const CBrowseNode& twin) { return IsListed(twin); }));
}

void CAttributeRows::Forget(CBrowseNode& node)
{
    if (!Shows(node))
        return;
    m_lists.GetAttributeList().RemoveNode(&node);
    // `node` may still count as selected or marked, so it is left out here, or its row could come
    // straight back.
    AddToAttributeList(node.FindTwin([&](const CBrowseNode& twin) { return &twin != &node && IsListed(twin); }));
}

void CAttributeRows::AddToAttributeList(CBrowseNode* node)
{
    if (!node)
        return;
    // A negative icon or overlay index means no row.
    if (const CListItemInfo row = MakeListRow(*m_lists.GetConfig(), *node); row.image >= 0 && row.overlay >= 0)
        m_lists.GetAttributeList().AddItem(row);
}
