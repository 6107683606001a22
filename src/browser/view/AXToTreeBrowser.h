#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"
#include "browser/panes/PaneTypes.h"

struct IMenuPointImpl;
struct IMenuPointsImpl;

namespace hv::transportData
{
struct ITransportDataCollImpl;
}

/// What the view tells the control that holds it.
///
/// A `node` exists when the call begins, and is an instance node or null unless stated otherwise. The view is in order
/// at every call but `OnStatusText`, so the receiver may call back, refresh, open another store, or close the view and
/// let go of it; the node may then be gone. `keyState` holds MK_ flags.
class IAXToTreeBrowser
{
public:
    using TransportData = hv::transportData::ITransportDataCollImpl;

    virtual ~IAXToTreeBrowser() = default;

    /// Names the list that is about to be read. The receiver must leave the view alone.
    virtual void OnStatusText(const String& text) = 0;

    // Once for each instance.
    virtual void OnMarked(CBrowseNode* node) = 0;
    virtual void OnUnmarked(CBrowseNode* node) = 0;
    // One of the two, once for a change of the selection.
    virtual void OnSelected(CBrowseNode* node) = 0;
    virtual void OnDeselected(CBrowseNode* node) = 0;

    virtual void OnElementDoubleClicked(CBrowseNode* node, bool& openBranch) = 0;
    /// Lets the user choose a file to load, or else one to save to, and hands it to the view's `SetFilterFileName`.
    /// False when none was chosen.
    virtual bool AskFilterFileName(bool open) = 0;
    virtual void OnHelp(unsigned helpContextId) = 0;
    virtual void OnFocusChanged(CBrowseNode* node, DWORD keyState, Pane component) = 0;
    virtual void OnKeyPressed(CBrowseNode* node, UINT key, DWORD keyState, Pane component) = 0;

    virtual void OnShowingContextMenu(CBrowseNode* node, IMenuPointsImpl* points, bool& showMenu, Pane component) = 0;
    virtual void OnContextMenuPointSelected(CBrowseNode* node, IMenuPointImpl* point, Pane component) = 0;

    virtual void OnDragOver(IDataObject* data, CBrowseNode* node, DWORD keyState, DWORD& dropEffect, bool& openBranch,
                            Pane component) = 0;
    virtual void OnDrag(TransportData* items, DWORD keyState, DWORD& dropEffect, Pane component) = 0;
    virtual void OnDrop(IDataObject* data, CBrowseNode* node, DWORD keyState, DWORD& dropEffect, Pane component) = 0;
    virtual void OnCopy(TransportData* items, Pane component) = 0;
    /// `node` is the focused one, of any kind, or null.
    virtual void OnPaste(IDataObject* data, CBrowseNode* node, Pane component) = 0;
};
