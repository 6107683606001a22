#include "dialogs/ToSourceOpenDialog.h"

#include "base/hv/orv/Exception.h"
#include "dialogs/HelpFile.h"
#include "resources/dialogs/Ids.h"

void cSourceOpenDialogOcx::SetData(const String& data) const
{
    GetDispatch().Call(L"SetData", data);
}

CSize cSourceOpenDialogOcx::GetSize() const
{
    CSize size;
    return GetDispatch().Call(L"GetSize", &size.cx, &size.cy).Succeeded() ? size : CSize();
}

String cSourceOpenDialogOcx::GetData() const
{
    return GetDispatch().Call(L"GetData").ToText();
}

ToSourceOpenDialog::ToSourceOpenDialog(const String& title, REFCLSID classId, long helpTopic, const String& helpFile,
                                       HWND parent)
    : CDialog(IDD_SOURCE_OPEN, parent), m_classId(classId), m_title(title), m_helpTopic(helpTopic), m_helpFile(helpFile)
{
}

void ToSourceOpenDialog::ThrowInvalidControl()
{
    hv::orv::ThrowException(L"Invalid CLSID or ProgID of plugin ocx", hv::orv::eStatusPluginControlFailed);
}

void ToSourceOpenDialog::SetInitialData(const String& data)
{
    m_data = data;
    if (m_control.Handle())
        m_control.SetData(m_data);
}

bool ToSourceOpenDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetText(m_title);

    // The control lies under the buttons, and must not paint over them.
    const WindowOptions options{.parent = Handle(),
                                .rect = GetClientRect(),
                                .id = IDC_SOURCE_OPEN_CONTROL,
                                .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS};
    if (!m_control.CreateControl(m_classId, options))
        ThrowInvalidControl();

    if (!m_data.empty())
        m_control.SetData(m_data);
    GrowToFit(m_control.GetSize());

    m_control.SetFocus();
    return false;
}

/// Makes room for the control to the left of the buttons.
void ToSourceOpenDialog::GrowToFit(CSize wanted)
{
    const CRect client = GetClientRect();
    const CRect window = GetWindowRect();
    const CRect help = ClientToScreen(GetItemRect(IDC_DIALOG_HELP));
    const LONG buttonColumn = (window.right - help.right) + (window.right - help.left);
    const CSize growth(std::max(0L, wanted.cx + buttonColumn - client.Width()),
                       std::max(0L, wanted.cy + (window.bottom - help.bottom) - client.Height()));

    MoveWindow({window.TopLeft(), window.Size() + growth});
    m_control.MoveWindow({{}, client.Size() + growth});
    for (const int button : {IDOK, IDCANCEL})
        MoveItem(button, GetItemRect(button).Offset(growth.cx, 0));
    MoveItem(IDC_DIALOG_HELP, GetItemRect(IDC_DIALOG_HELP).Offset(growth.cx, growth.cy));
}

void ToSourceOpenDialog::OnOK()
{
    String data = m_control.GetData();
    if (data.empty())
        return;

    m_data = std::move(data);
    EndDialog(IDOK);
}

bool ToSourceOpenDialog::OnCmdMsg(UINT id)
{
    if (id != IDC_DIALOG_HELP)
        return CDialog::OnCmdMsg(id);

    OnHelp(nullptr);
    return true;
}

void ToSourceOpenDialog::OnHelp(const HELPINFO*)
{
    ShowHelpFile(Handle(), m_helpFile, m_helpTopic);
}
