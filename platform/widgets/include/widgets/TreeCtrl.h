#pragma once

#include <widgets/TreeColumns.h>
#include <widgets/TreeModel.h>

#include <winkit/ImageList.h>
#include <winkit/Mouse.h>
#include <winkit/Wnd.h>

#include <optional>
#include <string_view>

namespace widgets
{

/// How an item is drawn.
struct TreeItemLook
{
    /// An index into the image list; none when negative.
    int image = -1;
    /// An index into the state image list; none when 0.
    int stateImage = 0;
    /// Shows the button of an item whose children have not been inserted yet.
    bool hasChildren = false;
};

/// What lies under a point.
struct TreeHit
{
    enum class Area
    {
        Nowhere,
        Header,
        /// The right edge of `column` in the header.
        Divider,
        /// In the item's row, but on none of its parts.
        Beside,
        Button,
        StateIcon,
        Icon,
        /// The text in column 0, or a cell of another column.
        Label,
    };

    Area area = Area::Nowhere;
    TreeItem item = {};
    int column = TreeColumns::kNone;

    bool IsOnItem() const noexcept { return area == Area::StateIcon || area == Area::Icon || area == Area::Label; }
};

/// A tree with columns, a header, state images and multiple selection. It obeys the styles TVS_HASBUTTONS,
/// TVS_HASLINES, TVS_LINESATROOT, TVS_SHOWSELALWAYS and TVS_DISABLEDRAGDROP.
///
/// The tree stores no texts or images: it asks the derived class for those of the rows that it paints. Changes cost no
/// painting until the next WM_PAINT, so filling needs no preparation. Any of the `On` hooks may change the items,
/// destroy the window or delete the object.
class TreeCtrl : public CWnd
{
public:
    const TreeModel& Items() const noexcept { return m_items; }
    TreeItem InsertItem(TreeItem parent, TreeItem before, void* data);
    void DeleteItem(TreeItem item) noexcept;
    void DeleteAllItems() noexcept;
    /// To be called when the text or look of an item has changed.
    void Repaint() noexcept;

    const TreeColumns& Columns() const noexcept { return m_columns; }
    void SetColumns(TreeColumns columns) noexcept;
    /// Both stay the caller's.
    void SetImageLists(HIMAGELIST images, HIMAGELIST stateImages) noexcept;

    /// Expands as the user would, through the hooks. True when the item is expanded afterwards.
    bool Expand(TreeItem item);
    /// Also scrolls to show as many of the children as fit below the item.
    void ExpandAndReveal(TreeItem item);
    void Collapse(TreeItem item);
    /// Calls no hook.
    void SetExpanded(TreeItem item, bool expanded) noexcept;
    /// Expands the item's ancestors, without hooks, and scrolls it into view.
    void EnsureVisible(TreeItem item);

    /// Whether the user may select several items; `SetSelected` always may.
    void SetMultipleSelection(bool enable) noexcept { m_multipleSelection = enable; }
    bool IsMultipleSelection() const noexcept { return m_multipleSelection; }
    // These call no hook.
    void SetSelected(TreeItem item, bool selected) noexcept;
    void ClearSelection();
    void SetCurrentItem(TreeItem item) noexcept;
    /// The item with the focus frame, which need not be selected.
    TreeItem CurrentItem() const noexcept { return m_items.Contains(m_current) ? m_current : TreeItem(); }

    /// Highlights the target of a drag, which expands when the drag rests on it. The null item ends that.
    void SetDropHighlight(TreeItem item) noexcept;
    TreeItem DropHighlight() const noexcept { return m_items.Contains(m_dropTarget) ? m_dropTarget : TreeItem(); }
    /// One image: the item's icon and text.
    CImageList CreateDragImage(TreeItem item);

    TreeHit HitTest(CPoint point);
    /// An item's part of a column, which in column 0 starts behind the icon; empty for an item without a row.
    CRect GetCellRect(TreeItem item, int column);
    /// Where the whole text would be if nothing cut it off.
    CRect GetTextRect(TreeItem item, int column);
    /// By the edge of its column or of the window.
    bool IsTextCut(TreeItem item, int column);
    std::wstring_view GetItemText(TreeItem item, int column) const;

protected:
    /// `content` is that of a column. The text must last until the items change.
    virtual std::wstring_view TextOf(const void* data, int content) const = 0;
    virtual TreeItemLook LookOf(const void* data) const = 0;

