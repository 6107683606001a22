#include "browser/query/FilterFrameDialog.h"

#include "resources/browser/Ids.h"
#include "resources/query/Ids.h"

#include <winkit/Painting.h>
#include <winkit/WinApp.h>

#include <algorithm>

namespace
{

constexpr wchar_t kLeftEntry[] = L"PositionX";
constexpr wchar_t kTopEntry[] = L"PositionY";
constexpr wchar_t kWidthEntry[] = L"Width";
constexpr wchar_t kHeightEntry[] = L"Height";

} // namespace

CFilterFrameDialog::CFilterFrameDialog(UINT templateId, CFilterFrameWnd::Kind kind, HWND parent)
    : CNSFlexDialog(templateId, parent), m_frame(kind)
{
    AddConstraint(IDOK, g_flexHorzMove, g_flexVertFixed);
    AddConstraint(IDCANCEL, g_flexHorzMove, g_flexVertFixed);
    AddConstraint(IDC_QUERY_PLACEHOLDER, g_flexHorzStretch, g_flexVertStretch);
    AddConstraint(IDC_BROWSER_HELP, g_flexHorzMove, g_flexVertMove);
}

void CFilterFrameDialog::SetImageLists(HIMAGELIST images, HIMAGELIST stateImages) noexcept
{
    m_images = images;
    m_stateImages = stateImages;
}

bool CFilterFrameDialog::OnInitDialog()
{
    const bool defaultFocus = CNSFlexDialog::OnInitDialog();
    // In this order the panes and columns share out the restored size.
    RestorePlacement();
    CreateFrame();
    return defaultFocus;
}

void CFilterFrameDialog::CreateFrame()
{
    if (!m_frame.Create({.parent = Handle(),
                         .rect = GetItemRect(IDC_QUERY_PLACEHOLDER),
                         .exStyle = WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT,
                         .text = L"FilterFrameWnd"}))
        throw std::bad_alloc();
    // The frame also takes the placeholder's turn for the Tab key.
    SetWindowPos(m_frame.Handle(), GetDlgItem(IDC_QUERY_PLACEHOLDER), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

    LeftList().SetImageList(m_images, LVSIL_SMALL);
    LeftList().SetImageList(m_stateImages, LVSIL_STATE);
    m_frame.SetCallback(this);
}

bool CFilterFrameDialog::OnCmdMsg(UINT id)
{
    // A button that is pressed with the keyboard leaves the focus in the editor.
    if (m_frame.Handle())
        RightList().EndEdit();
    if (id != IDC_BROWSER_HELP)
        return CNSFlexDialog::OnCmdMsg(id);
    ShowHelp();
    return true;
}

void CFilterFrameDialog::OnOK()
{
    SavePlacement();
    CNSFlexDialog::OnOK();
}

void CFilterFrameDialog::OnCancel()
{
    SavePlacement();
    CNSFlexDialog::OnCancel();
}

void CFilterFrameDialog::OnDestroy()
{
    if (m_frame.Handle())
        m_frame.SetCallback(nullptr);
    CNSFlexDialog::OnDestroy();
}

void CFilterFrameDialog::OnSize(UINT type, CSize client)
{
    CNSFlexDialog::OnSize(type, client);
    m_frame.MoveWindow(GetItemRect(IDC_QUERY_PLACEHOLDER));
}

bool CFilterFrameDialog::OnEraseBackground(HDC dc)
{
    const CSavedDC saved(dc);
    const CRect frame = ScreenToClient(m_frame.GetWindowRect());
    ExcludeClipRect(dc, frame.left, frame.top, frame.right, frame.bottom);
    return CNSFlexDialog::OnEraseBackground(dc);
}

void CFilterFrameDialog::SavePlacement() const
{
    const CRect place = GetWindowRect();
    const auto write = [&](const wchar_t* entry, int value) {
        GetApp().WriteProfileInt(GetProfileSection(), entry, value);
    };
    write(kLeftEntry, place.left);
    write(kTopEntry, place.top);
    write(kWidthEntry, place.Width());
    write(kHeightEntry, place.Height());
}

/// A dialog that this does not move is centred.
void CFilterFrameDialog::RestorePlacement()
{
    const auto read = [&](const wchar_t* entry) { return GetApp().GetProfileInt(GetProfileSection(), entry, -1); };
    const CPoint position(read(kLeftEntry), read(kTopEntry));
    if (position.x < 0 || position.y < 0 || !MonitorFromPoint(position, MONITOR_DEFAULTTONULL))
        return;

    CSize size = GetWindowRect().Size();
    if (const CSize stored(read(kWidthEntry), read(kHeightEntry)); stored.cx >= 0 && stored.cy >= 0)
        size = {std::max(size.cx, stored.cx), std::max(size.cy, stored.cy)};
    MoveWindow({position, size});
}
