#include "stores/datastores/StoreListCtrl.h"

#include "resources/stores/Ids.h"

CStoreListCtrl::CStoreListCtrl(IDataStoreBrowserImpl& browser)
    : CElementListCtrl(browser, {.id = IDC_DATA_STORES_LIST,
                                 .style = LVS_EDITLABELS | LVS_NOCOLUMNHEADER,
                                 .currentState = LVIS_FOCUSED,
                                 .headings = {IDS_DATA_STORES_COLUMN}}),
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
    if (!item.pszText || item.iItem < 0 || m_oldName.compare(item.pszText) == 0)
        return true;

    const String oldName = m_oldName;
    const String newName = item.pszText;
    if (!m_browser.OnEndLabelEdit(oldName, newName))
        return false;

    // The host may have refilled the list during the edit, and the data store may be in another row now.
    const int row = FindRow(oldName);
    if (row >= 0)
        SetItemText(row, 0, newName);
    return row == item.iItem;
}
