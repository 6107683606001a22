/*
 * Runs the dialog in which the user picks instances, with a browse window that is taken from the
 * cache or newly made. The key, made of the store's identity and two file names, decides which
 * cached window fits. OnInitDialog restores the placement, gets the window and gives it its
 * properties; OnOK turns the selected ids into instances; OnDestroy saves the settings and puts
 * the window into the cache. A refused configuration is only noted, for ThrowKeptError to report
 * later.
 */
#include "dialogs/browse/ToBrowseDlg.h"

#include "base/hv/orv/Exception.h"
#include "dialogs/browse/ToBrowseDlgOcxWrapper.h"
#include "resources/dialogs/Ids.h"

#include <filesystem>

using namespace hv::orv;

namespace
{

constexpr int kBrowseDialogHelp = 0;

String AbsoluteOrEmpty(const String& file)
{
    // The result is part of the cache key, so a relative name and the full name of the same file
    // find the same window.
    return file.empty() ? file : String(std::filesystem::absolute(file.c_str()).native());
}

} // namespace

ToBrowseDlg::ToBrowseDlg(HWND parent, const ComPtr<IRuntimeStore>& store, const String& caption,
                         const String& settingsFile, const String& configurationFile)
    : CNSFlexDialog(IDD_BROWSE, parent),
      m_store(store),
      m_key{store->GetIdentity(), configurationFile, AbsoluteOrEmpty(settingsFile)},
      m_settings(m_key.settingsFile),
      m_caption(caption)
{
    if (configurationFile.empty())
        ThrowException(L"no configuration given", eStatusBadConfiguration);

    AddConstraint(IDC_BROWSE_PLACEHOLDER, g_flexHorzStretch, g_flexVertStretch);
    for (const int button : {IDOK, IDCANCEL, IDC_DIALOG_HELP})
        AddConstraint(button, g_flexHorzFixed, g_flexVertMove);
}

void ToBrowseDlg::ThrowKeptError() const
{
    if (m_isConfigurationRefused)
        ThrowException(L"Unable to set configuration file \"" + m_key.configurationFile + L"\"",
                       eStatusBadConfiguration);
}

bool ToBrowseDlg::OnInitDialog()
{
    CNSFlexDialog::OnInitDialog();
    m_selection.clear();
    ShowItem(IDC_BROWSE_PLACEHOLDER, false);
    SetText(m_caption.empty() ? FormatString(L"%s ,(%i)", GetStoreText().c_str(), m_store->GetOpeningNumber())
                              : m_caption);

    // The size comes first, because the widths of columns and the scroll position are restored relative to it.
    m_settings.RestorePlacement(*this);
    if (!ReuseBrowser())
        CreateBrowser();
    m_settings.RestoreProperties(m_browser->GetControl());

    // From here on OnDestroy may save. If making the browser throws before this, there may be no
    // window to read, and the stored settings stay as they are.
    m_isInitialized = true;
    m_browser->GetControl().SetFocus();
    // False tells the dialog manager that the focus is already set.
    return false;
}

bool ToBrowseDlg::ReuseBrowser()
{
    m_browser = CBrowserCache::Instance().Lookup(m_key);
    if (!m_browser)
        return false;

    m_browser->Attach(Handle(), m_help);
    PlaceBrowser();
    // The window may still carry what was selected in the dialog before, which OnOK would return
    // as this user's choice.
    m_browser->GetControl().ClearSelection();
    return true;
}

void ToBrowseDlg::CreateBrowser()
{
    m_browser = std::make_shared<ToBrowseDlgOcxWrapper>();
    if (!m_browser->CreateWithControl(Handle()))
        ThrowException(L"cannot create browser", eStatusBrowserFailed);

    m_browser->Attach(Handle(), m_help);
    PlaceBrowser();

    const CIBrowseX& control = m_browser->GetControl();
    // A refusal does not stop the dialog. A window from the cache has none to note, since
    // OnDestroy inserts only those whose configuration was accepted.
    m_isConfigurationRefused = !control.Open(m_store->GetDataSource(), m_key.configurationFile);
    control.SetStoreText(GetStoreText());
    m_settings.RestoreView(control, Handle());
}

void ToBrowseDlg::PlaceBrowser() noexcept
{
    // A size message can come before there is a browser, or after OnDestroy has given it up.
    if (m_browser)
        m_browser->MoveWindow(GetItemRect(IDC_BROWSE_PLACEHOLDER));
}

String ToBrowseDlg::GetStoreText() const
{
    try
    {
        const String name = m_store->GetName();
        const String type = m_store->GetType();
        // With the type "Model", the name "Main" and the file "a.stp" this gives "Model(Main) :
        // a.stp". Without a name it is "Model : " and the path.
        return name.empty() ? type + L" : " + m_key.store->GetPath()
                            : type + L"(" + name + L") : " + m_key.store->GetFileName();
    }
    catch (const Exception&)
    {
        return {};
    }
}

void ToBrowseDlg::OnSize(UINT type, CSize client)
{
    CNSFlexDialog::OnSize(type, client);
    PlaceBrowser();
}

void ToBrowseDlg::OnOK()
{
    const std::optional<std::vector<long>> ids = m_browser->GetControl().GetSelectedInstanceIds();
    if (!ids)
        ThrowException(L"browser error", eStatusBrowserFailed);

    for (const long id : *ids)
    {
        // Ids that the store does not find are left out, so the selection can be shorter than the
        // list, or empty after IDOK.
        if (ComPtr<IDataCacheInstance> instance = m_store->FindInstance(id))
            m_selection.push_back(std::move(instance));
    }
    EndDialog(IDOK);
}

bool ToBrowseDlg::OnCmdMsg(UINT id)
{
    if (id != IDC_DIALOG_HELP)
        return CNSFlexDialog::OnCmdMsg(id);

    m_help.Show(kBrowseDialogHelp);
    return true;
}

void ToBrowseDlg::OnDestroy()
{
    // The local holds the window until the base class is done. Unless the cache has taken a share,
    // the window is destroyed on return.
    const CBrowserCache::Window browser = std::move(m_browser);
    if (std::exchange(m_isInitialized, false))
    {
        m_settings.SavePlacement(*this);

        // A control that shows nothing has no view worth saving, and from the cache it would pass for a sound one.
        if (!m_isConfigurationRefused)
        {
            // Saving comes before Insert, which notes the write time of the settings file. The
            // other way round, the next Lookup would take the dialog's own writing for a change
            // and drop the window.
            m_settings.SaveView(browser->GetControl());
            browser->Detach();
            CBrowserCache::Instance().Insert(m_key, browser);
        }
    }
    CNSFlexDialog::OnDestroy();
}
