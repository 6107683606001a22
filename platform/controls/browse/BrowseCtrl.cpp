#include "browse/BrowseCtrl.h"

#include "RuntimeAccess.h"
#include "base/Guard.h"
#include "browse/Ids.h"

namespace
{

constexpr wchar_t kBrowserProgId[] = L"PORV.TreeNodeBrowserCtrl.1";

enum BrowserEvent : DISPID
{
    eSelectionChanged = 1,
    eMarkingChanged = 2,
    eHelpClicked = 13,
};

const ControlTraits kTraits{.events = __uuidof(IORVBrowseEvents)};

} // namespace

const ComClass CBrowseCtrl::kClass{__uuidof(ORVBrowse), L"ORV.Browse.1", IDS_BROWSE_CONTROL,
                                   &CreateInstance<CBrowseCtrl>, &kTraits};

CBrowseCtrl::CBrowseCtrl() : DualObject(kClass)
{
    m_browser.OnEvent(eSelectionChanged, [this](const DispatchArguments&) {
        m_highlighted.Invalidate();
        m_picked.reset();
    });
    m_browser.OnEvent(eMarkingChanged, [this](const DispatchArguments&) {
        m_checked.Invalidate();
        m_picked.reset();
    });
    m_browser.OnEvent(eHelpClicked, [this](const DispatchArguments& arguments) {
        Variant helpId(arguments.ToLong(0));
        Fire(DISPID_BROWSE_HELP_REQUESTED, static_cast<VARIANT*>(&helpId));
    });
}

bool CBrowseCtrl::OnCreate(const CREATESTRUCTW&)
{
    CLSID browserClass;
    if (FAILED(CLSIDFromProgID(kBrowserProgId, &browserClass)) ||
        !m_browser.CreateControl(browserClass, {.parent = Handle(), .rect = GetClientRect()}))
        return false;

    // In a dialog, the names of deep branches need all the room there is.
    for (const wchar_t* extra : {L"CanSplit", L"ShowTypeInfo", L"ShowValueInfo"})
        GetTree().Put(extra, false);

    const DispatchDriver browser = m_browser.GetDispatch();
    m_highlighted.Bind(DispatchDriver(browser.Get(L"SelectedElements").ToObject()));
    m_checked.Bind(DispatchDriver(browser.Get(L"MarkedElements").ToObject()));
    return true;
}

void CBrowseCtrl::OnDestroy()
{
    // The collections would keep the browser alive.
    m_highlighted.Bind({});
    m_checked.Bind({});
    m_picked.reset();
    COleControl::OnDestroy();
}

DispatchDriver CBrowseCtrl::GetTree() const
{
    return DispatchDriver(m_browser.GetDispatch().Get(L"BrowseTree").ToObject());
}

CBrowseCtrl::Status CBrowseCtrl::Answer(VARIANT* out, const DispatchArgument& value)
{
    ThrowIfFailed(ReturnVariant(out, [&] { return value.GetValue(); }));
    return eDone;
}

HRESULT CBrowseCtrl::SetDataSource(long dataSource, VARIANT_BOOL open, long* status) noexcept
{
    return ReturnValue(status, [&]() -> long {
        m_store = OpenEnvironment()->FindStore(dataSource);
        if (!m_store)
            return eNoStore;
        return open ? OpenStore() : eDone;
    });
}

HRESULT CBrowseCtrl::SetConfiguration(BSTR file, VARIANT_BOOL open, long* status) noexcept
{
    return ReturnValue(status, [&] {
        m_configurationFile = BstrToString(file);
        return open ? OpenStore() : eDone;
    });
}

long CBrowseCtrl::OpenStore()
{
    if (!m_store)
        return eNoStore;

    const DispatchResult opened = m_browser.GetDispatch().Call(L"OpenStore", m_store, m_configurationFile);
    ForgetItems();
    ThrowIfFailed(opened.status);
    return opened.ToLong();
}

HRESULT CBrowseCtrl::SetStoreText(BSTR text, long* status) noexcept
{
    return ReturnValue(status, [&] { return GetTree().Put(L"Title", BstrToString(text)).status; });
}

