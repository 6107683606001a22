#include "easyplugin/ConfiguratorForm.h"

#include "base/Guard.h"
#include "base/hv/orv/StoreNames.h"
#include "base/hv/qar/osdep/Path.h"
#include "easyplugin/Ids.h"

#include <datacache/Tokens.h>

#include <winkit/DialogTemplate.h>
#include <winkit/Font.h>
#include <winkit/Painting.h>
#include <winkit/Resources.h>

#include <cstdlib>

namespace
{

WORD PointSize(const LOGFONTW& font)
{
    constexpr WORD kUsualSize = 8;
    const int points = MulDiv(std::abs(font.lfHeight), kPointsPerInch, GetDeviceCaps(CClientDC(nullptr), LOGPIXELSY));
    return points > 0 ? static_cast<WORD>(points) : kUsualSize;
}

} // namespace

CConfiguratorForm::CConfiguratorForm() : CForm(IDD_CONFIGURATOR) {}

void CConfiguratorForm::SetImportlet(EasyImportlet importlet)
{
    m_importlet = std::move(importlet);
    m_extensionsText = FormatExtensions(m_importlet.extensions);
    m_isNameFixed = !m_importlet.IsNew();
    Exchange(false);
}

bool CConfiguratorForm::Recreate(HWND parent, const LOGFONTW& font)
{
    CDialogTemplate layout;
    if (!layout.Load(IDD_CONFIGURATOR))
        return false;
    layout.SetFont(font.lfFaceName, PointSize(font));

    Exchange(true);
    DestroyWindow();
    return CreateIndirect(layout.Get(), parent);
}

bool CConfiguratorForm::TakeName()
{
    Exchange(true);
    if (!m_importlet.IsNew())
        return true;

    m_importlet.name = BlankEx(m_importlet.name);
    Exchange(false);
    // The name is that of the Importlet's folder too.
    if (!hv::qar::osdep::IsPlainFileName(m_importlet.name) || !IsStorableName(m_importlet.name))
        return Refuse(IDC_CONFIGURATOR_NAME, LoadText(IDS_CONFIGURATOR_BAD_NAME));
    if (EasyImportlet::IsNameTaken(m_importlet.name))
    {
        // Another program may have taken it since it was fixed.
        m_isNameFixed = false;
        Exchange(false);
        return Refuse(IDC_CONFIGURATOR_NAME, FormatText(IDS_CONFIGURATOR_NAME_TAKEN, m_importlet.name));
    }
    return true;
}

bool CConfiguratorForm::PrepareScript(const String& path)
{
    Exchange(true);
    if (FAILED(GuardHResult([&] { WriteScriptOutline(path); })))
        return Refuse(IDC_CONFIGURATOR_NAME, FormatText(IDS_CONFIGURATOR_NO_SCRIPT, path));

    m_isNameFixed = true;
    Exchange(false);
    return true;
}

bool CConfiguratorForm::Store()
{
    if (!TakeName())
        return false;
    m_importlet.extensions = ParseExtensions(m_extensionsText);
    if (m_importlet.extensions.empty())
        return Refuse(IDC_CONFIGURATOR_EXTENSIONS, LoadText(IDS_CONFIGURATOR_BAD_EXTENSIONS));

    // The script comes first, so that no Importlet is ever made without one.
    if (m_importlet.IsNew() && !PrepareScript(m_importlet.GetScriptPath()))
        return false;
    if (FAILED(GuardHResult([&] { m_importlet.Store(); })))
        return Refuse(IDC_CONFIGURATOR_NAME, LoadText(IDS_CONFIGURATOR_NOT_STORED));
    return true;
}

void CConfiguratorForm::DoDataExchange(CDataExchange& exchange)
{
    if (!m_isNameFixed || !exchange.IsSaving())
        exchange.Text(IDC_CONFIGURATOR_NAME, m_importlet.name);
    exchange.Text(IDC_CONFIGURATOR_EXTENSIONS, m_extensionsText);
    exchange.Text(IDC_CONFIGURATOR_DESCRIPTION, m_importlet.description);

    SendDlgItemMessageW(Handle(), IDC_CONFIGURATOR_NAME, EM_SETREADONLY, m_isNameFixed, 0);
    SetItemText(IDC_CONFIGURATOR_PROBLEM, {});
}

void CConfiguratorForm::Exchange(bool save)
{
    if (Handle())
        UpdateData(save);
}

bool CConfiguratorForm::Refuse(int field, const String& problem)
{
    SetItemText(IDC_CONFIGURATOR_PROBLEM, problem);
    FocusItem(field);
    return false;
}