    /// The place to insert the children. False refuses.
    virtual bool OnItemExpanding(TreeItem) { return true; }
    virtual void OnItemCollapsed(TreeItem) {}
    /// The user is making an item the current one, or changing the selection there. Answers the item to go on with,
    /// which is another when the tree was refilled meanwhile; none refuses.
    virtual TreeItem OnSelectionChanging(TreeItem item) { return item; }
    virtual void OnSelectionChanged(TreeItem) {}
    /// The left button was pressed and released on an item, without a drag.
    virtual void OnItemClicked(const TreeHit&) {}
    /// With either button, which is still down.
    virtual void OnBeginDrag(TreeItem) {}
    /// A key beyond the arrows that `OnKeyDown` acts on, which the tree claims from a dialog or a container.
    virtual bool IsOwnKey(UINT key) const;
    /// The user has let go of a divider.
    virtual void OnColumnResized(UINT /*keys*/) {}
    /// What the pointer is over; nothing once the rows have changed or moved under it.
    virtual void OnHover(const TreeHit&) noexcept {}

    const wchar_t* WindowClass() const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, CSize client) override;
    void OnPaint() override;
    bool OnEraseBackground(HDC) override { return true; }
    void OnSetFont(HFONT) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND) override { Repaint(); }
    void OnTimer(UINT_PTR id) override;
    void OnHScroll(UINT code, HWND bar) override;
    void OnVScroll(UINT code, HWND bar) override;
    void OnMouseWheel(UINT keys, int delta, CPoint screen) override;
    UINT OnGetDlgCode(const MSG* message) override;
    void OnKeyDown(UINT key) override;
    void OnChar(wchar_t character) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnRButtonDown(UINT keys, CPoint point) override;
    void OnRButtonUp(UINT keys, CPoint point) override;
    void OnRButtonDblClk(UINT keys, CPoint point) override { OnRButtonDown(keys, point); }
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnCaptureChanged(HWND) override { m_press.reset(); }
    bool OnSetCursor(HWND under, UINT hitTest) override;

private:
    class Painter;

    enum class SelectionChange
    {
        Keep,
        Replace,
        Toggle,
        ReplaceWithRange,
        AddRange,
    };

    /// A mouse button that is down, and where it went down.
    struct Press
    {
        TreeHit hit;
        CPoint point;
        UINT button;
        int columnWidth;
    };

    /// Sizes that follow from the font and the image lists.
    struct Metrics
    {
        int rowHeight = 0;
        int headerHeight = 0;
        int indent = 0;
        CSize image;
        CSize stateImage;
    };

    /// The parts of a row in column 0, from left to right. A part that the item lacks has no width.
    struct RowParts
    {
        CRect button;
        CRect stateIcon;
        CRect icon;
        CRect cell;
    };

    static constexpr UINT_PTR kDropExpansionTimer = 1;
    static constexpr int kTextMargin = 3;

    void UpdateLayout();
    void Measure();
    void UpdateScrollBars();
    int RowsPerPage() const noexcept;
    void ScrollToRow(int row);
    void ScrollToColumnOffset(int x);
    void ScrollRowIntoView(int row);
    int ScrolledPosition(int bar, UINT code, int line) const noexcept;
    CRect RowRect(int row) const;
    RowParts PartsOf(TreeItem item, const CRect& row) const;
    CRect LabelRect(TreeItem item, const CRect& cell) const;
    bool CanExpand(TreeItem item) const;

    void Toggle(TreeItem item);
    void ExpandBranch(TreeItem item);
    void Select(TreeItem item, SelectionChange change);
    SelectionChange ChangeForClick(TreeItem item, UINT keys) const noexcept;
    void BeginPress(const TreeHit& hit, UINT keys, CPoint point, UINT button);
    std::optional<Press> EndPress() noexcept;
    void MoveTo(TreeItem item);
    std::optional<int> RowForKey(UINT key);

    TreeModel m_items;
    TreeColumns m_columns;
    HIMAGELIST m_images = nullptr;
    HIMAGELIST m_stateImages = nullptr;
    bool m_multipleSelection = false;

    TreeItem m_current;
    TreeItem m_anchor;
    TreeItem m_dropTarget;
    std::optional<Press> m_press;
    std::wstring m_typed;
    DWORD m_typedAt = 0;
    CWheelCounter m_wheel;

    Metrics m_metrics;
    // The first row stays with its item while rows come and go above it; the number serves when the item has none.
    TreeItem m_topItem;
    int m_topRow = 0;
    int m_columnOffset = 0;
    bool m_layoutStale = true;
    bool m_repaintPending = false;
};

} // namespace widgets
