#include "browser/control/TreeNodeBrowserCtrl.h"

#include "browser/control/ViewConnectTNBInt.h"

#include <runtime/Store.h>

namespace
{

/// What hosts test for after `OpenStore` with an object that is no store: a Win32 code, not made into a failure.
constexpr HRESULT kNotAStore = ERROR_BAD_ARGUMENTS;

} // namespace

template <auto method, class... Arguments>
HRESULT CTreeNodeBrowserCtrl::AnswerStatus(Arguments... arguments, long* status) noexcept
{
    return ReturnValue(status, [&] { return (this->*method)(arguments...); });
}

const DispatchTable& CTreeNodeBrowserCtrl::GetDispatchTable() const
{
    using Self = CTreeNodeBrowserCtrl;
    static const DispatchTable table{
        CORVControl::GetDispatchTable(),
        {
            Method(1, L"OpenStore", &Self::AnswerStatus<&Self::OpenStore, IUnknown*, BSTR>),
            Method(2, L"RefreshAll", &Self::AnswerStatus<&Self::RefreshAll>),
            Getter(3, L"Store", &Self::get_Store),
            Getter(4, L"ConfigFileName", &Self::get_ConfigFileName),
            Setter(4, L"ConfigFileName", &Self::put_ConfigFileName),
            Getter(5, L"BrowseTree", &Self::get_BrowseTree),
            Getter(6, L"AttributeList", &Self::get_AttributeList),
            Getter(7, L"SearchList", &Self::get_SearchList),
            Getter(9, L"SelectedElements", &Self::get_SelectedElements),
            Getter(10, L"MarkedElements", &Self::get_MarkedElements),
            Getter(11, L"EnableDragDrop", &Self::get_EnableDragDrop),
            Setter(11, L"EnableDragDrop", &Self::put_EnableDragDrop),
            Getter(12, L"EnableContextMenu", &Self::get_EnableContextMenu),
            Setter(12, L"EnableContextMenu", &Self::put_EnableContextMenu),
            Getter(13, L"EnableMultipleSelection", &Self::get_EnableMultipleSelection),
            Setter(13, L"EnableMultipleSelection", &Self::put_EnableMultipleSelection),
            Getter(14, L"ShowAttributeList", &Self::get_ShowAttributeList),
            Setter(14, L"ShowAttributeList", &Self::put_ShowAttributeList),
            Getter(15, L"ShowSearchList", &Self::get_ShowSearchList),
            Setter(15, L"ShowSearchList", &Self::put_ShowSearchList),
            Getter(16, L"ShowPropertyList", &Self::get_ShowPropertyList),
            Setter(16, L"ShowPropertyList", &Self::put_ShowPropertyList),
            Getter(17, L"SelectType", &Self::get_SelectType),
            Setter(17, L"SelectType", &Self::put_SelectType),
            Getter(18, L"MarkType", &Self::get_MarkType),
            Setter(18, L"MarkType", &Self::put_MarkType),
            Getter(19, L"UserSettings", &Self::get_UserSettings),
            Setter(19, L"UserSettings", &Self::put_UserSettings),
            Getter(20, L"FilterFileName", &Self::get_FilterFileName),
            Setter(20, L"FilterFileName", &Self::put_FilterFileName),
            Getter(21, L"FilterActive", &Self::get_FilterActive),
            Setter(21, L"FilterActive", &Self::put_FilterActive),
            Method(22, L"FilterDialog", &Self::AnswerStatus<&Self::FilterDialog>),
        }};
    return table;
}

HRESULT CTreeNodeBrowserCtrl::OpenStore(IUnknown* store, BSTR configFile) noexcept
{
    if (!store)
        return E_POINTER;
    const auto runtimeStore = Query<IRuntimeStore>(store);
    if (!runtimeStore)
        return kNotAStore;
    return GuardHResult([&] { return m_adapter->View()->OpenStore(runtimeStore.get(), BstrToString(configFile)); });
}

HRESULT CTreeNodeBrowserCtrl::RefreshAll() noexcept
{
    return GuardHResult([&] { return m_adapter->RefreshAll(); });
}

HRESULT CTreeNodeBrowserCtrl::FilterDialog() noexcept
{
    return GuardHResult([&] { return m_adapter->View()->FilterDialog(); });
}

HRESULT CTreeNodeBrowserCtrl::get_Store(IUnknown** store) noexcept
{
    return ReturnObject(store, [&] { return Query<IUnknown>(m_adapter->View()->GetStoreInterface()); });
}

HRESULT CTreeNodeBrowserCtrl::get_ConfigFileName(BSTR* path) noexcept
{
    return ReturnText(path, [&] { return m_adapter->View()->GetLoadedFileName(); });
}

HRESULT CTreeNodeBrowserCtrl::put_ConfigFileName(BSTR path) noexcept
{
    return GuardHResult([&] { m_adapter->View()->OpenConfigFile(BstrToString(path), true); });
}

HRESULT CTreeNodeBrowserCtrl::get_BrowseTree(ITNBBrowseTree** tree) noexcept
{
    return ReturnObject(tree, [&] { return m_browseTree; });
}

