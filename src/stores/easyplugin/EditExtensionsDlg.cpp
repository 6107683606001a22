#include "stores/easyplugin/EditExtensionsDlg.h"

#include "base/Guard.h"
#include "base/hv/orv/ErrorCode.h"
#include "base/hv/orv/Exception.h"
#include "framework/gui/DisplayText.h"
#include "resources/easyplugin/Ids.h"
#include "stores/config/DataStoreConfiguration.h"
#include "stores/config/FileFilters.h"
#include "stores/config/SearchProduct.h"
#include "stores/easyplugin/ILMParamSettingsClient.h"
#include "stores/easyplugin/ParameterizationXml.h"

#include <winkit/MessageBox.h>
#include <winkit/Resources.h>

namespace
{

/// In local time; empty for "never".
String FormatExportTime(const TimeStamp& time)
{
    const SYSTEMTIME utc = time.GetSystemTime();
    SYSTEMTIME local{};
    if (time.GetSeconds() == 0 || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return {};

    VARIANT date{};
    V_VT(&date) = VT_DATE;
    V_DATE(&date) = TimeStamp(local).ToDate();
    String text;
    VariantToDisplayText(text, date, true);
    return text;
}

} // namespace

CEditExtensionsDlg::CEditExtensionsDlg(const String& name, const LOGFONTW& font, IImportletManagerImpl* manager,
                                       HWND parent)
    : CImportletDialog(IDD_EXTENSIONS, L"DLG_CPPPLUGIN_EXTENSIONS_DIALOG", name, font, manager, parent),
      m_configuration(OpenDataStoreConfiguration())
{
    for (const int id : {IDC_EXTENSIONS_GROUP, IDC_EXTENSIONS_PREDEFINED, IDC_EXTENSIONS_USER})
        AddConstraint(id, g_flexHorzStretch, g_flexVertFixed);
    m_isReadable = GuardOr(false, [&] { return ReadImportlet(); });
}

bool CEditExtensionsDlg::ReadImportlet()
{
    m_storeType = FindStoreType(*m_configuration, m_name);
    if (!m_storeType)
        return false;

    m_predefined = GetFileFilterText(*m_storeType, true, FileFilterKind::Predefined);
    m_userDefined = GetFileFilterText(*m_storeType, true, FileFilterKind::UserDefined);
    m_userDefinedAsRead = m_userDefined;
    return ReadVersion();
}

bool CEditExtensionsDlg::ReadVersion()
{
    const String type = m_storeType->GetText(L"type");
    if (type == L"C++")
        m_version = m_storeType->GetText(L"version");

    // A scrambled script is told from its earlier versions by the time of its export.
    const String parameterization = m_storeType->GetText(L"easypluginparam");
    if (type == L"VBCrypt" && !parameterization.empty())
    {
        CILMParamSettingsClient settings;
        if (FAILED(ReadEasyPluginParameterization(parameterization, settings)))
            return false;
        m_version = FormatExportTime(settings.GetLastExportTime());
    }
    return true;
}

bool CEditExtensionsDlg::OnInitDialog()
{
    CImportletDialog::OnInitDialog();
    if (m_isReadable)
        FocusItem(IDC_EXTENSIONS_USER);
    else
        ShowReadFailure({IDC_EXTENSIONS_GROUP, IDC_EXTENSIONS_PREDEFINED_LABEL, IDC_EXTENSIONS_PREDEFINED,
                         IDC_EXTENSIONS_USER_LABEL, IDC_EXTENSIONS_USER, IDC_EXTENSIONS_VERSION_LABEL,
                         IDC_EXTENSIONS_VERSION});
    return false;
}

void CEditExtensionsDlg::DoDataExchange(CDataExchange& exchange)
{
    exchange.Text(IDC_EXTENSIONS_PREDEFINED, m_predefined);
    exchange.Text(IDC_EXTENSIONS_USER, m_userDefined);
    exchange.Text(IDC_EXTENSIONS_VERSION, m_version);
}

void CEditExtensionsDlg::OnOK()
{
    UpdateData(true);
    if (m_isReadable && (m_userDefined == m_userDefinedAsRead || StoreExtensions()))
        CImportletDialog::OnOK();
}

/// False, and the user is told, when nothing was stored.
bool CEditExtensionsDlg::StoreExtensions()
{
    const String description =
        m_name + L" " + LoadText(IDS_IMPORTLET_FILES) + L" (" + m_predefined + L"; " + m_userDefined + L")";
    String failure;
    try
    {
        WriteFileFilters(m_storeType.get(), m_predefined, m_userDefined, description);
        NotifySearchProductOfConfigurationChange();
        return true;
    }
    catch (const hv::orv::com::cErrCode&)
    {
        failure = LoadText(IDS_EXTENSIONS_MALFORMED);
        // The user is told only once: the next OK with the same text closes the dialog.
        m_userDefinedAsRead = m_userDefined;
    }
    catch (const hv::orv::Exception&)
    {
        failure = FormatText(IDS_EXTENSIONS_NOT_STORED, m_name);
    }

    ShowMessageBox(Handle(), failure, LoadText(IDS_IMPORTLET_INCORRECT_PARAMETER), MB_OK | MB_ICONERROR);
    FocusItem(IDC_EXTENSIONS_USER);
    return false;
}
