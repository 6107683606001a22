/*
 * Hosts the browse control in a child window that passes from dialog to dialog. Attach and Detach
 * change its parent and the target of its help requests, while the control inside stays the same.
 * The control's two events are bound once, in the constructor: one shows help, the other asks for
 * a filter file and hands the answer back to the control.
 */
#include "dialogs/browse/ToBrowseDlgOcxWrapper.h"

#include "base/hv/qar/osdep/FileNameParts.h"
#include "resources/dialogs/Ids.h"

#include <orvcontrols.h>
#include <winkit/FileDialog.h>
#include <winkit/Resources.h>
#include <winkit/WinApp.h>

namespace
{

constexpr wchar_t kFilterSection[] = L"Filter";
constexpr wchar_t kFilterFileEntry[] = L"Filename";

} // namespace

ToBrowseDlgOcxWrapper::ToBrowseDlgOcxWrapper() : CDialog(IDD_BROWSE_WRAPPER)
{
    // The handler reads m_help when the event comes, so Attach can change the target without
    // binding again.
    m_control.OnEvent(DISPID_BROWSE_HELP_REQUESTED,
                      [this](const DispatchArguments& arguments) { m_help.Show(arguments.ToLong(0)); });
    m_control.OnEvent(DISPID_BROWSE_FILTER_FILE_WANTED,
                      [this](const DispatchArguments& arguments) { AskForFilterFile(arguments.ToBool(0)); });
}

bool ToBrowseDlgOcxWrapper::CreateWithControl(HWND parent)
{
    // The control needs this window as its parent, so it is tried only after Create has succeeded.
    return Create(parent) &&
           m_control.CreateBrowser({.parent = Handle(), .rect = GetClientRect(), .id = IDC_BROWSE_CONTROL});
}

void ToBrowseDlgOcxWrapper::Attach(HWND dialog, HelpTarget help) noexcept
{
    m_help = help;
    SetParent(Handle(), dialog);
    EnableWindow(true);
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void ToBrowseDlgOcxWrapper::Detach() noexcept
{
    m_help = {};
    ShowWindow(SW_HIDE);
    EnableWindow(false);
    // A message-only parent keeps the window alive but off the screen until the next Attach.
    SetParent(Handle(), HWND_MESSAGE);
}

void ToBrowseDlgOcxWrapper::OnSize(UINT, CSize client)
{
    // The first size message can come while the window is being made, before its control exists.
    if (m_control.Handle())
        m_control.MoveWindow({{}, client});
}

void ToBrowseDlgOcxWrapper::AskForFilterFile(bool open)
{
    const String current = m_control.GetFilterFileName();
    // The control's own file comes first; the one last chosen, kept in the profile, only fills in
    // when it has none.
    const String last = current.empty() ? GetApp().GetProfileString(kFilterSection, kFilterFileEntry) : current;
    const hv::qar::osdep::FileNameParts start(last);

    CFileDialog dialog(open ? CFileDialog::Kind::Open : CFileDialog::Kind::Save,
                       {
                           .parent = m_control.Handle(),
                           .filter = LoadText(IDS_FILTER_PARAMETER_FILES),
                           .defaultExtension = L"*.stp",
                           .initialFolder = start.folder,
                           .fileName = start.GetFile(),
                           .flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                       });
    // Cancelling answers the control with an empty name, and leaves the file in the profile as it
    // was.
    if (dialog.DoModal() != IDOK)
        return m_control.SetFilterFileName({});

    GetApp().WriteProfileString(kFilterSection, kFilterFileEntry, dialog.GetPathName());
    m_control.SetFilterFileName(dialog.GetPathName());
}
