#include "stores/list/ElementListCtrl.h"

#include "base/Guard.h"
#include "framework/gui/Icons.h"
#include "framework/gui/KeyState.h"
#include "resources/stores/Ids.h"

#include <winkit/Resources.h>

#include <unordered_map>

namespace
{

constexpr int kIconSize = 16;
/// For a store type without an icon of its own.
constexpr int kDefaultImage = 0;
/// Of the window and its columns, until they are fitted.
constexpr int kInitialSize = 10;
constexpr int kHeadingMargins = 18;

constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                             LVS_ALIGNLEFT | LVS_NOSORTHEADER;
constexpr UINT kSelectedAndFocused = LVIS_SELECTED | LVIS_FOCUSED;

static_assert(LVIS_SELECTED == LVNI_SELECTED && LVIS_FOCUSED == LVNI_FOCUSED, "A state also serves to find its row");

} // namespace

CElementListCtrl::CElementListCtrl(IStoreBrowserImpl& browser, Layout layout)
    : m_browser(browser), m_layout(std::move(layout)), m_images(CSize(kIconSize, kIconSize))
{
    m_images.Add(LoadIconResource(IDI_STORE_DEFAULT, kIconSize).get());
}

bool CElementListCtrl::CreateIn(HWND parent)
{
    const CRect rect(0, 0, kInitialSize, kInitialSize);
    if (!Create({.parent = parent, .rect = rect, .id = m_layout.id, .style = kListStyle | m_layout.style}))
        return false;

    SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    SetImageList(m_images.Handle(), LVSIL_SMALL);
    for (const UINT heading : m_layout.headings)
        InsertColumn(GetColumnCount(), LoadText(heading), kInitialSize);
    return true;
}

void CElementListCtrl::OnDestroy()
{
    // The list view would destroy the images with itself.
    SetImageList(nullptr, LVSIL_SMALL);
    CListCtrl::OnDestroy();
}

void CElementListCtrl::Resize(CSize size)
{
    MoveWindow({{}, size});
    FitColumns();
}

void CElementListCtrl::OnSetFont(HFONT font)
{
    ::SendMessageW(GetHeader(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    FitColumns();
}

void CElementListCtrl::FitColumns()
{
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
        // Wine's list view allows for narrower margins than its header draws, and would cut the heading.
        const int headingWidth = GetStringWidth(GetColumnHeading(column)) + kHeadingMargins;
        if (!(GetStyle() & LVS_NOCOLUMNHEADER) && GetColumnWidth(column) < headingWidth)
            SetColumnWidth(column, headingWidth);
    }
}

void CElementListCtrl::Fill(const std::vector<ElementRow>& rows)
{
    if (!Handle())
        return;
    ChangeRows([&] {
        // The list view deletes all rows without a word about the current one.
        m_lossPending |= GetCurrentRow() >= 0;
        ReplaceRows(rows);
        // Only now is it known whether there is a scroll bar to leave room for.
        FitColumns();
    });
}

void CElementListCtrl::ReplaceRows(const std::vector<ElementRow>& rows)
{
    const CRedrawLock redraw(*this);
    DeleteAllItems();
    m_images.Truncate(kDefaultImage + 1);

    std::unordered_map<IConfigurationNode*, int> imageOfType;
    for (const ElementRow& row : rows)
    {
        const auto [entry, isNewType] = imageOfType.try_emplace(row.storeType.get());
        if (isNewType)
            entry->second = AddImage(row);
        InsertRow(row, entry->second);
    }
}

void CElementListCtrl::AddRow(const ElementRow& row)
{
    if (!Handle() || FindRow(row.name) >= 0)
        return;
    InsertRow(row, AddImage(row));
    FitColumns();
}

void CElementListCtrl::InsertRow(const ElementRow& row, int image)
{
    const int index = AppendItem({.text = row.name, .image = image});
    int column = 0;
    for (const String& detail : row.details)
        SetItemText(index, ++column, detail);
}

int CElementListCtrl::AddImage(const ElementRow& row)
{
    const int image = m_images.Add(ElementIcon(row.storeType.get()).get());
    return image >= 0 ? image : kDefaultImage;
}

void CElementListCtrl::RemoveRow(const String& name)
{
    // The host hears of the row before, or that none is current, once the row is gone; it may refill the list then.
    ChangeRows([&] {
        const int row = FindRow(name);
        if (row < 0)
            return;
        // Else the list view hands the focus of a deleted row to the next one, without a word.
        SetItemState(row, 0, kSelectedAndFocused);
        DeleteItem(row);
        SelectRow(row > 0 || !m_layout.takesNextAfterFirst ? row - 1 : row);
    });
}

std::optional<String> CElementListCtrl::GetRowName(int row) const
{
    return row >= 0 ? std::optional(GetItemText(row)) : std::nullopt;
}

int CElementListCtrl::FindRow(const String& name) const
{
    for (int row = 0, count = GetItemCount(); row < count; ++row)
    {
        if (GetItemText(row) == name)
            return row;
    }
    return -1;
}

void CElementListCtrl::SelectRow(int row)
{
    if (row < 0 || row >= GetItemCount())
        return;
    EnsureVisible(row);
    SetItemState(row, kSelectedAndFocused, kSelectedAndFocused);
}

bool CElementListCtrl::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    if (header.code == LVN_ITEMCHANGED)
        OnItemChanged(reinterpret_cast<const NMLISTVIEW&>(header));
    else if (header.code == NM_DBLCLK)
        m_browser.OnDoubleClick();
    else
        return CListCtrl::OnReflectedNotify(header, result);
    return true;
}

