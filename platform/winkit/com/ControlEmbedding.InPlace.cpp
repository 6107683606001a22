#include "ControlEmbedding.h"

#include "Himetric.h"

#include "base/ScopeExit.h"

namespace winkit
{

namespace
{

bool IsKeyMessage(const MSG& message) noexcept
{
    return message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
}

/// A key that the focused window says is its own. The container would otherwise use it: form designers move between
/// controls with the navigation keys, and a container's accelerators or its dialog manager take the others (Enter as
/// the default button), even when the focused window needs them.
bool IsWantedKey(const MSG& message) noexcept
{
    if (message.message != WM_KEYDOWN)
        return false;
    const bool isNavigation = message.wParam >= VK_PRIOR && message.wParam <= VK_DOWN;
    const LRESULT code = SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
    return (code & DLGC_WANTMESSAGE) || (isNavigation && (code & DLGC_WANTARROWS));
}

DWORD GetKeyModifiers() noexcept
{
    constexpr DWORD kShift = 1, kControl = 2, kAlt = 4;
    return (IsKeyDown(VK_SHIFT) ? kShift : 0) | (IsKeyDown(VK_CONTROL) ? kControl : 0) |
           (IsKeyDown(VK_MENU) ? kAlt : 0);
}

} // namespace

HRESULT ControlEmbedding::ActivateInPlace(HWND parent, const RECT* position)
{
    if (m_isActive && m_control.Handle())
        return S_OK;
    // The container may have destroyed the window without deactivating the control.
    InPlaceDeactivate();

    const ComPtr<IOleInPlaceSite> site = Query<IOleInPlaceSite>(m_site);
    if (site ? site->CanInPlaceActivate() != S_OK : !parent)
        return OLEOBJ_S_CANNOT_DOVERB_NOW;
    if (site)
        ThrowIfFailed(site->OnInPlaceActivate());

    m_isActive = true;
    m_inPlaceSite = site;
    ScopeExit undo([&] { InPlaceDeactivate(); });

    CRect place = position ? CRect(*position) : CRect({}, HimetricToPixels(m_extent));
    CRect clip = place;
    if (site)
    {
        OLEINPLACEFRAMEINFO frameInfo{sizeof(frameInfo)};
        ThrowIfFailed(site->GetWindow(&parent));
        site->GetWindowContext(m_frame.put(), m_document.put(), &place, &clip, &frameInfo);
    }
    PlaceWindow(parent, place);
    SetObjectRects(&place, &clip);
    m_control.ShowWindow(SW_SHOWNA);
    undo.Dismiss();

    if (m_site)
        m_site->ShowObject();
    return S_OK;
}

void ControlEmbedding::PlaceWindow(HWND parent, const CRect& position)
{
    constexpr DWORD kStyle = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP;
    if (m_control.Handle())
        SetParent(m_control.Handle(), parent);
    else if (!m_control.Create({.parent = parent, .rect = position, .style = kStyle}))
        ThrowHResult(E_FAIL);
}

/// Takes the window out of the container's, with which it would otherwise be destroyed.
void ControlEmbedding::ParkWindow() noexcept
{
    if (!m_control.Handle())
        return;
    if (ContainsFocus())
        SetFocus(GetAncestor(m_control.Handle(), GA_ROOT));
    m_control.ShowWindow(SW_HIDE);
    SetParent(m_control.Handle(), HWND_MESSAGE);
}

bool ControlEmbedding::ContainsFocus() const noexcept
{
    return m_control.HasFocus() || IsChild(m_control.Handle(), GetFocus());
}

void ControlEmbedding::ActivateUI() noexcept
{
    if (!m_isActive || m_isUIActive)
        return;
    m_isUIActive = true;
    if (m_inPlaceSite && FAILED(ComPtr(m_inPlaceSite)->OnUIActivate()))
        m_isUIActive = false;
    // The container may also have deactivated the control in that call.
    if (m_isUIActive)
        AnnounceActiveObject(this);
}

void ControlEmbedding::AnnounceActiveObject(IOleInPlaceActiveObject* object) noexcept
{
    for (const ComPtr<IOleInPlaceUIWindow>& window : {ComPtr<IOleInPlaceUIWindow>(m_frame), m_document})
    {
        if (!window)
            continue;
        window->SetActiveObject(object, nullptr);
        if (object)
            window->SetBorderSpace(nullptr);
    }
    if (const auto controlSite = Query<IOleControlSite>(m_site))
        controlSite->OnFocus(object != nullptr);
}

HRESULT ControlEmbedding::GetWindow(HWND* window) noexcept
{
    if (!window)
        return E_POINTER;
    *window = m_isActive ? m_control.Handle() : nullptr;
    return *window ? S_OK : E_FAIL;
}

HRESULT ControlEmbedding::InPlaceDeactivate() noexcept
{
    const ComPtr<COleControl> keepAlive(&m_control);
    UIDeactivate();
    if (!std::exchange(m_isActive, false))
        return S_OK;

    ParkWindow();
    m_frame.reset();
    m_document.reset();
    if (const ComPtr<IOleInPlaceSite> site = std::move(m_inPlaceSite))
        site->OnInPlaceDeactivate();
    return S_OK;
}

HRESULT ControlEmbedding::UIDeactivate() noexcept
{
    if (!std::exchange(m_isUIActive, false))
        return S_OK;
    const ComPtr<COleControl> keepAlive(&m_control);
    AnnounceActiveObject(nullptr);
    if (const ComPtr<IOleInPlaceSite> site = m_inPlaceSite)
        site->OnUIDeactivate(FALSE);
    return S_OK;
}

HRESULT ControlEmbedding::SetObjectRects(LPCRECT position, LPCRECT clip) noexcept
{
    if (!position)
        return E_POINTER;
    if (!m_isActive || !m_control.Handle())
        return S_OK;

    const CRect place(*position);
    const CRect visible = clip ? place.Intersection(*clip) : place;
    const CRect region = visible.Offset(-place.left, -place.top);
    // The window takes the region over.
    SetWindowRgn(m_control.Handle(), visible == place ? nullptr : CreateRectRgnIndirect(&region), TRUE);
    m_control.MoveWindow(place);
    return S_OK;
}

HRESULT ControlEmbedding::TranslateAccelerator(MSG* message) noexcept
{
    if (!message)
        return E_POINTER;

    const ComPtr<COleControl> keepAlive(&m_control);
    // A deactivated control keeps its window, parked and hidden, but no key is its own any more.
    const HWND window = m_isActive ? m_control.Handle() : nullptr;
    if (window && (message->hwnd == window || IsChild(window, message->hwnd)))
    {
        if (CWnd::WalkPreTranslateTree(window, *message))
            return S_OK;
        if (IsWantedKey(*message))
        {
            // The container leaves the message alone now, so the character that the key makes is ours to make too.
            TranslateMessage(message);
            DispatchMessageW(message);
            return S_OK;
        }
    }

    const auto controlSite = Query<IOleControlSite>(m_site);
    const bool isTaken =
        controlSite && IsKeyMessage(*message) && controlSite->TranslateAccelerator(message, GetKeyModifiers()) == S_OK;
    return isTaken ? S_OK : S_FALSE;
}

} // namespace winkit
