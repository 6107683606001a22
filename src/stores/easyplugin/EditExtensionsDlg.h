#pragma once

#include "stores/easyplugin/ImportletDialog.h"

#include <runtime/Configuration.h>

/// The properties of an Importlet that is no easy one: it shows the version and the predefined file extensions, and
/// stores the user's own extensions on OK.
class CEditExtensionsDlg final : public CImportletDialog
{
public:
    /// Throws `hv::orv::Exception` when the configuration cannot be opened.
    CEditExtensionsDlg(const String& name, const LOGFONTW& font, IImportletManagerImpl* manager, HWND parent = nullptr);

private:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    void OnOK() override;

    bool ReadImportlet();
    bool ReadVersion();
    bool StoreExtensions();

    String m_predefined;
    String m_userDefined;
    /// OK writes nothing while the field still holds this.
    String m_userDefinedAsRead;
    String m_version;
    ComPtr<IConfiguration> m_configuration;
    /// Null when there is no such Importlet.
    ComPtr<IConfigurationNode> m_storeType;
    bool m_isReadable = false;
};
