#include "framework/gui/FlexDialog.h"

void CNSFlexDialog::SetModified(bool modified) noexcept
{
    m_modified = modified;
    EnableItem(kApplyButton, modified);
}

bool CNSFlexDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_minimumSize = GetWindowRect().Size();
    m_constraints.SetOrigin(GetClientRect().Size());
    SetModified(false);
    return true;
}

void CNSFlexDialog::OnOK()
{
    if (TakeInput())
        EndDialog(IDOK);
}

bool CNSFlexDialog::OnCmdMsg(UINT id)
{
    if (id != kApplyButton)
        return CDialog::OnCmdMsg(id);
    if (TakeInput())
        SetModified(false);
    return true;
}

void CNSFlexDialog::OnSize(UINT type, CSize client)
{
    Default();
    if (type == SIZE_MINIMIZED)
        return;
    m_constraints.Layout(client);
    // A group box does not erase its inside, and would leave its old frame standing. A control that is moved takes
    // its pixels along, even those that a growing neighbour has just painted over.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CNSFlexDialog::OnGetMinMaxInfo(MINMAXINFO& limits)
{
    Default();
    limits.ptMinTrackSize = {m_minimumSize.cx, m_minimumSize.cy};
}
