#include "stores/easyplugin/EasyPluginConfig.h"

#include "base/com/Bstr.h"
#include "framework/gui/FontDisp.h"
#include "resources/easyplugin/Ids.h"

#include <orvcontrols.h>
#include <winkit/Resources.h>

#include <algorithm>

CEasyPluginConfig::CEasyPluginConfig(const String& name, const LOGFONTW& font, IImportletManagerImpl* manager,
                                     HWND parent)
    : CImportletDialog(IDD_EASY_PLUGIN, L"VEXA_IMPORTLET_NEW_DIALOG", name, font, manager, parent)
{
    AddConstraint(IDC_EASY_PLUGIN_EDIT_SCRIPT, g_flexHorzMove, g_flexVertFixed);
    AddConstraint(IDC_EASY_PLUGIN_PARAMETERS, g_flexHorzMove, g_flexVertFixed);
    m_host.OnEvent(eScriptNotEditableEvent,
                   [this](const DispatchArguments&) { EnableItem(IDC_EASY_PLUGIN_EDIT_SCRIPT, false); });
}

CEasyPluginConfig::~CEasyPluginConfig() = default;

bool CEasyPluginConfig::OnInitDialog()
{
    CImportletDialog::OnInitDialog();
    if (m_name.empty())
        SetText(LoadText(IDS_NEW_IMPORTLET_TITLE));

    if (LoadConfigurator())
    {
        FitAroundConfigurator();
        m_host.SetFocus();
    }
    else
        ShowReadFailure({IDC_EASY_PLUGIN_EDIT_SCRIPT, IDC_EASY_PLUGIN_CONFIGURATOR});
    return false;
}

bool CEasyPluginConfig::LoadConfigurator()
{
    const WindowOptions options{.parent = Handle(),
                                .rect = {0, 0, 2, 2},
                                .id = IDC_EASY_PLUGIN_CONFIGURATOR,
                                .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP};
    if (!m_host.CreateControl(__uuidof(ORVEasyPluginConfigurator), options))
        return false;
    const auto configurator = Query<IEasyPluginConfigurator>(m_host.GetControlUnknown().get());
    if (!configurator)
        return false;

    configurator->SetFont(LogFontToFontDisp(m_font, Handle()).get());
    if (FAILED(configurator->LoadImportlet(Bstr(m_name).get())))
        return false;
    m_configurator = configurator;
    return true;
}

void CEasyPluginConfig::FitAroundConfigurator()
{
    const CRect placeholder = GetItemRect(IDC_EASY_PLUGIN_PLACEHOLDER);
    CSize size = placeholder.Size();
    m_configurator->GetSize(&size.cx, &size.cy);

    // It never gets lower than the template, which has room for the buttons.
    CRect window = GetWindowRect();
    window.right += size.cx - placeholder.Width();
    window.bottom += std::max<LONG>(size.cy - placeholder.Height(), 0);
    MoveWindow(window);

    m_host.MoveWindow({placeholder.TopLeft(), size});
    // First in the tab order.
    SetWindowPos(m_host.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CEasyPluginConfig::OnOK()
{
    VARIANT_BOOL isComplete = VARIANT_FALSE;
    if (!m_configurator || FAILED(m_configurator->IsComplete(&isComplete)) || !isComplete)
        return;

    if (Bstr name; SUCCEEDED(m_configurator->GetName(name.put())))
        m_name = BstrToString(name.get());
    CImportletDialog::OnOK();
}

bool CEasyPluginConfig::OnCmdMsg(UINT id)
{
    if (m_configurator && id == IDC_EASY_PLUGIN_EDIT_SCRIPT)
        EditScript();
    else if (m_configurator && id == IDC_EASY_PLUGIN_PARAMETERS)
        m_configurator->OpenParametersWindow();
    else
        return CImportletDialog::OnCmdMsg(id);
    return true;
}

void CEasyPluginConfig::EditScript()
{
    Bstr path;
    Bstr type;
    if (m_manager && SUCCEEDED(m_configurator->GetScriptPath(path.put())) &&
        SUCCEEDED(m_configurator->PrepareScript(path.get())) && SUCCEEDED(m_configurator->GetScriptType(type.put())))
        m_manager->OnEditScript(BstrToString(path.get()), BstrToString(type.get()));
}
