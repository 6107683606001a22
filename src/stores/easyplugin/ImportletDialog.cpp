#include "stores/easyplugin/ImportletDialog.h"

#include "resources/easyplugin/Ids.h"

#include <winkit/Resources.h>

CImportletDialog::CImportletDialog(UINT templateId, const wchar_t* helpId, const String& name, const LOGFONTW& font,
                                   IImportletManagerImpl* manager, HWND parent)
    : ToBaseDlg(templateId, parent), m_name(name), m_font(font), m_manager(manager), m_helpId(helpId)
{
    AddConstraint(IDOK, g_flexHorzMove, g_flexVertFixed);
    AddConstraint(IDCANCEL, g_flexHorzMove, g_flexVertFixed);
    AddConstraint(IDHELP, g_flexHorzMove, g_flexVertMove);
}

bool CImportletDialog::OnInitDialog()
{
    const bool useDefaultFocus = ToBaseDlg::OnInitDialog();
    SetText(FormatText(IDS_IMPORTLET_PROPERTIES_TITLE, m_name));
    return useDefaultFocus;
}

bool CImportletDialog::OnCmdMsg(UINT id)
{
    if (id != IDHELP)
        return ToBaseDlg::OnCmdMsg(id);
    OnHelp(nullptr);
    return true;
}

void CImportletDialog::OnHelp(const HELPINFO*)
{
    if (m_manager)
        m_manager->OnHelpClicked(m_helpId);
}

bool CImportletDialog::GetDialogFont(LOGFONTW& font)
{
    font = m_font;
    return true;
}

void CImportletDialog::ShowReadFailure(std::initializer_list<int> itemsToHide)
{
    for (const int id : itemsToHide)
        ShowItem(id, false);
    FocusItem(IDCANCEL);
    EnableItem(IDOK, false);

    const HICON icon = LoadIconW(nullptr, IDI_ERROR);
    SendDlgItemMessageW(Handle(), IDC_IMPORTLET_FAILURE_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    SetItemText(IDC_IMPORTLET_FAILURE_TEXT, FormatText(IDS_IMPORTLET_UNREADABLE, m_name));
    ShowItem(IDC_IMPORTLET_FAILURE_ICON, true);
    ShowItem(IDC_IMPORTLET_FAILURE_TEXT, true);
}
