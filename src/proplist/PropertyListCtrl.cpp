/*
 * Connects the property grid to ActiveX hosts. Calls from a host arrive through the dispatch table
 * or the COM interface at thin accessors, which pass them to the grid and return HRESULTs. In the
 * other direction the grid calls the control back through its client interface, and each callback
 * fires one event. The grid object exists from the constructor on, so stored properties can be
 * loaded before there is a window; its window is made in OnCreate.
 */
#include "proplist/PropertyListCtrl.h"

#include "module/transfer/MenuPointsIntEx.h"
#include "module/transfer/TransportDataCollIntEx.h"
#include "resources/automation/Ids.h"
#include "resources/proplist/Ids.h"

#include <runtime/Instance.h>

using hv::transportData::ITransportDataCollImpl;

namespace
{

constexpr UINT kGridId = 42;

// Each value is the DISPID given to `Fire`, by which a host's event sink tells the events apart,
// so it has to match the events interface in the type library. The values are written out because
// they have a gap: 12 is not among them.
enum Event : DISPID
{
    kDragOver = 5,
    kDrag = 6,
    kDrop = 7,
    kCopy = 8,
    kPaste = 9,
    kShowingContextMenu = 10,
    kContextMenuPointSelected = 11,
    kHelpClicked = 13,
};

constexpr CLSID kPages[] = {__uuidof(ORVPropertyListPropPage)};
constexpr ControlTraits kTraits{
    .events = __uuidof(IORVPropertyListEvents), .propertyPages = kPages, .toolboxBitmap = IDB_PROPLIST_TOOLBOX};

} // namespace

const ComClass CPropertyListCtrl::kClass{__uuidof(ORVPropertyList), L"PORV.PropertyListCtrl.1", IDS_PROPLIST_CONTROL,
                                         &CreateInstance<CPropertyListCtrl>, &kTraits};

// The grid takes the control as its client. The private member holds the grid and is destroyed
// before the base classes, so the client interface is still there when that reference is released.
CPropertyListCtrl::CPropertyListCtrl()
    : tORVControl(kClass, ControlFamily::Browser, IDD_PROPLIST_ABOUT), m_grid(CreatePropertyList(this))
{
}

const DispatchTable& CPropertyListCtrl::GetDispatchTable() const
{
    using Self = CPropertyListCtrl;
    // Built at the first call and then shared by all controls of the class, so nothing in it may
    // depend on one control. Each `Raises` pairs an HRESULT with the message for it: when
    // put_UserSettings returns E_FAIL, for example, the message gets the rejected text through
    // `Argument(0)`.
    static const DispatchTable table{
        CORVControl::GetDispatchTable(),
        {
            Getter(1, L"Instance", &Self::get_Instance),
            Setter(1, L"Instance", &Self::put_Instance)
                .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_PROPERTY_VALUE, L"Instance", L"Element"),
            Method(2, L"Refresh", &Self::Refresh),
            Getter(3, L"Element", &Self::get_Element),
            Setter(3, L"Element", &Self::put_Element)
                .Raises(E_POINTER, IDS_BAD_PROPERTY_VALUE, L"Element", L"Element")
                .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_PROPERTY_VALUE, L"Element", L"Element")
                .PassesFailures(),
            Getter(4, L"UserSettings", &Self::get_UserSettings).Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
            Setter(4, L"UserSettings", &Self::put_UserSettings)
                .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY)
                .Raises(E_FAIL, IDS_BAD_PROPERTY_TEXT, Argument(0), L"UserSettings"),
            Getter(5, L"UseDisplayNames", &Self::get_UseDisplayNames).AsBoolean(),
            Setter(5, L"UseDisplayNames", &Self::put_UseDisplayNames).AsBoolean(),
            Getter(6, L"EnableDragDrop", &Self::get_EnableDragDrop).AsBoolean(),
            Setter(6, L"EnableDragDrop", &Self::put_EnableDragDrop).AsBoolean(),
        }};
    return table;
}

HRESULT CPropertyListCtrl::get_Instance(IUnknown** instance) noexcept
{
    return ReturnObject(instance, [&] { return m_grid->GetInstance(); });
}

HRESULT CPropertyListCtrl::put_Instance(IUnknown* instance) noexcept
{
    // Null is allowed and empties the grid. An object without the needed interface is refused
    // before the grid is touched, so the rows shown so far stay.
    const ComPtr<IDataCacheInstance> cached = Query<IDataCacheInstance>(instance);
    if (instance && !cached)
        return DISP_E_TYPEMISMATCH;
    return GuardHResult([&] { m_grid->SetInstance(cached.get()); });
}

HRESULT CPropertyListCtrl::Refresh() noexcept
{
    return GuardHResult([&] { m_grid->Refresh(); });
}

HRESULT CPropertyListCtrl::get_Element(IORVElement** element) noexcept
{
    return ReturnObject(element, [&] { return m_grid->GetElement(); });
}

HRESULT CPropertyListCtrl::put_Element(IORVElement* element) noexcept
{
    // Setting an element can throw, and this method is noexcept, so the call has to stay inside
    // the guard.
    return GuardHResult([&] { m_grid->SetElement(element); });
}

