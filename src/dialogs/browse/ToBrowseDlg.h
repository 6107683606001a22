#pragma once

#include "dialogs/HelpTarget.h"
#include "dialogs/browse/BrowseSettings.h"
#include "dialogs/browse/BrowserCache.h"
#include "framework/gui/FlexDialog.h"

#include <runtime/Instance.h>

#include <vector>

/// Lets the user pick instances of a store. `DoModal` throws `hv::orv::Exception` when the browse control cannot be
/// created, or cannot report its selection.
class ToBrowseDlg final : public CNSFlexDialog
{
public:
    using Selection = std::vector<ComPtr<IDataCacheInstance>>;

    /// Throws for an empty configuration file. An empty caption stands for a description of the store.
    ToBrowseDlg(HWND parent, const ComPtr<IRuntimeStore>& store, const String& caption, const String& settingsFile,
                const String& configurationFile);

    void SetHelpTarget(HelpTarget help) noexcept { m_help = help; }

    /// Throws when the control has refused the configuration, which does not keep the dialog from running.
    void ThrowKeptError() const;
    /// After IDOK.
    const Selection& GetSelection() const noexcept { return m_selection; }

private:
    bool OnInitDialog() override;
    void OnSize(UINT type, CSize client) override;
    void OnOK() override;
    bool OnCmdMsg(UINT id) override;
    void OnDestroy() override;

    bool ReuseBrowser();
    void CreateBrowser();
    void PlaceBrowser() noexcept;
    String GetStoreText() const;

    ComPtr<IRuntimeStore> m_store;
    CBrowserCache::Key m_key;
    CBrowseSettings m_settings;
    String m_caption;
    HelpTarget m_help;

    CBrowserCache::Window m_browser;
    bool m_isConfigurationRefused = false;
    bool m_isInitialized = false;
    Selection m_selection;
};
