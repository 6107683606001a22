#include "browser/control/ViewConnectTNBInt.h"

#include <runtime/Store.h>

CViewConnectTNBInt::CViewConnectTNBInt(IAXToTreeBrowser& callback)
    : m_view(std::make_shared<CViewConnect>(CreateTNBConfig())),
      m_marked(std::make_shared<CMarkedElementsTNBInt>(m_view)),
      m_selected(std::make_shared<CSelectedElementsTNBInt>(m_view)),
      m_attributeList(std::make_shared<CAttributeListTNBInt>(m_view)),
      m_searchList(std::make_shared<CSearchListTNBInt>(m_view))
{
    m_view->SetCallback(&callback);
}

int CViewConnectTNBInt::RefreshAll()
{
    return m_view->IsConnected() ? View()->UpdateBranch(nullptr) : eBrowserNotConnected;
}

void CViewConnectTNBInt::SetFilterFileName(const String& path)
{
    const bool wasActive = m_view->IsFilterActive();
    const String previous = m_view->GetFilterFileName();
    m_view->SetFilterFileName(path);
    if (m_view->IsFilterActive())
    {
        if (m_view->LoadSaveFilterFile(true) == eBrowserFilterFileFailed)
            return KeepFilterInForce(previous, wasActive);
        RefreshAll();
    }
    else if (wasActive)
        m_view->ActivateFilter(false);
}

void CViewConnectTNBInt::KeepFilterInForce(const String& previous, bool wasActive)
{
    // A file that cannot be read changes no filter, so the host must read back the file and the state that still act.
    m_view->SetFilterFileName(previous);
    if (m_view->IsFilterActive() != wasActive)
        m_view->ActivateFilter(wasActive);
}

void CViewConnectTNBInt::SetShowMetaInfo(bool show)
{
    if (show != m_view->GetShowMetaInfo())
        View()->ToggleMetaInfo();
}

ComPtr<IRuntimeEntity> CViewConnectTNBInt::FindType(const String& name) const
{
    const ComPtr<IRuntimeStore> store = m_view->GetStoreInterface();
    if (!store || name.empty() || name == kNoResultType)
        return nullptr;
    const ComPtr<IObjectModel> model = store->GetModel();
    return model ? model->FindEntity(name) : nullptr;
}

void CViewConnectTNBInt::SetType(int (CViewConnect::*set)(const String&), IUnknown* type)
{
    if (!type)
        std::invoke(set, View(), kNoResultType);
    else if (const auto entity = Query<IRuntimeEntity>(type))
        std::invoke(set, View(), entity->GetName());
}