HRESULT CPropertyListCtrl::get_UserSettings(BSTR* settings) noexcept
{
    return ReturnText(settings, [&] { return m_grid->GetUserSettings(); });
}

HRESULT CPropertyListCtrl::put_UserSettings(BSTR settings) noexcept
{
    // The lambda returns the reader's HRESULT, so that E_FAIL for malformed XML reaches the
    // caller. A null BSTR is not taken as an empty text here but gives E_POINTER.
    return settings ? GuardHResult([&] { return m_grid->SetUserSettings(BstrToString(settings)); }) : E_POINTER;
}

HRESULT CPropertyListCtrl::get_UseDisplayNames(long* use) noexcept
{
    return ReturnValue(use, [&] { return m_grid->GetUseDisplayNames(); });
}

HRESULT CPropertyListCtrl::put_UseDisplayNames(long use) noexcept
{
    // Any value but 0 switches the names on, so a host may pass 1 as well as VARIANT_TRUE, which
    // is -1.
    return GuardHResult([&] { m_grid->SetUseDisplayNames(use != 0); });
}

HRESULT CPropertyListCtrl::get_EnableDragDrop(long* enable) noexcept
{
    return ReturnValue(enable, [&] { return m_grid->GetEnableDragDrop(); });
}

HRESULT CPropertyListCtrl::put_EnableDragDrop(long enable) noexcept
{
    return GuardHResult([&] { m_grid->SetEnableDragDrop(enable != 0); });
}

void CPropertyListCtrl::DoPropExchange(CPropExchange& exchange)
{
    exchange.ExchangeVersion(kPersistentVersion);
    tORVControl::DoPropExchange(exchange);

    // The same code loads and saves. When saving, the local carries the grid's value out, and
    // setting it again changes nothing; when loading, it receives the stored value, or false if
    // there is none, and the setter passes that on.
    bool enableDragDrop = m_grid->GetEnableDragDrop();
    exchange.Exchange(L"EnableDragDrop", enableDragDrop, false);
    m_grid->SetEnableDragDrop(enableDragDrop);

    // Stored controls have this property, but whether there is a menu is decided by the `ShowingContextMenu` event.
    bool enableContextMenu = true;
    exchange.Exchange(L"EnableContextMenu", enableContextMenu, true);
}

bool CPropertyListCtrl::OnCreate(const CREATESTRUCTW& creation)
{
    // The base comes first: if it fails, the grid's window is not attempted. The grid starts at
    // the top left corner and covers the size given for the control.
    return tORVControl::OnCreate(creation) && m_grid->Create({0, 0, creation.cx, creation.cy}, this, kGridId);
}

void CPropertyListCtrl::OnSize(UINT type, CSize client)
{
    tORVControl::OnSize(type, client);
    // Only the size is passed on, since the grid stays in the corner where OnCreate put it.
    m_grid->Move(client.cx, client.cy);
}

void CPropertyListCtrl::OnSetFocus(HWND)
{
    m_grid->SetFocus();
}

void CPropertyListCtrl::HelpClicked(BSTR helpId)
{
    Fire(kHelpClicked, BstrToString(helpId));
}

void CPropertyListCtrl::ShowingContextMenu(const String& focusedAttribute, IMenuPointsImpl* menu, bool* show)
{
    // The flag travels as a Boolean, but the type library calls it a `long`, so a host may write either.
    alignas(long) VARIANT_BOOL flag[sizeof(long) / sizeof(VARIANT_BOOL)] = {*show ? VARIANT_TRUE : VARIANT_FALSE};
    // A long has 4 bytes and a VARIANT_BOOL 2, so the array has two elements, the second being 0
    // at first. A host that writes a long fills both and stays within the array. The low half
    // comes first in memory, so a long 1 leaves 1 in `flag[0]` and a long 0 clears it, just as
    // VARIANT_FALSE does.
    Fire(kShowingContextMenu, focusedAttribute, MakeObject<CMenuPointsIntEx>(menu), &flag[0]);
    *show = flag[0] != VARIANT_FALSE;
}

void CPropertyListCtrl::ContextMenuPointSelected(const String& focusedAttribute, IMenuPointImpl* point)
{
    Fire(kContextMenuPointSelected, focusedAttribute, MakeObject<CMenuPointIntEx>(point));
}

void CPropertyListCtrl::DragOver(IDataObject* data, const String& where, DWORD keyState, DWORD* effect)
{
    Fire(kDragOver, data, where, keyState, effect);
}

void CPropertyListCtrl::Drag(ITransportDataCollImpl* collection, DWORD keyState, DWORD* effect)
{
    // The host gets the collection in a wrapper made for this one event. `effect` is passed as the
    // pointer itself, so what the host writes there is seen by the grid.
    Fire(kDrag, MakeObject<CTransportDataCollIntExOrv>(collection), keyState, effect);
}

void CPropertyListCtrl::Drop(IDataObject* data, const String& where, DWORD keyState, DWORD* effect)
{
    Fire(kDrop, data, where, keyState, effect);
}

void CPropertyListCtrl::Copy(ITransportDataCollImpl* collection)
{
    Fire(kCopy, MakeObject<CTransportDataCollIntExOrv>(collection));
}

void CPropertyListCtrl::Paste(IDataObject* data, const String& where)
{
    Fire(kPaste, data, where);
}
