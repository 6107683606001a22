#pragma once

#include "base/hv/qar/StringBase.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

/// An attribute that a list can show as a column.
class CAttributeSelectionItem
{
public:
    CAttributeSelectionItem(const String& name, const String& storeName, int typeCode, int icon);

    /// The column's heading: the display name when names are mapped.
    const String& GetName() const noexcept { return m_name; }
    const String& GetStoreName() const noexcept { return m_storeName; }
    /// "name (store name)".
    String GetDisplayText() const;
    /// A `DataTypeCode`.
    int GetTypeCode() const noexcept { return m_typeCode; }
    int GetIcon() const noexcept { return m_icon; }

    /// A marked item is a column.
    bool GetMarked() const noexcept { return m_marked; }
    void SetMarked(bool marked) noexcept { m_marked = marked; }
    /// A visible item is offered for choice.
    bool GetVisible() const noexcept { return m_visible; }
    void SetVisible(bool visible) noexcept { m_visible = visible; }

private:
    String m_name;
    String m_storeName;
    int m_typeCode;
    int m_icon;
    bool m_marked = false;
    bool m_visible = true;
};

/// An entity in the tree from which columns are chosen. It owns its items and, under the name of each relation, the
/// node of the entity that this leads to; all keep their addresses. It holds nothing of the store.
class CAttributeSelectionNode
{
public:
    /// Relation names are compared ignoring case.
    using Children = std::map<String, std::unique_ptr<CAttributeSelectionNode>>;

    /// Makes a root.
    CAttributeSelectionNode(const String& name, int icon, std::vector<CAttributeSelectionItem> items);
    /// Replaces any child of the same relation.
    CAttributeSelectionNode& AddChild(const String& relation, const String& name, int icon,
                                      std::vector<CAttributeSelectionItem> items);

    const String& GetName() const noexcept { return m_name; }
    /// What leads here from the parent; empty at the root.
    const String& GetRelation() const noexcept { return m_relation; }
    int GetLevel() const noexcept { return m_level; }
    int GetIcon() const noexcept { return m_icon; }
    bool IsRoot() const noexcept { return m_level == 0; }
    /// The attribute dialog lists the expanded nodes from the start.
    bool IsExpanded() const noexcept { return m_expanded; }
    void SetExpanded(bool expanded) noexcept { m_expanded = expanded; }

    std::span<CAttributeSelectionItem> GetItems() noexcept { return m_items; }
    std::span<const CAttributeSelectionItem> GetItems() const noexcept { return m_items; }
    const Children& GetChildren() const noexcept { return m_children; }

    // Each is null when there is none.
    CAttributeSelectionNode* FindChild(const String& relation) const;
    /// The name must match exactly.
    CAttributeSelectionItem* FindItemByName(const String& name);
    /// Follows an attribute path down from this node.
    CAttributeSelectionItem* FindItem(const String& path);

    // Of this node's own items.
    int CountMarked() const noexcept;
    void ClearItemMarks() noexcept;
    void SetVisibleAll(bool visible) noexcept;

    void SetVisibleRecursive(bool visible) noexcept;
    /// Paths that lead nowhere are ignored.
    void MarkPaths(std::span<const String> paths);

private:
    String m_name;
    String m_relation;
    int m_level = 0;
    int m_icon;
    bool m_expanded = false;
    std::vector<CAttributeSelectionItem> m_items;
    Children m_children;
};

/// "entity (relation)"; the entity's name alone for a root.
String FormatAttributeDisplayName(const CAttributeSelectionNode& node);