/// A move from one row to another takes the list view two steps, the old row's loss and the new row's gain. Whether a
/// loss leaves no row current is known only once the message that caused it has been handled.
LRESULT CElementListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_nesting.Run(
        *this, [&] { return CListCtrl::WindowProc(message, wParam, lParam); }, [&] { ReportPendingLoss(); });
}

void CElementListCtrl::ReportPendingLoss()
{
    if (std::exchange(m_lossPending, false))
        m_browser.OnFocusChanged(0, /*lost*/ true);
}

void CElementListCtrl::OnItemChanged(const NMLISTVIEW& change)
{
    if (!(change.uChanged & LVIF_STATE) || !((change.uOldState ^ change.uNewState) & m_layout.currentState))
        return;
    if (change.uOldState & m_layout.currentState)
        m_lossPending = true;
    else
        m_browser.OnFocusChanged(GetKeyStateFlags(), /*lost*/ false);
}

/// The keys that the list acts on are its own, also in a dialog or a container that would take them for itself.
UINT CElementListCtrl::OnGetDlgCode(const MSG* message)
{
    const UINT code = CListCtrl::OnGetDlgCode(message);
    if (!message || message->message != WM_KEYDOWN)
        return code;
    const auto key = static_cast<UINT>(message->wParam);
    return key == VK_DELETE || IsCommandKey(key) ? code | DLGC_WANTMESSAGE : code;
}

// The three handlers below may run a modal loop, in which the host can let go of the control.

void CElementListCtrl::OnKeyDown(UINT key)
{
    const ComPtr<IStoreBrowserImpl> browser(&m_browser);
    browser->OnKeyPressed(key, GetKeyStateFlags());

    // Unlike the menu command, the key leaves a protected element alone without a word.
    if (key == VK_DELETE)
        GuardHResult([&] { browser->Delete(); });
    else if (!OnCommandKey(key))
        CListCtrl::OnKeyDown(key);
}

void CElementListCtrl::OnContextMenu(HWND, CPoint screen)
{
    if (screen == CPoint(-1, -1))
    {
        const int row = GetCurrentRow();
        if (row < 0)
            return;
        const CRect label = GetItemRect(row, LVIR_LABEL);
        screen = ClientToScreen(CPoint(label.left, label.bottom));
    }
    ComPtr(&m_browser)->ShowContextMenu(screen);
}

bool CElementListCtrl::OnCmdMsg(UINT id)
{
    return ComPtr(&m_browser)->OnCommand(static_cast<int>(id));
}
