#include <winkit/ListCtrl.h>

#include <winkit/Painting.h>

#include <algorithm>
#include <exception>
#include <string>

namespace
{

struct SortRun
{
    const std::function<int(LPARAM, LPARAM)>& compare;
    std::exception_ptr failure;
};

int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM context) noexcept
{
    SortRun& run = *reinterpret_cast<SortRun*>(context);
    try
    {
        return run.failure ? 0 : run.compare(first, second);
    }
    catch (...)
    {
        run.failure = std::current_exception();
        return 0;
    }
}

} // namespace

void CListCtrl::SetImageList(HIMAGELIST images, int kind) noexcept
{
    SendMessage(LVM_SETIMAGELIST, kind, reinterpret_cast<LPARAM>(images));
}

HIMAGELIST CListCtrl::GetImageList(int kind) const noexcept
{
    return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, kind));
}

int CListCtrl::GetStringWidth(const String& text) const noexcept
{
    return static_cast<int>(SendMessage(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int CListCtrl::InsertItem(int row, const ListItem& item) noexcept
{
    LVITEMW description{};
    description.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE | LVIF_INDENT | LVIF_PARAM;
    description.iItem = row;
    description.pszText = const_cast<wchar_t*>(item.text.c_str());
    description.iImage = item.image;
    description.state = INDEXTOSTATEIMAGEMASK(item.stateImage);
    description.stateMask = LVIS_STATEIMAGEMASK;
    description.iIndent = item.indent;
    description.lParam = item.data;
    return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&description)));
}

LVITEMW CListCtrl::Read(int row, UINT mask) const noexcept
{
    LVITEMW description{};
    description.mask = mask;
    description.iItem = row;
    SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&description));
    return description;
}

String CListCtrl::GetItemText(int row, int column) const
{
    // The control does not tell a text's length, only how much of it fitted.
    for (std::wstring text(128, L'\0');; text.resize(text.size() * 4))
    {
        LVITEMW description{};
        description.iSubItem = column;
        description.pszText = text.data();
        description.cchTextMax = static_cast<int>(text.size());
        if (SendMessage(LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&description)) < description.cchTextMax - 1)
            return description.pszText;
    }
}

void CListCtrl::SetItemText(int row, int column, const String& text) noexcept
{
    LVITEMW description{};
    description.iSubItem = column;
    description.pszText = const_cast<wchar_t*>(text.c_str());
    SendMessage(LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&description));
}

UINT CListCtrl::GetItemState(int row, UINT mask) const noexcept
{
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, row, mask));
}

void CListCtrl::SetItemState(int row, UINT state, UINT mask) noexcept
{
    LVITEMW description{};
    description.state = state;
    description.stateMask = mask;
    SendMessage(LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&description));
}

void CListCtrl::SetStateImage(int row, int image) noexcept
{
    SetItemState(row, INDEXTOSTATEIMAGEMASK(image), LVIS_STATEIMAGEMASK);
}

int CListCtrl::FindItemData(LPARAM data) const noexcept
{
    LVFINDINFOW search{};
    search.flags = LVFI_PARAM;
    search.lParam = data;
    return Handle() ? static_cast<int>(SendMessage(LVM_FINDITEMW, -1, reinterpret_cast<LPARAM>(&search))) : -1;
}

int CListCtrl::GetNextItem(int row, UINT flags) const noexcept
{
    return Handle() ? static_cast<int>(SendMessage(LVM_GETNEXTITEM, row, flags)) : -1;
}

std::vector<int> CListCtrl::GetSelectedRows() const
{
    std::vector<int> rows;
    for (int row = GetFirstSelected(); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

void CListCtrl::SetSelected(int row, bool selected) noexcept
{
    SetItemState(row, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void CListCtrl::SelectOnly(int row) noexcept
{
    SetSelected(-1, false);
    if (row < 0)
        return;
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SendMessage(LVM_SETSELECTIONMARK, 0, row);
}

CRect CListCtrl::GetItemRect(int row, int part) const noexcept
{
    CRect rect(part, 0, 0, 0);
    return SendMessage(LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect)) ? rect : CRect();
}

CRect CListCtrl::GetCellRect(int row, int column) const noexcept
{
    // LVM_GETSUBITEMRECT answers the whole row for column 0, so the header is asked.
    const CRect line = GetItemRect(row);
    CRect cell;
    if (line.IsEmpty() || !::SendMessageW(GetHeader(), HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&cell)))
        return {};
    const int scrolled = GetScrollPos(Handle(), SB_HORZ);
    return {cell.left - scrolled, line.top, cell.right - scrolled, line.bottom};
}

CListCtrl::Hit CListCtrl::HitTestEx(CPoint client) const noexcept
{
    LVHITTESTINFO test{};
    test.pt = client;
    test.iItem = -1;
    SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&test));
    // Below the last row the control counts on as if there were more.
    if (test.iItem < 0 || test.iItem >= GetItemCount())
        return {-1, -1, LVHT_NOWHERE};
    return {test.iItem, test.iSubItem, test.flags};
}