const DispatchTable& CBrowseCtrl::GetDispatchTable() const
{
    const auto method = [](BrowseMember id, const wchar_t* name, const DispatchTarget& member) -> DispatchMember {
        return Method(id, name, member).PassesFailures();
    };

    static const DispatchTable table{
        Getter(DISPID_BROWSE_FILTER_ACTIVE, L"FilterActive", &IORVBrowse::get_FilterActive).AsBoolean(),
        Setter(DISPID_BROWSE_FILTER_ACTIVE, L"FilterActive", &IORVBrowse::put_FilterActive).AsBoolean(),
        Getter(DISPID_BROWSE_SHOW_META_INFO, L"ShowMetaInfo", &IORVBrowse::get_ShowMetaInfo).AsBoolean(),
        Setter(DISPID_BROWSE_SHOW_META_INFO, L"ShowMetaInfo", &IORVBrowse::put_ShowMetaInfo).AsBoolean(),
        Getter(DISPID_BROWSE_SHOW_TYPE_INFO, L"ShowTypeInfo", &IORVBrowse::get_ShowTypeInfo).AsBoolean(),
        Setter(DISPID_BROWSE_SHOW_TYPE_INFO, L"ShowTypeInfo", &IORVBrowse::put_ShowTypeInfo).AsBoolean(),
        Getter(DISPID_BROWSE_SHOW_VALUE_INFO, L"ShowValueInfo", &IORVBrowse::get_ShowValueInfo).AsBoolean(),
        Setter(DISPID_BROWSE_SHOW_VALUE_INFO, L"ShowValueInfo", &IORVBrowse::put_ShowValueInfo).AsBoolean(),
        method(DISPID_BROWSE_SET_CONFIGURATION, L"SetConfiguration", &IORVBrowse::SetConfiguration),
        method(DISPID_BROWSE_SET_DATA_SOURCE, L"SetDataSource", &IORVBrowse::SetDataSource),
        method(DISPID_BROWSE_SET_STORE_TEXT, L"SetStoreText", &IORVBrowse::SetStoreText),
        method(DISPID_BROWSE_GET_SELECTED_COUNT, L"GetSelectedCount", &IORVBrowse::GetSelectedCount),
        method(DISPID_BROWSE_GET_SELECTED_ITEM, L"GetSelectedItem", &IORVBrowse::GetSelectedItem),
        method(DISPID_BROWSE_DESELECT_ITEM, L"DeselectItem", &IORVBrowse::DeselectItem),
        method(DISPID_BROWSE_GET_MARKED_COUNT, L"GetMarkedCount", &IORVBrowse::GetMarkedCount),
        method(DISPID_BROWSE_GET_MARKED_ITEM, L"GetMarkedItem", &IORVBrowse::GetMarkedItem),
        method(DISPID_BROWSE_UNMARK_ITEM, L"UnmarkItem", &IORVBrowse::UnmarkItem),
        method(DISPID_BROWSE_GET_ITEM_TEXT, L"GetItemText", &IORVBrowse::GetItemText),
        method(DISPID_BROWSE_GET_INSTANCE_ID, L"GetInstanceId", &IORVBrowse::GetInstanceId),
        method(DISPID_BROWSE_GET_PROPERTIES, L"GetProperties", &IORVBrowse::GetProperties),
        method(DISPID_BROWSE_SET_PROPERTIES, L"SetProperties", &IORVBrowse::SetProperties),
        method(DISPID_BROWSE_SET_FILTER_FILE_NAME, L"SetFilterFileName", &IORVBrowse::SetFilterFileName),
        method(DISPID_BROWSE_GET_FILTER_FILE_NAME, L"GetFilterFileName", &IORVBrowse::GetFilterFileName),
        method(DISPID_BROWSE_GET_OPEN_BRANCHES, L"GetOpenBranches", &IORVBrowse::GetOpenBranches),
        method(DISPID_BROWSE_SET_OPEN_BRANCHES, L"SetOpenBranches", &IORVBrowse::SetOpenBranches),
        method(DISPID_BROWSE_SET_FIRST_VISIBLE, L"SetFirstVisible", &IORVBrowse::SetFirstVisible),
        method(DISPID_BROWSE_GET_FIRST_VISIBLE, L"GetFirstVisible", &IORVBrowse::GetFirstVisible),
    };
    return table;
}
