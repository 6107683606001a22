// What the view passes on to the host: the user's actions in the panes, drags and the clipboard.

#include "browser/view/ViewConnect.h"

#include "browser/panes/PaneMenu.h"
#include "framework/gui/KeyState.h"
#include "module/transfer/DropSource.h"
#include "module/transfer/IDataObjectImpl.h"
#include "module/transfer/TransportData.h"
#include "resources/browser/Ids.h"

#include <winkit/WinApp.h>

namespace
{

// Focus, key, menu and drop reports pass their node through here, so the host gets either an
// instance or null, also when the user acts on the root or a meta node.
CBrowseNode* InstanceOrNull(CBrowseNode* node) noexcept
{
    return node && node->IsInstance() ? node : nullptr;
}

bool IsTree(Pane pane) noexcept
{
    return pane == Pane::UpperTree || pane == Pane::LowerTree;
}

/// Null when there is nothing to hand over.
ComPtr<IDataObject> Render(IAXToTreeBrowser::TransportData& items)
{
    ComPtr<IDataObject> data;
    // An empty collection is not asked for a data object. Emptiness and failure both come out as
    // null, on which StartDrag and Copy skip their last step.
    if (items.IsEmpty() || FAILED(items.DataObject(data.put())))
        return nullptr;
    return data;
}

} // namespace

bool CViewConnect::IsListable(const CBrowseNode* node) const
{
    return node && node->IsInstance() && m_config->IsAnyListShown();
}

void CViewConnect::NotifyFocus(CBrowseNode* node, DWORD keyState, Pane pane)
{
    // Kept unfiltered, whatever its kind, because Paste later names this node as the target.
    m_focusedNode = node;

    // A click that is to open a menu leaves the properties as they are.
    const bool isMenuClick = !(keyState & MK_LBUTTON) && (keyState & (MK_RBUTTON | MK_MBUTTON));
    // MK_RBUTTON alone counts as a menu click; MK_LBUTTON with MK_RBUTTON does not, nor does a
    // focus change by keyboard with no button down. In a tree, a node that is not an instance
    // passes null on to the properties.
    if (IsTree(pane) && !isMenuClick)
        m_lists.ShowInProperties(InstanceOrNull(node));
    Tell(&IAXToTreeBrowser::OnFocusChanged, InstanceOrNull(node), keyState, pane);
}

void CViewConnect::NotifyKey(CBrowseNode* node, UINT key, DWORD keyState, Pane pane)
{
    Tell(&IAXToTreeBrowser::OnKeyPressed, InstanceOrNull(node), key, keyState, pane);
}

void CViewConnect::NotifyDoubleClick(CBrowseNode* node, bool& openBranch)
{
    // For any other node the host is not asked, and `openBranch` keeps the value that the caller
    // gave it.
    if (InstanceOrNull(node))
        Tell(&IAXToTreeBrowser::OnElementDoubleClicked, node, openBranch);
}

void CViewConnect::NotifyContextMenu(CBrowseNode* node, IMenuPointsImpl* points, bool& show, Pane pane)
{
    if (IsTree(pane) && m_config->GetShowSearchList())
    {
        // Added before the host is asked, so the host receives a menu that already holds the
        // search entry.
        points->AddSeparator();
        AddMenuPoint(*points, IDS_BROWSER_FIND, ID_BROWSER_FIND);
    }

    // A view that the host has taken off the screen meanwhile shows no menu.
    const auto self = shared_from_this();
    // Read before the callback, since the host can move the window to another parent while it
    // answers. The comparison below can only withdraw `show`, never grant it.
    const HWND parent = GetParent();
    Tell(&IAXToTreeBrowser::OnShowingContextMenu, InstanceOrNull(node), points, show, pane);
    show = show && GetParent() == parent;
}

void CViewConnect::NotifyMenuPoint(CBrowseNode* node, IMenuPointImpl* point, Pane pane)
{
    Tell(&IAXToTreeBrowser::OnContextMenuPointSelected, InstanceOrNull(node), point, pane);
}

void CViewConnect::NotifyHelp(unsigned context)
{
    Tell(&IAXToTreeBrowser::OnHelp, context);
}

void CViewConnect::NotifyDragOver(IDataObject* data, CBrowseNode* node, DWORD keyState, DWORD& effect, Pane pane)
{
    // The callback needs this argument, but its answer ends here: only `effect` goes back to the
    // caller.
    bool openBranch = false;
    Tell(&IAXToTreeBrowser::OnDragOver, data, InstanceOrNull(node), keyState, effect, openBranch, pane);
}

void CViewConnect::NotifyDrop(IDataObject* data, CBrowseNode* node, DWORD keyState, DWORD& effect, Pane pane)
{
    Tell(&IAXToTreeBrowser::OnDrop, data, InstanceOrNull(node), keyState, effect, pane);
}

bool CViewConnect::AskFilterFile(bool load)
{
    const auto self = shared_from_this();
    // Without a callback the answer is false, the same as when the host declines.
    return m_callback && m_callback->AskFilterFileName(load);
}

ComPtr<IAXToTreeBrowser::TransportData> CViewConnect::BuildSelectionTransport() const
{
    auto items = CreateTransportDataCollCoreORV();
    // With no instance selected the collection goes back without its default item. The callers
    // still show it to the host.
    if (CountSelectedInstances() == 0)
        return items;

    const ComPtr<IInstanceList> instances = AddDefaultItem(*items);
    for (const CBrowseNode* node : m_selection.Selected().Nodes())
    {
        // Nodes that are not instances, and instances for which the store yields no object, are
        // left out, so the collection can hold fewer entries than the selection.
        if (const ComPtr<IUnknown> object =
                node->IsInstance() ? m_dataBase->QueryStoreObject(node->GetInstance()) : nullptr)
            instances->Add(object.get());
    }
    return items;
}

void CViewConnect::StartDrag(HIMAGELIST, Pane pane)
{
    const auto self = shared_from_this();
    const auto source = MakeObject<CDropSource>();
    // When the source turns the drag down, nothing is collected and the host hears nothing.
    if (!source->OnBeginDrag(GetApp().GetMainWindow()))
        return;

    const auto items = BuildSelectionTransport();
    DWORD effects = DROPEFFECT_COPY;
    // The host is told before the collection is rendered, so what it does to the items still
    // counts for the drag. Rendering first would fix the data too early.
    Tell(&IAXToTreeBrowser::OnDrag, items.get(), GetKeyStateFlags(), effects, pane);

    // DoDragDrop needs somewhere to write the effect that took place. Nothing reads it, so a drop
    // changes nothing in the view from here.
    DWORD effect = DROPEFFECT_NONE;
    if (const ComPtr<IDataObject> data = Render(*items))
        DoDragDrop(data.get(), source.get(), effects, &effect);
}

void CViewConnect::Copy()
{
    const auto items = BuildSelectionTransport();
    // Copy is reported for the upper tree wherever the selection was made, and before rendering,
    // as in StartDrag.
    Tell(&IAXToTreeBrowser::OnCopy, items.get(), Pane::UpperTree);
    if (const ComPtr<IDataObject> data = Render(*items))
        PutOnClipboard(*data);
}

void CViewConnect::Paste()
{
    // The focused node goes out as it is, so here the host can also get a node that is not an
    // instance, or null. If the clipboard cannot be read, it is not told.
    if (ComPtr<IDataObject> data; SUCCEEDED(OleGetClipboard(data.put())))
        Tell(&IAXToTreeBrowser::OnPaste, data.get(), m_focusedNode.get(), Pane::UpperTree);
}
