#pragma once

#include <winkit/CmdTarget.h>
#include <winkit/DispatchDriver.h>
#include <winkit/ObjectFactory.h>
#include <winkit/PropExchange.h>
#include <winkit/Wnd.h>

#include <memory>
#include <optional>

namespace winkit
{
class ControlEmbedding;
class ControlPersistence;
struct ControlParts;
} // namespace winkit

/// A windowed ActiveX control. Derive from `DualObject<IMyControl, COleControl>`, create the children in `OnCreate`
/// and lay them out in `OnSize`.
///
/// The window is made when the container first activates the control, and is kept (hidden) across deactivation and
/// closing until the last reference goes; `OnDestroy` then runs while the object is still whole. Only a container that
/// destroys its own window first takes the control's with it, and a later activation makes a new one.
///
/// Keys that the container's message loop offers reach `PreTranslateMessage` of the focused window and of each of its
/// parents up to the control. To its container the control is one tab stop; inside, Tab visits the windows that have
/// WS_TABSTOP, and past the last of them it is the container's again.
///
/// No window inside a control may have WS_EX_CONTROLPARENT (or DS_CONTROL). The container's windows above it need not
/// have that style, and across such a gap the dialog manager of Windows searches for ever.
class COleControl : public CCmdTarget, public CWnd
{
public:
    ~COleControl() override;

    /// Calls the host's handlers of an event; see `DispatchArgument` for the argument types. A handler may call back,
    /// disconnect, close the control or release it: the control then lives on until the thread next takes a message.
    /// What a handler answers or raises is ignored.
    template <class... Values>
    void Fire(DISPID event, const Values&... arguments)
    {
        FireEvent(event, {DispatchArgument(arguments)...});
    }

    /// The stock `Font` property: the container's font until the host sets or changes it.
    ComPtr<IFontDisp> GetStockFont();
    /// Takes a copy of `font`; null goes back to the container's.
    void SetStockFont(IFontDisp* font);
    std::optional<LOGFONTW> GetStockLogFont();

    /// An ambient property of the container.
    DispatchResult GetAmbientProperty(DISPID id) const;

    const ComClass& GetClass() const noexcept { return m_class; }

    bool PreTranslateMessage(MSG& message) override;

protected:
    /// `comClass` has `ControlTraits` and outlives the control.
    explicit COleControl(const ComClass& comClass);

    /// Loads, saves or resets the persistent properties. This version exchanges the stock font.
    virtual void DoPropExchange(CPropExchange& exchange);
    /// Gives a new control its defaults, through `DoPropExchange`.
    virtual void OnResetState();

    /// Activates, shows or hides the control; the primary verb and `OLEIVERB_PROPERTIES` open the property pages.
    virtual HRESULT OnDoVerb(LONG verb, HWND parent, const RECT* position);

    /// Paints what the children leave uncovered, or the whole control for a container that draws it inactive.
    virtual void OnDraw(HDC, const CRect& /*bounds*/) {}

    /// The stock font is another one. This may happen before there is a window.
    virtual void OnFontChanged();

    IUnknown* FindInterface(REFIID iid) noexcept override;
    void OnFinalRelease() noexcept override;

    const wchar_t* WindowClass() const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    /// Passes the focus to the first tab stop, or to the last when the user arrives with Shift+Tab.
    void OnSetFocus(HWND previous) override;

private:
    friend class winkit::ControlEmbedding;
    friend class winkit::ControlPersistence;

    void FireEvent(DISPID event, DispatchDriver::Arguments arguments);
    HRESULT ShowPropertyPages(HWND parent);

    const ComClass& m_class;
    std::unique_ptr<winkit::ControlParts> m_parts;
};
