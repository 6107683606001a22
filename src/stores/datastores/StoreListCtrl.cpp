#include "stores/datastores/StoreListCtrl.h"

#include "resources/stores/Ids.h"

CStoreListCtrl::CStoreListCtrl(IDataStoreBrowserImpl& browser)
    : CElementListCtrl(browser, {.id = IDC_DATA_STORES_LIST,
                                 .style = LVS_EDITLABELS | LVS_NOCOLUMNHEADER,
                                 .currentState = LVIS_FOCUSED,
                                 .headings = {IDS_DATA_STORES_COLUMN},
                                 .takesNextAfterFirst = true}),
      m_browser(browser)
{
}

void CStoreListCtrl::EditCurrentLabel()
{
    const int row = GetCurrentRow();
    if (row < 0)
        return;
    SetFocus();
    SendMessage(LVM_EDITLABELW, row);
}

bool CStoreListCtrl::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    if (header.code == LVN_BEGINLABELEDITW)
        result = !BeginLabelEdit(reinterpret_cast<const NMLVDISPINFOW&>(header).item);
    else if (header.code == LVN_ENDLABELEDITW)
        result = EndLabelEdit(reinterpret_cast<const NMLVDISPINFOW&>(header).item);
    else
        return CElementListCtrl::OnReflectedNotify(header, result);
    return true;
}

/// F2 renames, as in the system's own lists; the browser refuses a protected data store when the edit begins.
bool CStoreListCtrl::OnCommandKey(UINT key)
{
    if (!IsCommandKey(key))
        return false;
    EditCurrentLabel();
    return true;
}

bool CStoreListCtrl::BeginLabelEdit(const LVITEMW& item)
{
    m_oldName = GetItemText(item.iItem);
    return m_browser.OnBeginLabelEdit();
}

/// True lets the list view give the row the edited text.
bool CStoreListCtrl::EndLabelEdit(const LVITEMW& item)
{
    const std::optional<String> edited = GetEditedText(item);
    if (!edited || item.iItem < 0 || m_oldName.compare(*edited) == 0)
        return true;

    const String oldName = m_oldName;
    const String newName = *edited;
    if (!m_browser.OnEndLabelEdit(oldName, newName))
        return false;

    // The host may have refilled the list during the edit, and the data store may be in another row now.
    const int row = FindRow(oldName);
    if (row >= 0)
        SetItemText(row, 0, newName);
    return row == item.iItem;
}

/// Nothing when the user has cancelled the edit. Wine's list view gives no text for an emptied edit either, as if it
/// had been cancelled; the edit is still there to tell the two apart, while the key that cancels is down.
std::optional<String> CStoreListCtrl::GetEditedText(const LVITEMW& item) const
{
    if (item.pszText)
        return String(item.pszText);
    const HWND edit = ListView_GetEditControl(Handle());
    if (!edit || GetWindowTextLengthW(edit) > 0 || GetKeyState(VK_ESCAPE) < 0)
        return std::nullopt;
    return String();
}
