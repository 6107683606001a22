#include <winkit/OleControl.h>

#include "ControlParts.h"
#include "SurvivalGuard.h"
#include "TabStops.h"

#include <winkit/MessageBox.h>
#include <winkit/Painting.h>
#include <winkit/Resources.h>

COleControl::COleControl(const ComClass& comClass)
    : m_class(comClass),
      m_parts(new winkit::ControlParts{
          .embedding = winkit::ControlEmbedding(*this),
          .persistence = winkit::ControlPersistence(*this),
          .connections = winkit::ControlConnections(*this),
          .description = winkit::ControlDescription(*this),
          .font = winkit::StockFont([this] { OnFontChanged(); }),
      })
{
}

COleControl::~COleControl() = default;

void COleControl::OnFinalRelease() noexcept
{
    // Nobody holds the control any more, so an event must not hand it out again.
    m_parts->connections.Freeze(true);
    m_parts->embedding.InPlaceDeactivate();
    DestroyWindow();
}

IUnknown* COleControl::FindInterface(REFIID iid) noexcept
{
    for (IUnknown* found : {m_parts->embedding.Find(iid), m_parts->persistence.Find(iid),
                            m_parts->connections.Find(iid), m_parts->description.Find(iid)})
    {
        if (found)
            return found;
    }
    return CCmdTarget::FindInterface(iid);
}

void COleControl::FireEvent(DISPID event, DispatchDriver::Arguments arguments)
{
    m_parts->connections.Fire(event, arguments);
}

DispatchResult COleControl::GetAmbientProperty(DISPID id) const
{
    return DispatchDriver(m_parts->embedding.GetSite()).Get(id);
}

ComPtr<IFontDisp> COleControl::GetStockFont()
{
    return m_parts->font.Get();
}

void COleControl::SetStockFont(IFontDisp* font)
{
    m_parts->font.Choose(font);
}

std::optional<LOGFONTW> COleControl::GetStockLogFont()
{
    return GetOleLogFont(GetStockFont().get());
}

void COleControl::OnFontChanged()
{
    m_parts->embedding.InvalidateView();
    m_parts->connections.NotifyChanged(DISPID_FONT);
}

void COleControl::DoPropExchange(CPropExchange& exchange)
{
    String description = m_parts->font.Describe();
    exchange.Exchange(L"_StockFont", description, {});
    if (exchange.IsLoading())
        m_parts->font.ChooseDescribed(description);
}

void COleControl::OnResetState()
{
    CPropExchange defaults(CPropExchange::Direction::Load, nullptr);
    DoPropExchange(defaults);
}

HRESULT COleControl::OnDoVerb(LONG verb, HWND parent, const RECT* position)
{
    winkit::ControlEmbedding& embedding = m_parts->embedding;
    switch (verb)
    {
    case OLEIVERB_PRIMARY:
        return OnDoVerb(m_class.control->propertyPages.empty() ? OLEIVERB_SHOW : OLEIVERB_PROPERTIES, parent, position);
    case OLEIVERB_PROPERTIES:
        return ShowPropertyPages(parent);
    case OLEIVERB_HIDE:
        return embedding.InPlaceDeactivate();
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
        return embedding.ActivateInPlace(parent, position);
    case OLEIVERB_UIACTIVATE: {
        const HRESULT activated = embedding.ActivateInPlace(parent, position);
        embedding.ActivateUI();
        if (activated == S_OK && !embedding.ContainsFocus())
            SetFocus();
        return activated;
    }
    default:
        return verb > 0 ? OLEOBJ_S_INVALIDVERB : E_NOTIMPL;
    }
}

HRESULT COleControl::ShowPropertyPages(HWND parent)
{
    const std::span<const CLSID> pages = m_class.control->propertyPages;
    if (pages.empty())
        return E_NOTIMPL;

    // A container may prefer a frame of its own, with pages for the properties that it adds.
    const auto controlSite = Query<IOleControlSite>(m_parts->embedding.GetSite());
    if (controlSite && controlSite->ShowPropertyFrame() == S_OK)
        return S_OK;

    const HWND owner = OwnerWindow(parent);
    CRect ownerRect;
    ::GetWindowRect(owner, &ownerRect);
    IUnknown* object = GetIDispatch();
    return OleCreatePropertyFrame(owner, ownerRect.left, ownerRect.top, LoadText(m_class.name).c_str(), 1, &object,
                                  static_cast<ULONG>(pages.size()), const_cast<CLSID*>(pages.data()),
                                  GetUserDefaultLCID(), 0, nullptr);
}

const wchar_t* COleControl::WindowClass() const
{
    return RegisterWindowClass(L"WinkitControl", CS_DBLCLKS, GetSysColorBrush(COLOR_WINDOW));
}

LRESULT COleControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A click on any child arrives here as WM_MOUSEACTIVATE, before the child takes the focus.
    if (message != WM_MOUSEACTIVATE && message != WM_SETFOCUS)
        return CWnd::WindowProc(message, wParam, lParam);

    const winkit::SurvivalGuard guard(*this);
    m_parts->embedding.ActivateUI();
    return CWnd::WindowProc(message, wParam, lParam);
}

bool COleControl::PreTranslateMessage(MSG& message)
{
    constexpr LRESULT kKeepsTab = DLGC_WANTTAB | DLGC_WANTALLKEYS;
    return message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
           !(::SendMessageW(message.hwnd, WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&message)) & kKeepsTab) &&
           winkit::TabStops(Handle()).StepFrom(message.hwnd);
}

void COleControl::OnSetFocus(HWND)
{
    winkit::TabStops(Handle()).Enter();
}

void COleControl::OnPaint()
{
    const CPaintDC dc(Handle());
    OnDraw(dc, GetClientRect());
}