void CListCtrl::SortItems(const std::function<int(LPARAM, LPARAM)>& compare)
{
    SortRun run{compare, nullptr};
    SendMessage(LVM_SORTITEMS, reinterpret_cast<WPARAM>(&run), reinterpret_cast<LPARAM>(&CompareRows));
    if (run.failure)
        std::rethrow_exception(run.failure);
}

bool CListCtrl::OnCreate(const CREATESTRUCTW& creation)
{
    if (creation.style & LVS_OWNERDATA)
        SendMessage(LVM_SETCALLBACKMASK, LVIS_STATEIMAGEMASK);
    return true;
}

void CListCtrl::OnSetFocus(HWND)
{
    Default();
    // Without a focused row nothing would show the user where the key has led.
    if (IsKeyDown(VK_TAB) && GetItemCount() > 0 && GetNextItem(-1, LVNI_FOCUSED) < 0)
        SetItemState(static_cast<int>(SendMessage(LVM_GETTOPINDEX)), LVIS_FOCUSED, LVIS_FOCUSED);
}

bool CListCtrl::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    if (header.code == LVN_GETDISPINFOW && (GetStyle() & LVS_OWNERDATA))
        SupplyVirtualItem(reinterpret_cast<NMLVDISPINFOW&>(header).item);
    else if (header.code == LVN_ODFINDITEMW)
        result = FindVirtualItem(reinterpret_cast<NMLVFINDITEMW&>(header));
    else if (header.code == NM_CUSTOMDRAW && (GetStyle() & LVS_SHOWSELALWAYS) && !HasFocus())
        result = ShadeSelection(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
    else
        return false;
    return true;
}

LRESULT CListCtrl::ShadeSelection(NMLVCUSTOMDRAW& drawing) const noexcept
{
    if (drawing.nmcd.dwDrawStage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;

    // The state that comes with the notice calls every row selected in a list of this style.
    if (SendMessage(LVM_GETITEMSTATE, drawing.nmcd.dwItemSpec, LVIS_SELECTED))
    {
        drawing.nmcd.uItemState &= ~CDIS_SELECTED;
        drawing.clrTextBk = InactiveSelectionColor();
    }
    return CDRF_DODEFAULT;
}

void CListCtrl::SupplyVirtualItem(LVITEMW& request)
{
    const auto supplyText = [&](const String& text) {
        if ((request.mask & LVIF_TEXT) && request.pszText)
            lstrcpynW(request.pszText, text.c_str(), request.cchTextMax);
    };
    if (request.iItem < 0 || request.iItem >= GetItemCount())
        return supplyText({});
    if (request.iSubItem != 0)
        return supplyText(request.mask & LVIF_TEXT ? GetVirtualText(request.iItem, request.iSubItem) : String());

    const ListItem item = GetVirtualItem(request.iItem);
    supplyText(item.text);
    request.iImage = item.image;
    request.iIndent = item.indent;
    request.state = (request.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(item.stateImage);
}

/// Answers the search that typing in the list starts.
int CListCtrl::FindVirtualItem(const NMLVFINDITEMW& request)
{
    const LVFINDINFOW& wanted = request.lvfi;
    if (wanted.flags & LVFI_PARAM)
        return -1;
    const String text = wanted.psz;
    const bool isStart = wanted.flags & (LVFI_PARTIAL | kFindSubstring);
    const auto matches = [&](const ListItem& item) {
        return (isStart ? item.text.substr(0, text.length()) : item.text) == text;
    };

    const int count = GetItemCount();
    const int first = std::max(request.iStart, 0);
    const int end = wanted.flags & LVFI_WRAP ? first + count : count;
    for (int position = first; position < end; ++position)
    {
        if (matches(GetVirtualItem(position % count)))
            return position % count;
    }
    return -1;
}
