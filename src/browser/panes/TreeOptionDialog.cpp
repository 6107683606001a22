#include "browser/panes/TreeOptionDialog.h"

#include "browser/panes/TreeController.h"
#include "resources/browser/Ids.h"

CTreeOptionDialog::CTreeOptionDialog(CTreeController* controller, ITNBConfig::Paging paging)
    : CDialog(IDD_TREE_OPTIONS, controller ? controller->Handle() : nullptr), m_controller(controller), m_paging(paging)
{
    if (controller)
        m_controllerAlive.emplace(*controller);
}

namespace
{

constexpr int kHighestSpinPosition = 32767;

} // namespace

bool CTreeOptionDialog::OnInitDialog()
{
    const bool defaultFocus = CDialog::OnInitDialog();
    m_spin.SetRange(1, kHighestSpinPosition);
    UpdateData(false);
    EnableMaximum();
    return defaultFocus;
}

void CTreeOptionDialog::DoDataExchange(CDataExchange& exchange)
{
    exchange.Control(IDC_TREE_MAX_DATA_SPIN, m_spin);
    exchange.Check(IDC_TREE_LIMIT_DATA, m_paging.active);
    exchange.Integer(IDC_TREE_MAX_DATA, m_paging.maxData, 1);
}

bool CTreeOptionDialog::OnCmdMsg(UINT id)
{
    if (id == IDC_TREE_LIMIT_DATA)
        EnableMaximum();
    else if (id == IDC_BROWSER_HELP)
        OnHelp(nullptr);
    else
        return CDialog::OnCmdMsg(id);
    return true;
}

bool CTreeOptionDialog::OnNotify(NMHDR& header, LRESULT& result)
{
    if (header.idFrom != IDC_TREE_MAX_DATA_SPIN || header.code != UDN_DELTAPOS)
        return false;
    // A number typed outside the spin's range is one that the spin cannot read: left alone, it would step from the last
    // position it knew. Above the range, up keeps the number and down comes to the top; below it, both come to 1.
    BOOL isNumber = FALSE;
    const UINT typed = GetDlgItemInt(Handle(), IDC_TREE_MAX_DATA, &isNumber, FALSE);
    if (!isNumber || (typed >= 1 && typed <= kHighestSpinPosition))
        return false;
    if (typed < 1)
        SetDlgItemInt(Handle(), IDC_TREE_MAX_DATA, 1, FALSE);
    else if (reinterpret_cast<const NMUPDOWN&>(header).iDelta < 0)
        SetDlgItemInt(Handle(), IDC_TREE_MAX_DATA, kHighestSpinPosition, FALSE);
    result = TRUE;
    return true;
}

void CTreeOptionDialog::OnHelp(const HELPINFO*)
{
    if (m_controllerAlive && *m_controllerAlive)
        m_controller->GetView().NotifyHelp(eHelpBrowserSettings);
}

void CTreeOptionDialog::EnableMaximum() noexcept
{
    const bool enable = IsItemChecked(IDC_TREE_LIMIT_DATA);
    EnableItem(IDC_TREE_MAX_DATA, enable);
    EnableItem(IDC_TREE_MAX_DATA_SPIN, enable);
}
