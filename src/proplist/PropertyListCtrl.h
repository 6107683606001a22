/*
 * Declares the control that stands between an ActiveX host and the property grid. It implements
 * the host's interface publicly and the grid's callbacks privately, so outside code cannot call
 * those through the class. The accessors keep no copies of the property values: the state is in
 * the grid, to which messages, fonts and focus are passed on too.
 */
#pragma once

#include "module/environment/ORVControl.h"
#include "proplist/PropertyListImpl.h"

#include <porvctl.h>

/// The ActiveX control "PORV.PropertyListCtrl.1": a property grid, whose callbacks become its events.
class CPropertyListCtrl final : public tORVControl<IORVPropertyList>, private IPropertyListEventsClient
{
public:
    static const ComClass kClass;

    CPropertyListCtrl();

    // These methods are called across a COM boundary, which no exception may cross; hence
    // noexcept, with failures reported as HRESULTs. An interface pointer that a getter hands out
    // carries a reference that the caller has to release.
    HRESULT STDMETHODCALLTYPE get_Instance(IUnknown** instance) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Instance(IUnknown* instance) noexcept override;
    HRESULT STDMETHODCALLTYPE Refresh() noexcept override;
    HRESULT STDMETHODCALLTYPE get_Element(IORVElement** element) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Element(IORVElement* element) noexcept override;
    HRESULT STDMETHODCALLTYPE get_UserSettings(BSTR* settings) noexcept override;
    HRESULT STDMETHODCALLTYPE put_UserSettings(BSTR settings) noexcept override;
    HRESULT STDMETHODCALLTYPE get_UseDisplayNames(long* use) noexcept override;
    HRESULT STDMETHODCALLTYPE put_UseDisplayNames(long use) noexcept override;
    HRESULT STDMETHODCALLTYPE get_EnableDragDrop(long* enable) noexcept override;
    HRESULT STDMETHODCALLTYPE put_EnableDragDrop(long enable) noexcept override;

    const DispatchTable& GetDispatchTable() const override;
    // Gives the grid a look at a message before it is translated and dispatched, which accelerator
    // keys depend on. True means that the message has been used up.
    bool PreTranslateMessage(MSG& message) override { return m_grid->PreTranslateMessage(message); }

private:
    void DoPropExchange(CPropExchange& exchange) override;
    // The grid copies the font's description, so the handle need not outlive the call.
    void OnApplyFont(HFONT font) override { m_grid->SetFont(font); }
    bool OnCreate(const CREATESTRUCTW& creation) override;
    void OnSize(UINT type, CSize client) override;
    void OnSetFocus(HWND previous) override;

    // The callbacks from the grid start here. Those with a `show` or `effect` pointer also carry
    // the host's answer back.
    void HelpClicked(BSTR helpId) override;
    void ShowingContextMenu(const String& focusedAttribute, IMenuPointsImpl* menu, bool* show) override;
    void ContextMenuPointSelected(const String& focusedAttribute, IMenuPointImpl* point) override;
    void DragOver(IDataObject* data, const String& where, DWORD keyState, DWORD* effect) override;
    void Drag(hv::transportData::ITransportDataCollImpl* collection, DWORD keyState, DWORD* effect) override;
    void Drop(IDataObject* data, const String& where, DWORD keyState, DWORD* effect) override;
    void Copy(hv::transportData::ITransportDataCollImpl* collection) override;
    void Paste(IDataObject* data, const String& where) override;

    /// Holds runtime objects; as a member it is released before the base class lets go of the runtime.
    ComPtr<IPropertyListImpl> m_grid;
};

/// The control's part of the module's start-up; it needs nothing.
inline void InitPropertyListCtrlModule() {}
