#include <winkit/ListCtrl.h>

int CListCtrl::GetColumnCount() const noexcept
{
    const HWND header = GetHeader();
    return header ? static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int CListCtrl::InsertColumn(int column, const String& heading, int width) noexcept
{
    LVCOLUMNW description{};
    description.mask = LVCF_TEXT | LVCF_WIDTH;
    description.pszText = const_cast<wchar_t*>(heading.c_str());
    description.cx = width;
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&description)));
}

String CListCtrl::GetColumnHeading(int column) const
{
    wchar_t heading[1024]{};
    LVCOLUMNW description{};
    description.mask = LVCF_TEXT;
    description.pszText = heading;
    description.cchTextMax = std::size(heading);
    SendMessage(LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&description));
    return description.pszText;
}

void CListCtrl::SetColumnHeading(int column, const String& heading) noexcept
{
    LVCOLUMNW description{};
    description.mask = LVCF_TEXT;
    description.pszText = const_cast<wchar_t*>(heading.c_str());
    SendMessage(LVM_SETCOLUMNW, column, reinterpret_cast<LPARAM>(&description));
}

void CListCtrl::SetColumnImage(int column, int image) noexcept
{
    LVCOLUMNW description{};
    description.mask = LVCF_IMAGE | LVCF_FMT;
    description.iImage = image;
    description.fmt = GetColumnFormat(column) | LVCFMT_IMAGE | LVCFMT_COL_HAS_IMAGES;
    SendMessage(LVM_SETCOLUMNW, column, reinterpret_cast<LPARAM>(&description));
}

int CListCtrl::GetColumnFormat(int column) const noexcept
{
    LVCOLUMNW description{};
    description.mask = LVCF_FMT;
    SendMessage(LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&description));
    return description.fmt;
}

void CListCtrl::SetColumnWidth(int column, int width) noexcept
{
    SendMessage(LVM_SETCOLUMNWIDTH, column, MAKELPARAM(width, 0));
}

void CListCtrl::SetSortArrow(int column, bool descending) noexcept
{
    // Through the header, since the list view's column formats have no arrows.
    const HWND header = GetHeader();
    const int count = GetColumnCount();
    for (int index = 0; index < count; ++index)
    {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        if (!::SendMessageW(header, HDM_GETITEMW, index, reinterpret_cast<LPARAM>(&item)))
            continue;
        const int arrow = index != column ? 0 : descending ? HDF_SORTDOWN : HDF_SORTUP;
        const int format = (item.fmt & ~(HDF_SORTUP | HDF_SORTDOWN)) | arrow;
        if (format == item.fmt)
            continue;
        item.fmt = format;
        ::SendMessageW(header, HDM_SETITEMW, index, reinterpret_cast<LPARAM>(&item));
    }
}

void CListCtrl::DeleteAllItems() noexcept
{
    SendMessage(LVM_DELETEALLITEMS);
    SetSortArrow(-1, false);
}

std::vector<int> CListCtrl::GetColumnOrder() const
{
    std::vector<int> order(GetColumnCount());
    SendMessage(LVM_GETCOLUMNORDERARRAY, order.size(), reinterpret_cast<LPARAM>(order.data()));
    return order;
}

void CListCtrl::SetColumnOrder(const std::vector<int>& order) noexcept
{
    SendMessage(LVM_SETCOLUMNORDERARRAY, order.size(), reinterpret_cast<LPARAM>(order.data()));
    Invalidate();
}
