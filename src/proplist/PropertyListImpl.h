#pragma once

// All that a host sees of the property grid.

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"

#include <runtime/TransportData.h>
#include <winkit/Wnd.h>

struct IDataCacheInstance;
struct IMenuPointImpl;
struct IMenuPointsImpl;
struct IORVElement;

/// What the grid tells its host. Attribute names are always the names, never the display names.
struct IPropertyListEventsClient
{
    virtual void HelpClicked(BSTR helpId) = 0;
    /// The host adds its points to the empty `menu`, or clears `*show` to keep the menu closed. `focusedAttribute` is
    /// empty when the menu opens over no property.
    virtual void ShowingContextMenu(const String& focusedAttribute, IMenuPointsImpl* menu, bool* show) = 0;
    virtual void ContextMenuPointSelected(const String& focusedAttribute, IMenuPointImpl* point) = 0;

    // The grid is no drop target, so it calls neither `DragOver` nor `Drop`. A host may change the collection of a
    // `Drag` or a `Copy`, and calls the operation off by emptying it.
    virtual void DragOver(IDataObject* /*data*/, const String& /*where*/, DWORD /*keyState*/, DWORD* /*effect*/) {}
    virtual void Drag(hv::transportData::ITransportDataCollImpl*, DWORD /*keyState*/, DWORD* /*effect*/) {}
    virtual void Drop(IDataObject* /*data*/, const String& /*where*/, DWORD /*keyState*/, DWORD* /*effect*/) {}
    virtual void Copy(hv::transportData::ITransportDataCollImpl*) {}
    virtual void Paste(IDataObject* /*data*/, const String& /*where*/) {}

protected:
    ~IPropertyListEventsClient() = default;
};

/// A grid of the names and values of one object's properties. It answers no `QueryInterface`; the last `Release`
/// destroys its window too. Everything but the window operations also works before `Create`.
struct IPropertyListImpl : IUnknown
{
    /// Makes a visible child window.
    virtual bool Create(const CRect& rect, CWnd* parent, UINT id) = 0;
    virtual void Move(int cx, int cy) = 0;
    virtual void Show(int command) = 0;
    virtual CWnd* GetWnd() = 0;
    virtual void SetFocus() = 0;
    virtual bool PreTranslateMessage(MSG& message) = 0;
    /// Takes a copy of the font.
    virtual void SetFont(HFONT font) = 0;

    virtual ComPtr<IDataCacheInstance> GetInstance() = 0;
    /// Null empties the grid.
    virtual void SetInstance(IDataCacheInstance* instance) = 0;
    /// Null empties the grid. An element without properties throws `eErrNoData` and changes nothing.
    virtual void SetElement(IORVElement* element) = 0;
    virtual ComPtr<IORVElement> GetElement() = 0;

    virtual String GetUserSettings() = 0;
    /// E_FAIL for a text that is not well-formed.
    virtual HRESULT SetUserSettings(const String& xml) = 0;
    virtual bool GetUseDisplayNames() = 0;
    virtual void SetUseDisplayNames(bool use) = 0;
    virtual bool GetEnableDragDrop() = 0;
    virtual void SetEnableDragDrop(bool enable) = 0;
    /// Has the shown instance read itself again.
    virtual void Refresh() = 0;

protected:
    virtual ~IPropertyListImpl() = default;
};

/// `client` may be null; otherwise it must outlive the grid's window.
ComPtr<IPropertyListImpl> CreatePropertyList(IPropertyListEventsClient* client);
