#include "dialogs/ToGetPassword.h"

#include "resources/dialogs/Ids.h"

#include <winkit/Resources.h>

ToGetPassword::ToGetPassword() : CDialog(IDD_PASSWORD) {}

bool ToGetPassword::OnInitDialog()
{
    SetText(m_prompt.empty() ? LoadText(IDS_ENTER_PASSWORD) : m_prompt);
    return CDialog::OnInitDialog();
}

void ToGetPassword::DoDataExchange(CDataExchange& exchange)
{
    exchange.Text(IDC_PASSWORD, m_password);
}
