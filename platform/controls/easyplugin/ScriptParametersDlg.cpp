#include "easyplugin/ScriptParametersDlg.h"

#include "easyplugin/Ids.h"

#include <winkit/Resources.h>

namespace
{

enum Column
{
    eNameColumn,
    eTypeColumn,
    eDefaultColumn,
    eColumnCount,
};

} // namespace

CScriptParametersDlg::CScriptParametersDlg(const EasyImportlet& importlet, HWND parent)
    : CDialog(IDD_SCRIPT_PARAMETERS, parent), m_parameters(importlet.GetScriptParameters())
{
}

bool CScriptParametersDlg::OnInitDialog()
{
    m_list.SubclassWindow(GetDlgItem(IDC_SCRIPT_PARAMETERS));
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);

    const int width = (m_list.GetClientRect().Width() - GetSystemMetrics(SM_CXVSCROLL)) / eColumnCount;
    m_list.InsertColumn(eNameColumn, LoadText(IDS_SCRIPT_PARAMETER_NAME), width);
    m_list.InsertColumn(eTypeColumn, LoadText(IDS_SCRIPT_PARAMETER_TYPE), width);
    m_list.InsertColumn(eDefaultColumn, LoadText(IDS_SCRIPT_PARAMETER_DEFAULT), width);

    for (const EasyImportlet::ScriptParameter& parameter : m_parameters)
    {
        const int row = m_list.AppendItem({parameter.name});
        m_list.SetItemText(row, eTypeColumn, parameter.type);
        m_list.SetItemText(row, eDefaultColumn, parameter.defaultValue);
    }
    return CDialog::OnInitDialog();
}
