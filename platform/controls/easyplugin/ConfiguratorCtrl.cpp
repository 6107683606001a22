#include "easyplugin/ConfiguratorCtrl.h"

#include "base/Guard.h"
#include "easyplugin/Ids.h"
#include "easyplugin/ScriptParametersDlg.h"

#include <winkit/OleFont.h>

namespace
{

const ControlTraits kTraits{.events = __uuidof(IEasyPluginConfiguratorEvents)};

} // namespace

const ComClass CConfiguratorCtrl::kClass{__uuidof(ORVEasyPluginConfigurator), L"ORV.EasyPluginConfigurator.1",
                                         IDS_CONFIGURATOR_CONTROL, &CreateInstance<CConfiguratorCtrl>, &kTraits};

bool CConfiguratorCtrl::OnCreate(const CREATESTRUCTW& creation)
{
    return m_font ? m_form.Recreate(Handle(), *m_font) : CFormControl::OnCreate(creation);
}

HRESULT CConfiguratorCtrl::SetFont(IFontDisp* font) noexcept
{
    return GuardHResult([&] {
        m_font = GetOleLogFont(font);
        if (!m_font)
            return E_INVALIDARG;
        return !Handle() || m_form.Recreate(Handle(), *m_font) ? S_OK : E_FAIL;
    });
}

HRESULT CConfiguratorCtrl::GetSize(long* width, long* height) noexcept
{
    return GetFormSize(width, height);
}

HRESULT CConfiguratorCtrl::LoadImportlet(BSTR name) noexcept
{
    return GuardHResult([&] {
        const String wanted = BstrToString(name);
        const std::optional<EasyImportlet> importlet = wanted.empty() ? EasyImportlet() : EasyImportlet::Load(wanted);
        if (!importlet)
            return E_INVALIDARG;

        m_form.SetImportlet(*importlet);
        if (!importlet->IsScriptEditable())
            Fire(eScriptNotEditableEvent, importlet->GetProgramFileName());
        return S_OK;
    });
}

HRESULT CConfiguratorCtrl::GetScriptPath(BSTR* path) noexcept
{
    return ReturnText(path, [&] {
        ThrowIfFailed(m_form.TakeName() ? S_OK : E_FAIL);
        return m_form.GetImportlet().GetScriptPath();
    });
}

HRESULT CConfiguratorCtrl::IsComplete(VARIANT_BOOL* complete) noexcept
{
    return ReturnValue(complete, [&] { return m_form.Store(); });
}

HRESULT CConfiguratorCtrl::GetScriptType(BSTR* type) noexcept
{
    return ReturnText(type, [] { return String(EasyImportlet::kType); });
}

HRESULT CConfiguratorCtrl::GetName(BSTR* name) noexcept
{
    return ReturnText(name, [&] { return m_form.GetImportlet().name; });
}

HRESULT CConfiguratorCtrl::OpenParametersWindow() noexcept
{
    return GuardHResult([&] { CScriptParametersDlg(m_form.GetImportlet(), Handle()).DoModal(); });
}

HRESULT CConfiguratorCtrl::PrepareScript(BSTR path) noexcept
{
    return GuardHResult([&] { return m_form.PrepareScript(BstrToString(path)) ? S_OK : E_FAIL; });
}

const DispatchTable& CConfiguratorCtrl::GetDispatchTable() const
{
    static const DispatchTable table{
        Method(1, L"SetFont", &CConfiguratorCtrl::SetFont).PassesFailures(),
        Method(2, L"GetSize", &CConfiguratorCtrl::GetSize).WithoutResult().PassesFailures(),
        Method(3, L"LoadImportlet", &CConfiguratorCtrl::LoadImportlet).PassesFailures(),
        Method(4, L"GetScriptPath", &CConfiguratorCtrl::GetScriptPath).PassesFailures(),
        Method(5, L"IsComplete", &CConfiguratorCtrl::IsComplete).PassesFailures(),
        Method(6, L"GetScriptType", &CConfiguratorCtrl::GetScriptType).PassesFailures(),
        Method(7, L"GetName", &CConfiguratorCtrl::GetName).PassesFailures(),
        Method(8, L"OpenParametersWindow", &CConfiguratorCtrl::OpenParametersWindow).PassesFailures(),
        Method(9, L"PrepareScript", &CConfiguratorCtrl::PrepareScript).PassesFailures(),
    };
    return table;
}
