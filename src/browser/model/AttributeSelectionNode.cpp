#include "browser/model/AttributeSelectionNode.h"

#include "browser/model/AttributePath.h"

#include <algorithm>

namespace
{

String WithSecondName(const String& name, const String& secondName)
{
    return secondName.empty() ? name : name + L" (" + secondName + L")";
}

} // namespace

CAttributeSelectionItem::CAttributeSelectionItem(const String& name, const String& storeName, int typeCode, int icon)
    : m_name(name), m_storeName(storeName), m_typeCode(typeCode), m_icon(icon)
{
}

String CAttributeSelectionItem::GetDisplayText() const
{
    return WithSecondName(m_name, m_storeName);
}

CAttributeSelectionNode::CAttributeSelectionNode(const String& name, int icon,
                                                 std::vector<CAttributeSelectionItem> items)
    : m_name(name), m_icon(icon), m_items(std::move(items))
{
}

CAttributeSelectionNode& CAttributeSelectionNode::AddChild(const String& relation, const String& name, int icon,
                                                           std::vector<CAttributeSelectionItem> items)
{
    auto child = std::make_unique<CAttributeSelectionNode>(name, icon, std::move(items));
    child->m_relation = relation;
    child->m_level = m_level + 1;
    return *m_children.insert_or_assign(relation, std::move(child)).first->second;
}

CAttributeSelectionNode* CAttributeSelectionNode::FindChild(const String& relation) const
{
    const auto found = m_children.find(relation);
    return found != m_children.end() ? found->second.get() : nullptr;
}

CAttributeSelectionItem* CAttributeSelectionNode::FindItemByName(const String& name)
{
    const auto found = std::ranges::find(m_items, name.view(), [](const auto& item) { return item.GetName().view(); });
    return found != m_items.end() ? &*found : nullptr;
}

CAttributeSelectionItem* CAttributeSelectionNode::FindItem(const String& path)
{
    const CAttributePath parsed = ParseAttributePath(path);
    if (!parsed.HasRelation())
        return FindItemByName(parsed.GetAttribute());
    CAttributeSelectionNode* child = FindChild(parsed.GetRelation());
    return child ? child->FindItem(parsed.GetAttribute()) : nullptr;
}

int CAttributeSelectionNode::CountMarked() const noexcept
{
    return static_cast<int>(std::ranges::count_if(m_items, &CAttributeSelectionItem::GetMarked));
}

void CAttributeSelectionNode::ClearItemMarks() noexcept
{
    for (CAttributeSelectionItem& item : m_items)
        item.SetMarked(false);
}

void CAttributeSelectionNode::SetVisibleAll(bool visible) noexcept
{
    for (CAttributeSelectionItem& item : m_items)
        item.SetVisible(visible);
}

void CAttributeSelectionNode::SetVisibleRecursive(bool visible) noexcept
{
    SetVisibleAll(visible);
    for (const auto& [relation, child] : m_children)
        child->SetVisibleRecursive(visible);
}

void CAttributeSelectionNode::MarkPaths(std::span<const String> paths)
{
    for (const String& path : paths)
    {
        if (CAttributeSelectionItem* item = FindItem(path))
            item->SetMarked(true);
    }
}

String FormatAttributeDisplayName(const CAttributeSelectionNode& node)
{
    return WithSecondName(node.GetName(), node.GetRelation());
}
