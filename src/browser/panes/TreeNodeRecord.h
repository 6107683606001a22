#pragma once

#include "browser/panes/PaneTypes.h"

#include <widgets/TreeModel.h>

#include <array>

class CTreeController;

/// What both trees show of one node, and where. The tree controller makes it and the node owns it; it must not outlive
/// the controller.
///
/// A record takes its items, with their branches, out of the trees when it is destroyed, and the handle of a deleted
/// item is harmless. So nodes and items may go in any order, and nobody has to forget or re-read handles.
class CTreeNodeRecord : public CTreeItemInfo
{
public:
    /// The record's place in one tree.
    struct Place
    {
        widgets::TreeItem item;
        // As `CTreeController::SaveExpansion` found them. A top-level item counts as having an expanded parent.
        bool expanded = false;
        bool parentExpanded = false;
    };

    explicit CTreeNodeRecord(CTreeController& controller) noexcept : m_controller(controller) {}
    CTreeNodeRecord(const CTreeNodeRecord&) = delete;
    CTreeNodeRecord& operator=(const CTreeNodeRecord&) = delete;
    ~CTreeNodeRecord();

    Place& In(Pane tree) noexcept { return m_places[tree == Pane::LowerTree]; }
    const Place& In(Pane tree) const noexcept { return m_places[tree == Pane::LowerTree]; }
    /// A node has an item in both trees or in neither.
    bool HasItems() const noexcept;

    /// The rank of the item's group among its siblings: see `CTreeItemOrder`.
    unsigned group = 0;

private:
    CTreeController& m_controller;
    std::array<Place, 2> m_places;
};