HRESULT CTreeNodeBrowserCtrl::get_AttributeList(ITNBAttributeList** list) noexcept
{
    return ReturnObject(list, [&] { return m_attributeList; });
}

HRESULT CTreeNodeBrowserCtrl::get_SearchList(ITNBAttributeList** list) noexcept
{
    return ReturnObject(list, [&] { return m_searchList; });
}

HRESULT CTreeNodeBrowserCtrl::get_SelectedElements(IORVElements** elements) noexcept
{
    return ReturnObject(elements, [&] { return m_selectedElements; });
}

HRESULT CTreeNodeBrowserCtrl::get_MarkedElements(IORVElements** elements) noexcept
{
    return ReturnObject(elements, [&] { return m_markedElements; });
}

HRESULT CTreeNodeBrowserCtrl::get_EnableDragDrop(long* enable) noexcept
{
    return ReturnValue(enable, [&] { return m_adapter->View()->GetEnableDragDrop(); });
}

HRESULT CTreeNodeBrowserCtrl::put_EnableDragDrop(long enable) noexcept
{
    return GuardHResult([&] { m_adapter->View()->SetEnableDragDrop(enable != 0); });
}

HRESULT CTreeNodeBrowserCtrl::get_EnableContextMenu(long* enable) noexcept
{
    return ReturnValue(enable, [&] { return m_adapter->View()->GetEnableContextMenu(); });
}

HRESULT CTreeNodeBrowserCtrl::put_EnableContextMenu(long enable) noexcept
{
    return GuardHResult([&] { m_adapter->View()->SetEnableContextMenu(enable != 0); });
}

HRESULT CTreeNodeBrowserCtrl::get_EnableMultipleSelection(long* enable) noexcept
{
    return ReturnValue(enable, [&] { return m_adapter->View()->GetEnableMultipleSelection(); });
}

HRESULT CTreeNodeBrowserCtrl::put_EnableMultipleSelection(long enable) noexcept
{
    return GuardHResult([&] { m_adapter->View()->SetEnableMultipleSelection(enable != 0); });
}

HRESULT CTreeNodeBrowserCtrl::get_ShowAttributeList(long* show) noexcept
{
    return ReturnValue(show, [&] { return m_adapter->View()->GetShowAttributeList(); });
}

HRESULT CTreeNodeBrowserCtrl::put_ShowAttributeList(long show) noexcept
{
    return GuardHResult([&] { m_adapter->View()->SetShowAttributeList(show != 0); });
}

HRESULT CTreeNodeBrowserCtrl::get_ShowSearchList(long* show) noexcept
{
    return ReturnValue(show, [&] { return m_adapter->View()->GetShowSearchList(); });
}

HRESULT CTreeNodeBrowserCtrl::put_ShowSearchList(long show) noexcept
{
    return GuardHResult([&] { m_adapter->View()->SetShowSearchList(show != 0); });
}

HRESULT CTreeNodeBrowserCtrl::get_ShowPropertyList(long* show) noexcept
{
    return ReturnValue(show, [&] { return m_adapter->View()->GetShowPropertyList(); });
}

HRESULT CTreeNodeBrowserCtrl::put_ShowPropertyList(long show) noexcept
{
    return GuardHResult([&] { m_adapter->View()->SetShowPropertyList(show != 0); });
}

HRESULT CTreeNodeBrowserCtrl::get_SelectType(IUnknown** type) noexcept
{
    return ReturnObject(type, [&] { return m_adapter->GetSelectType(); });
}

HRESULT CTreeNodeBrowserCtrl::put_SelectType(IUnknown* type) noexcept
{
    return GuardHResult([&] { m_adapter->SetSelectType(type); });
}

HRESULT CTreeNodeBrowserCtrl::get_MarkType(IUnknown** type) noexcept
{
    return ReturnObject(type, [&] { return m_adapter->GetMarkType(); });
}

HRESULT CTreeNodeBrowserCtrl::put_MarkType(IUnknown* type) noexcept
{
    return GuardHResult([&] { m_adapter->SetMarkType(type); });
}

HRESULT CTreeNodeBrowserCtrl::get_UserSettings(BSTR* settings) noexcept
{
    return ReturnText(settings, [&] { return m_adapter->View()->GetUserSettings(); });
}

HRESULT CTreeNodeBrowserCtrl::put_UserSettings(BSTR settings) noexcept
{
    return settings ? GuardHResult([&] { m_adapter->View()->SetUserSettings(BstrToString(settings)); }) : E_POINTER;
}

HRESULT CTreeNodeBrowserCtrl::get_FilterFileName(BSTR* path) noexcept
{
    return ReturnText(path, [&] { return m_adapter->View()->GetFilterFileName(); });
}

HRESULT CTreeNodeBrowserCtrl::put_FilterFileName(BSTR path) noexcept
{
    return GuardHResult([&] { m_adapter->SetFilterFileName(BstrToString(path)); });
}

HRESULT CTreeNodeBrowserCtrl::get_FilterActive(long* active) noexcept
{
    return ReturnValue(active, [&] { return m_adapter->View()->IsFilterActive(); });
}

HRESULT CTreeNodeBrowserCtrl::put_FilterActive(long active) noexcept
{
    return GuardHResult([&] { m_adapter->View()->ActivateFilter(active != 0); });
}
