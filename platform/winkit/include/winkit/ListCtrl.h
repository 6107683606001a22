#pragma once

#include <winkit/Wnd.h>

#include <functional>
#include <vector>

/// A row to insert into a list.
struct ListItem
{
    String text = {};
    int image = I_IMAGENONE;
    /// Counted from 1; 0 shows none.
    int stateImage = 0;
    int indent = 0;
    LPARAM data = 0;
};

/// The system's list view. Rows and columns count from 0, and -1 is no row.
///
/// With LVS_OWNERDATA the list keeps only the selection: set the number of rows with `SetItemCount` and override
/// `GetVirtualItem` and `GetVirtualText`. Its rows have no data.
class CListCtrl : public CWnd
{
public:
    /// LVFI_SUBSTRING, which MinGW's headers lack. It means the same as LVFI_PARTIAL.
    static constexpr UINT kFindSubstring = 0x0004;

    struct Hit
    {
        int row;
        int column;
        /// LVHT_ flags.
        UINT flags;
    };

    void SetExtendedStyle(DWORD style) noexcept { SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style); }
    /// `kind` is LVSIL_SMALL, LVSIL_NORMAL or LVSIL_STATE.
    void SetImageList(HIMAGELIST images, int kind) noexcept;
    HIMAGELIST GetImageList(int kind) const noexcept;
    HWND GetHeader() const noexcept { return reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)); }
    int GetStringWidth(const String& text) const noexcept;

    int GetColumnCount() const noexcept;
    /// Returns the column's index, or -1.
    int InsertColumn(int column, const String& heading, int width) noexcept;
    void DeleteColumn(int column) noexcept { SendMessage(LVM_DELETECOLUMN, column); }
    String GetColumnHeading(int column) const;
    void SetColumnHeading(int column, const String& heading) noexcept;
    /// An image of the header's image list.
    void SetColumnImage(int column, int image) noexcept;
    /// LVCFMT_ flags.
    int GetColumnFormat(int column) const noexcept;
    int GetColumnWidth(int column) const noexcept { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, column)); }
    void SetColumnWidth(int column, int width) noexcept;
    /// Shows the direction of a sort as the arrow of the column's heading, and takes it from every other; column -1
    /// takes it from all.
    void SetSortArrow(int column, bool descending) noexcept;
    /// The columns from left to right, as the user has arranged them.
    std::vector<int> GetColumnOrder() const;
    void SetColumnOrder(const std::vector<int>& order) noexcept;

    int GetItemCount() const noexcept { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    /// The number of rows of a virtual list, which keeps its scroll position.
    void SetItemCount(int count) noexcept { SendMessage(LVM_SETITEMCOUNT, count, LVSICF_NOSCROLL); }
    /// Returns where the row went, which in a sorted list need not be `row`; -1 on failure.
    int InsertItem(int row, const ListItem& item) noexcept;
    int AppendItem(const ListItem& item) noexcept { return InsertItem(GetItemCount(), item); }
    void DeleteItem(int row) noexcept { SendMessage(LVM_DELETEITEM, row); }
    /// Takes the sort arrow from the headings too, since the rows that come next stand in the order they are given.
    void DeleteAllItems() noexcept;

    String GetItemText(int row, int column = 0) const;
    void SetItemText(int row, int column, const String& text) noexcept;
    LPARAM GetItemData(int row) const noexcept { return Read(row, LVIF_PARAM).lParam; }
    int GetItemIndent(int row) const noexcept { return Read(row, LVIF_INDENT).iIndent; }
    UINT GetItemState(int row, UINT mask) const noexcept;
    /// Row -1 is every row.
    void SetItemState(int row, UINT state, UINT mask) noexcept;
    void SetStateImage(int row, int image) noexcept;
    /// The first row with this data, by a walk over the list.
    int FindItemData(LPARAM data) const noexcept;

    /// The next row after `row` with the LVNI_ flags.
    int GetNextItem(int row, UINT flags) const noexcept;
    int GetFirstSelected() const noexcept { return GetNextItem(-1, LVNI_SELECTED); }
    std::vector<int> GetSelectedRows() const;
    int GetSelectionMark() const noexcept { return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK)); }
    bool IsSelected(int row) const noexcept { return GetItemState(row, LVIS_SELECTED) != 0; }
    void SetSelected(int row, bool selected) noexcept;
    /// Makes `row` the only selected row and gives it the focus frame.
    void SelectOnly(int row) noexcept;

    /// `part` is one of the LVIR_ values.
    CRect GetItemRect(int row, int part = LVIR_BOUNDS) const noexcept;
    CRect GetCellRect(int row, int column) const noexcept;
    Hit HitTestEx(CPoint client) const noexcept;
    bool EnsureVisible(int row, bool partly = false) noexcept { return SendMessage(LVM_ENSUREVISIBLE, row, partly); }
    void Scroll(CSize by) noexcept { SendMessage(LVM_SCROLL, by.cx, by.cy); }

    /// Sorts by the rows' data; `compare` answers below, at or above zero. What it throws reaches the caller.
    void SortItems(const std::function<int(LPARAM, LPARAM)>& compare);

protected:
    /// The first cell of a row of a virtual list, and the text of any other.
    virtual ListItem GetVirtualItem(int /*row*/) { return {}; }
    virtual String GetVirtualText(int /*row*/, int /*column*/) { return {}; }

    const wchar_t* WindowClass() const override { return WC_LISTVIEWW; }
    bool OnCreate(const CREATESTRUCTW& creation) override;
    void OnSetFocus(HWND previous) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;

private:
    LVITEMW Read(int row, UINT mask) const noexcept;
    LRESULT ShadeSelection(NMLVCUSTOMDRAW& drawing) const noexcept;
    void SupplyVirtualItem(LVITEMW& request);
    int FindVirtualItem(const NMLVFINDITEMW& request);
};
