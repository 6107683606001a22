#include "browser/control/TreeNodeBrowserCtrl.h"

#include "browser/control/StoredFlag.h"
#include "browser/control/ViewConnectTNBInt.h"
#include "resources/browsercontrol/Ids.h"

namespace
{

constexpr CLSID kPages[] = {__uuidof(ORVTreeNodeBrowserPropPage), __uuidof(ORVBrowseTreePropPage)};
constexpr ControlTraits kTraits{
    .events = __uuidof(IORVTreeNodeBrowserEvents), .propertyPages = kPages, .toolboxBitmap = IDB_TNB_TOOLBOX};

struct StoredSwitch
{
    const wchar_t* name;
    bool (CViewConnect::*get)() const;
    void (CViewConnect::*set)(bool);
};

constexpr StoredSwitch kStoredSwitches[] = {
    {L"EnableDragDrop", &CViewConnect::GetEnableDragDrop, &CViewConnect::SetEnableDragDrop},
    {L"EnableContextMenu", &CViewConnect::GetEnableContextMenu, &CViewConnect::SetEnableContextMenu},
    {L"EnableMultipleSelection", &CViewConnect::GetEnableMultipleSelection, &CViewConnect::SetEnableMultipleSelection},
    {L"ShowAttributeList", &CViewConnect::GetShowAttributeList, &CViewConnect::SetShowAttributeList},
    {L"ShowSearchList", &CViewConnect::GetShowSearchList, &CViewConnect::SetShowSearchList},
    {L"ShowPropertyList", &CViewConnect::GetShowPropertyList, &CViewConnect::SetShowPropertyList},
};

} // namespace

const ComClass CTreeNodeBrowserCtrl::kClass{__uuidof(ORVTreeNodeBrowser), L"PORV.TreeNodeBrowserCtrl.1",
                                            IDS_TNB_CONTROL, &CreateInstance<CTreeNodeBrowserCtrl>, &kTraits};

CTreeNodeBrowserCtrl::CTreeNodeBrowserCtrl()
    : tORVControl(kClass, ControlFamily::Browser, IDD_TNB_ABOUT),
      m_adapter(std::make_shared<CViewConnectTNBInt>(static_cast<IAXToTreeBrowser&>(*this))),
      m_browseTree(MakeObject<CBrowseTreeIntEx>(m_adapter)),
      m_attributeList(MakeObject<CAttributeListIntEx>(m_adapter->GetAttributeListAdapter())),
      m_searchList(MakeObject<CAttributeListIntEx>(m_adapter->GetSearchListAdapter())),
      m_selectedElements(MakeObject<CElementsIntEx>(m_adapter->GetSelectedAdapter())),
      m_markedElements(MakeObject<CElementsIntEx>(m_adapter->GetMarkedAdapter()))
{
}

CTreeNodeBrowserCtrl::~CTreeNodeBrowserCtrl()
{
    m_adapter->View()->Close();
}

/// The base class is left out, since the font is not stored.
void CTreeNodeBrowserCtrl::DoPropExchange(CPropExchange& exchange)
{
    exchange.ExchangeVersion(kPersistentVersion);
    CPersistableCOMSubObject::ExchangeGroups(
        exchange,
        {{L"BrowseTree", *m_browseTree}, {L"AttributeList", *m_attributeList}, {L"SearchList", *m_searchList}});

    const std::shared_ptr<CViewConnect> view = m_adapter->View();
    for (const StoredSwitch& stored : kStoredSwitches)
    {
        const bool on = ExchangeFlag(exchange, stored.name, std::invoke(stored.get, view));
        if (exchange.IsLoading())
            std::invoke(stored.set, view, on);
    }
}

bool CTreeNodeBrowserCtrl::OnCreate(const CREATESTRUCTW& creation)
{
    m_adapter->View()->Attach(Handle(), {creation.cx, creation.cy});
    return true;
}

void CTreeNodeBrowserCtrl::OnDestroy()
{
    m_adapter->View()->Detach();
    tORVControl::OnDestroy();
}

void CTreeNodeBrowserCtrl::OnSize(UINT type, CSize client)
{
    tORVControl::OnSize(type, client);
    m_adapter->View()->MoveWindow({{}, client});
}

void CTreeNodeBrowserCtrl::OnSetFocus(HWND previous)
{
    if (IsKeyDown(VK_TAB))
        tORVControl::OnSetFocus(previous);
    else
        m_adapter->View()->SetFocus();
}

void CTreeNodeBrowserCtrl::OnApplyFont(HFONT font)
{
    m_adapter->View()->SetFont(font);
}

bool CTreeNodeBrowserCtrl::PreTranslateMessage(MSG& message)
{
    return m_adapter->View()->PreTranslateMessage(message) || tORVControl::PreTranslateMessage(message);
}
