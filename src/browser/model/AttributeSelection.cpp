#include "browser/model/AttributeSelection.h"

#include "browser/model/AttributePath.h"

namespace
{

void CollectNodes(CAttributeSelectionNode& node, std::vector<CAttributeSelectionNode*>& nodes)
{
    nodes.push_back(&node);
    for (const auto& [relation, child] : node.GetChildren())
        CollectNodes(*child, nodes);
}

void CollectMarkedPaths(const CAttributeSelectionNode& node, const String& prefix, std::vector<String>& paths)
{
    for (const CAttributeSelectionItem& item : node.GetItems())
    {
        if (item.GetMarked())
            paths.push_back(prefix + EscapePathPart(item.GetName()));
    }
    for (const auto& [relation, child] : node.GetChildren())
        CollectMarkedPaths(*child, prefix + EscapePathPart(relation) + L".", paths);
}

} // namespace

std::vector<CAttributeSelectionNode*> CAttributeSelection::GetAllNodes() const
{
    std::vector<CAttributeSelectionNode*> nodes;
    if (m_root)
        CollectNodes(*m_root, nodes);
    return nodes;
}

CAttributeSelectionItem* CAttributeSelection::FindItem(const String& path) const
{
    return m_root ? m_root->FindItem(path) : nullptr;
}

void CAttributeSelection::ClearMarks()
{
    for (CAttributeSelectionNode* node : GetAllNodes())
        node->ClearItemMarks();
}

void CAttributeSelection::MarkPaths(std::span<const String> paths)
{
    if (m_root)
        m_root->MarkPaths(paths);
}

std::vector<String> CAttributeSelection::GetMarkedPaths() const
{
    std::vector<String> paths;
    if (m_root)
        CollectMarkedPaths(*m_root, {}, paths);
    return paths;
}

String CAttributeSelection::GetMarkedPathsText() const
{
    return JoinEscapedList(GetMarkedPaths());
}
