#pragma once

#include "framework/gui/ToBaseDlg.h"
#include "stores/datastores/DataStoreBrowserInterface.h"

#include <runtime/Configuration.h>
#include <winkit/ControlHost.h>

#include <unordered_set>

/// Asks for the name of a new data store and for its Importlet. It changes nothing itself.
class CNewDataStoreDlg final : public sharedsource::ToBaseDlg<CNSFlexDialog>
{
public:
    /// `browser` hears when help is asked for.
    CNewDataStoreDlg(ComPtr<IConfiguration> configuration, const LOGFONTW& font, ComPtr<IDataStoreBrowserImpl> browser,
                     HWND parent = nullptr);

    // What the user chose, after IDOK.
    const String& GetName() const noexcept { return m_name; }
    const String& GetStoreType() const noexcept { return m_storeType; }

    bool OnCmdMsg(UINT id) override;

private:
    using Names = std::unordered_set<String, hv::qar::NoCaseHash>;

    bool GetDialogFont(LOGFONTW& font) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool Validate(int context) override;

    Names ReadTakenNames() const;
    String MakeDefaultName() const;
    void CreateImportletList();
    void ApplyDisplayMode();
    /// Empty when there is nothing wrong with the input.
    String FindComplaint() const;

    ComPtr<IConfiguration> m_configuration;
    LOGFONTW m_font;
    ComPtr<IDataStoreBrowserImpl> m_browser;
    CControlHost m_importlets;
    String m_name;
    String m_storeType;
};
