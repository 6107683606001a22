#include "dialogs/browse/BrowseSettings.h"

#include "dialogs/browse/WaitDialog.h"
#include "framework/xml/TagAttributes.h"
#include "resources/dialogs/Ids.h"

#include <winkit/Resources.h>
#include <winkit/WinApp.h>

#include <ranges>

namespace
{

// The sections of the settings file and of the profile.
constexpr wchar_t kFilePlacement[] = L"Dialog";
constexpr wchar_t kFileView[] = L"Browser";
constexpr wchar_t kProfilePlacement[] = L"UserDlg";
constexpr wchar_t kProfileView[] = L"UserAutoSeq";

constexpr wchar_t kLeft[] = L"PositionX";
constexpr wchar_t kTop[] = L"PositionY";
constexpr wchar_t kWidth[] = L"Width";
constexpr wchar_t kHeight[] = L"Height";
constexpr int kNoPosition = -4711;
constexpr int kNoExtent = -1;

constexpr wchar_t kFileProperties[] = L"Properties";
constexpr wchar_t kProfileProperties[] = L"BrowserProps";
constexpr wchar_t kFilterFileName[] = L"FilterFileName";
constexpr wchar_t kOpenBranches[] = L"OpenBranches";
constexpr wchar_t kFirstVisible[] = L"FirstVisible";

struct OptionEntry
{
    CIBrowseX::Option option;
    const wchar_t* name;
};

constexpr OptionEntry kFilterActive{CIBrowseX::Option::FilterActive, L"FilterActive"};
constexpr OptionEntry kShowOptions[] = {
    {CIBrowseX::Option::ShowMetaInfo, L"ShowMetaInfo"},
    {CIBrowseX::Option::ShowTypeInfo, L"ShowTypeInfo"},
    {CIBrowseX::Option::ShowValueInfo, L"ShowValInfo"},
};

template <class Profile>
void ReadPlacement(const Profile& profile, const wchar_t* section, CWnd& dialog)
{
    const CPoint position(profile.GetProfileInt(section, kLeft, kNoPosition),
                          profile.GetProfileInt(section, kTop, kNoPosition));
    const CSize saved(profile.GetProfileInt(section, kWidth, kNoExtent),
                      profile.GetProfileInt(section, kHeight, kNoExtent));
    if (position == CPoint(kNoPosition, kNoPosition))
        return;

    const CRect place(position, saved.cx < 0 || saved.cy < 0 ? dialog.GetWindowRect().Size() : saved);
    // A modal dialog on a screen that has since been unplugged would lock the host for good.
    if (MonitorFromRect(&place, MONITOR_DEFAULTTONULL))
        dialog.MoveWindow(place);
}

template <class Profile>
void WritePlacement(const Profile& profile, const wchar_t* section, const CRect& place)
{
    profile.WriteProfileInt(section, kLeft, place.left);
    profile.WriteProfileInt(section, kTop, place.top);
    profile.WriteProfileInt(section, kWidth, place.Width());
    profile.WriteProfileInt(section, kHeight, place.Height());
}

template <class Profile>
void WriteView(const Profile& profile, const wchar_t* section, const wchar_t* propertiesEntry, const CIBrowseX& control)
{
    profile.WriteProfileString(section, propertiesEntry, control.GetProperties());
    profile.WriteProfileString(section, kFilterFileName, control.GetFilterFileName());
    profile.WriteProfileInt(section, kFilterActive.name, control.GetOption(kFilterActive.option));
    for (const OptionEntry& entry : kShowOptions)
        profile.WriteProfileInt(section, entry.name, control.GetOption(entry.option));
}

/// The "attributes" items among those before the first empty one.
String KeepColumns(std::wstring_view properties)
{
    String kept;
    for (const auto piece : std::views::split(properties, L';'))
    {
        const String item(TrimTagText({piece.begin(), piece.end()}, L" \t"));
        if (item.empty())
            break;
        if (item.Mid(0, item.find(L'=')) == L"attributes")
            kept += item + L";";
    }
    return kept;
}

} // namespace

CBrowseSettings::CBrowseSettings(const String& settingsFile)
{
    if (!settingsFile.empty())
        m_file.emplace(settingsFile);
}

void CBrowseSettings::RestorePlacement(CWnd& dialog) const
{
    if (m_file)
        ReadPlacement(*m_file, kFilePlacement, dialog);
    else
        ReadPlacement(GetApp(), kProfilePlacement, dialog);
}

void CBrowseSettings::SavePlacement(const CWnd& dialog) const
{
    if (m_file)
        WritePlacement(*m_file, kFilePlacement, dialog.GetWindowRect());
    else
        WritePlacement(GetApp(), kProfilePlacement, dialog.GetWindowRect());
}

void CBrowseSettings::RestoreView(const CIBrowseX& control, HWND dialog) const
{
    if (!m_file)
        control.SetProperties(KeepColumns(GetApp().GetProfileString(kProfileView, kProfileProperties)));
    else if (m_file->HasContent())
        RestoreViewFromFile(control, dialog);
}

void CBrowseSettings::RestoreViewFromFile(const CIBrowseX& control, HWND dialog) const
{
    const auto restoreOption = [&](const OptionEntry& entry) {
        control.SetOption(entry.option, m_file->GetProfileInt(kFileView, entry.name, 0) != 0);
    };

    control.SetProperties(m_file->GetProfileString(kFileView, kFileProperties));
    std::ranges::for_each(kShowOptions, restoreOption);
    control.SetFilterFileName(m_file->GetProfileString(kFileView, kFilterFileName));
    restoreOption(kFilterActive);

    if (const String branches = m_file->GetProfileString(kFileView, kOpenBranches); !branches.empty())
    {
        CWaitDialog wait(dialog, LoadText(IDS_INSTANCE_BROWSER), LoadText(IDS_RESTORING_BRANCHES));
        wait.Show();
        control.SetOpenBranches(branches);
    }
    if (const String item = m_file->GetProfileString(kFileView, kFirstVisible); !item.empty())
        control.SetFirstVisible(item);
}

void CBrowseSettings::RestoreProperties(const CIBrowseX& control) const
{
    if (const String properties = m_file ? m_file->GetProfileString(kFileView, kFileProperties) : String();
        !properties.empty())
        control.SetProperties(properties);
}

void CBrowseSettings::SaveView(const CIBrowseX& control) const
{
    if (!m_file)
        return WriteView(GetApp(), kProfileView, kProfileProperties, control);

    WriteView(*m_file, kFileView, kFileProperties, control);
    m_file->WriteProfileString(kFileView, kOpenBranches, control.GetOpenBranches());
    m_file->WriteProfileString(kFileView, kFirstVisible, control.GetFirstVisible());
}
