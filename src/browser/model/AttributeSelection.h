#pragma once

#include "browser/model/AttributeSelectionNode.h"

/// The columns of one list: the marked items of a tree that `ITNBConfig::BuildAttributeSelection` made. Without a tree
/// it finds nothing and changes nothing.
class CAttributeSelection
{
public:
    void SetRoot(std::unique_ptr<CAttributeSelectionNode> root) noexcept { m_root = std::move(root); }
    CAttributeSelectionNode* GetRoot() const noexcept { return m_root.get(); }
    void Clear() noexcept { m_root.reset(); }

    /// Parents before their children, and those in the order of their relations' names.
    std::vector<CAttributeSelectionNode*> GetAllNodes() const;
    /// Null when a part of the path is missing.
    CAttributeSelectionItem* FindItem(const String& path) const;

    void ClearMarks();
    /// Paths that lead nowhere are ignored.
    void MarkPaths(std::span<const String> paths);
    /// In the order of `GetAllNodes`.
    std::vector<String> GetMarkedPaths() const;
    /// What `SplitEscapedList` reads.
    String GetMarkedPathsText() const;

private:
    std::unique_ptr<CAttributeSelectionNode> m_root;
};
