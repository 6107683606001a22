#pragma once

#include "browser/model/UserSettings.h"
#include "browser/panes/PaneTypes.h"

#include <winkit/Geometry.h>

#include <commctrl.h>

#include <memory>
#include <span>

class CAttributeSelectionNode;

/// A window that stands on one of the browser's tabs.
class IInfoWnd
{
public:
    virtual bool Create(const CRect& rect, HWND parent, UINT id) = 0;
    /// Leaves the column of the names and no other.
    virtual void InitColumns() = 0;
    /// `command` is one of the SW_ values.
    virtual void Show(int command) = 0;
    virtual void SetFont(HFONT font) = 0;

protected:
    ~IInfoWnd() = default;
};

/// The attribute list or the search list. A node has one row at most. Adding, finding and removing a row take constant
/// time, and the window catches up by itself.
class IInstanceListInfoWnd : public IInfoWnd
{
public:
    /// The `zeroWidth` of a list that has no width is -1.
    virtual ListColumns GetColumns() = 0;
    /// Paths that the attribute selection lacks are dropped, and no column becomes narrower than 30 pixels.
    virtual void SetColumns(const ListColumns& columns) = 0;
    virtual void SetZeroColumnHeading(const String& heading) = 0;
    /// The marked attributes of `root`, which may be null, become the columns; with `keepColumns` the present ones too.
    virtual void SetAttributeSelection(std::unique_ptr<CAttributeSelectionNode> root, bool keepColumns) = 0;

    // Both stay the caller's.
    virtual void SetStateImageList(HIMAGELIST images) = 0;
    virtual void SetImageList(HIMAGELIST images) = 0;

    virtual void AddItems(std::span<const CListItemInfo> items) = 0;
    virtual void AddItem(const CListItemInfo& item) = 0;
    virtual void RemoveNode(const CBrowseNode* node) = 0;
    virtual bool Contains(const CBrowseNode* node) const = 0;
    virtual void SetMarkState(const CBrowseNode* node, MarkState state) = 0;
    virtual void ClearSelection() = 0;
    /// The search list hands each of its nodes back to the view.
    virtual void Clear() = 0;
    /// Drops the rows of nodes that are gone, and reads the values of the others again.
    virtual void Refresh() = 0;

protected:
    ~IInstanceListInfoWnd() = default;
};
