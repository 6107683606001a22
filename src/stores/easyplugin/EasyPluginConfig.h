#pragma once

#include "stores/easyplugin/ImportletDialog.h"

#include <winkit/ControlHost.h>

struct IEasyPluginConfigurator;

/// The dialog for a new Importlet and for the properties of an easy one. It only frames the configurator control, which
/// has stored the Importlet when the dialog ends with IDOK; `GetName` then tells under which name.
class CEasyPluginConfig final : public CImportletDialog
{
public:
    /// An empty name asks for a new Importlet.
    CEasyPluginConfig(const String& name, const LOGFONTW& font, IImportletManagerImpl* manager, HWND parent = nullptr);
    ~CEasyPluginConfig() override;

    bool OnCmdMsg(UINT id) override;

private:
    bool OnInitDialog() override;
    void OnOK() override;

    bool LoadConfigurator();
    void FitAroundConfigurator();
    void EditScript();

    CControlHost m_host;
    /// Null unless it has loaded the Importlet.
    ComPtr<IEasyPluginConfigurator> m_configurator;
};
