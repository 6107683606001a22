#pragma once

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"

#include <winkit/Geometry.h>

/// What the Importlet manager and the data-store browser have in common: a list of entries of the data-store
/// configuration, inside a control. The focused element is that of the list's current row.
///
/// Failures are thrown, as `hv::orv::com::cErrCode` or `hv::orv::Exception`. Whatever needs the list does nothing while
/// the control has no window.
struct IStoreBrowserImpl : IUnknown
{
    /// Makes and fills the list, in the control's window.
    virtual bool Create() = 0;
    virtual void Resize(CSize size) = 0;
    virtual void SetFont(HFONT font) = 0;
    virtual void SetFocus() = 0;

    /// Reads the configuration again.
    virtual void Refresh() = 0;
    /// Unless updates are locked, fills the list again and keeps its selection.
    virtual void Refill() = 0;
    /// The row of an element that has been renamed shows its new name, by which a refill finds it again.
    virtual void RenameRow(const String& oldName, const String& newName) = 0;
    virtual bool GetLockUpdate() const = 0;
    virtual void SetLockUpdate(bool lock) = 0;

    virtual String GetFocusedName() const = 0;
    /// Selects the first row when none has that name.
    virtual void SelectElement(const String& name) = 0;
    /// Removes the focused element if the user agrees; a protected one throws `eErrProtected`.
    virtual void Delete() = 0;

    virtual void ShowContextMenu(CPoint screen) = 0;
    /// Runs a command of the context menu; false when the menu has no such command.
    virtual bool OnCommand(int id) = 0;

    // These fire the control's events.
    virtual void OnHelpClicked(const String& helpId) = 0;
    virtual void OnDoubleClick() = 0;
    /// A row has become the current one, or (`lost`) has ceased to be.
    virtual void OnFocusChanged(DWORD keyState, bool lost) = 0;
    virtual void OnKeyPressed(UINT key, DWORD keyState) = 0;
};

/// Adds what deals in automation objects. Each one that is handed out is new; null stands for no element.
template <class Element, class Elements>
struct tIStoreBrowserImpl : IStoreBrowserImpl
{
    using ElementDual = Element;
    using ElementsDual = Elements;

    virtual ComPtr<Elements> GetElements() = 0;
    virtual ComPtr<Element> GetFocusedElement() = 0;
    /// `client` is a point of the list.
    virtual ComPtr<Element> GetElementAt(CPoint client) = 0;
    /// Lets the user make an element; null when the user cancels.
    virtual ComPtr<Element> New() = 0;
    /// True when the user has confirmed the dialog.
    virtual bool EditProperties(Element* element) = 0;
};
