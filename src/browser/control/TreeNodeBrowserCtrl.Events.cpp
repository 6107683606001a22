#include "browser/control/TreeNodeBrowserCtrl.h"

#include "browser/control/BrowserEvents.h"
#include "browser/control/ElementIntEx.h"
#include "browser/control/FilterFileDialog.h"
#include "browser/control/ViewConnectTNBInt.h"
#include "module/transfer/MenuPointsIntEx.h"
#include "module/transfer/TransportDataCollIntEx.h"

namespace
{

enumTreeNodeBrowserComponent ComponentOf(Pane pane) noexcept
{
    switch (pane)
    {
    case Pane::AttributeList:
        return eAttributeList;
    case Pane::SearchList:
        return eSearchList;
    case Pane::PropertyList:
        return ePropertyList;
    default:
        return eBrowseTree;
    }
}

/// An object that cannot be made is passed as null: the host still learns of the event.
template <class Wrapper, class Impl>
ComPtr<IDispatch> Wrap(Impl* impl) noexcept
{
    return GuardOr<ComPtr<IDispatch>>(nullptr, [&] { return MakeObject<Wrapper>(impl); });
}

} // namespace

ComPtr<IDispatch> CTreeNodeBrowserCtrl::Element(const CBrowseNode* node) const noexcept
{
    return GuardOr<ComPtr<IDispatch>>(nullptr, [&] { return MakeObject<CElementIntEx>(m_adapter->MakeElement(node)); });
}

void CTreeNodeBrowserCtrl::OnMarked(CBrowseNode*)
{
    Fire(BrowserEvent::MarkingChanged);
}

void CTreeNodeBrowserCtrl::OnUnmarked(CBrowseNode*)
{
    Fire(BrowserEvent::MarkingChanged);
}

void CTreeNodeBrowserCtrl::OnSelected(CBrowseNode*)
{
    Fire(BrowserEvent::SelectionChanged);
}

void CTreeNodeBrowserCtrl::OnDeselected(CBrowseNode*)
{
    Fire(BrowserEvent::SelectionChanged);
}

void CTreeNodeBrowserCtrl::OnElementDoubleClicked(CBrowseNode* node, bool& openBranch)
{
    long open = openBranch;
    Fire(BrowserEvent::ElementDoubleClicked, Element(node), &open);
    openBranch = open != 0;
}

bool CTreeNodeBrowserCtrl::AskFilterFileName(bool open)
{
    // The control may be gone when the dialog ends.
    const std::shared_ptr<CViewConnect> view = m_adapter->View();
    CFilterFileDialog dialog(open, view->GetFilterFileName(), IsWindowVisible() ? Handle() : nullptr);
    if (dialog.DoModal() != IDOK || dialog.GetPathName().empty())
        return false;
    view->SetFilterFileName(dialog.GetPathName());
    return true;
}

void CTreeNodeBrowserCtrl::OnHelp(unsigned helpContextId)
{
    Fire(BrowserEvent::HelpClicked, std::to_wstring(helpContextId).c_str());
}

void CTreeNodeBrowserCtrl::OnFocusChanged(CBrowseNode* node, DWORD keyState, Pane pane)
{
    Fire(BrowserEvent::FocusChanged, ElementOrNull(node), keyState, ComponentOf(pane));
}

void CTreeNodeBrowserCtrl::OnKeyPressed(CBrowseNode* node, UINT key, DWORD keyState, Pane pane)
{
    Fire(BrowserEvent::ElementKeyPressed, ElementOrNull(node), static_cast<short>(key), keyState, ComponentOf(pane));
}

void CTreeNodeBrowserCtrl::OnShowingContextMenu(CBrowseNode* node, IMenuPointsImpl* points, bool& showMenu, Pane pane)
{
    long show = showMenu;
    Fire(BrowserEvent::ShowingContextMenu, ElementOrNull(node), Wrap<CMenuPointsIntEx>(points), &show,
         ComponentOf(pane));
    showMenu = show != 0;
}

void CTreeNodeBrowserCtrl::OnContextMenuPointSelected(CBrowseNode* node, IMenuPointImpl* point, Pane pane)
{
    Fire(BrowserEvent::ContextMenuPointSelected, ElementOrNull(node), Wrap<CMenuPointIntEx>(point), ComponentOf(pane));
}

void CTreeNodeBrowserCtrl::OnDragOver(IDataObject* data, CBrowseNode* node, DWORD keyState, DWORD& dropEffect,
                                      bool& openBranch, Pane pane)
{
    // Not read back: the tree opens a branch by itself when the drag rests on it.
    long open = openBranch;
    Fire(BrowserEvent::DragOver, data, ElementOrNull(node), keyState, &dropEffect, &open, ComponentOf(pane));
}

void CTreeNodeBrowserCtrl::OnDrag(TransportData* items, DWORD keyState, DWORD& dropEffect, Pane pane)
{
    Fire(BrowserEvent::Drag, Wrap<CTransportDataCollIntExOrv>(items), keyState, &dropEffect, ComponentOf(pane));
}

void CTreeNodeBrowserCtrl::OnDrop(IDataObject* data, CBrowseNode* node, DWORD keyState, DWORD& dropEffect, Pane pane)
{
    Fire(BrowserEvent::Drop, data, ElementOrNull(node), keyState, &dropEffect, ComponentOf(pane));
}

void CTreeNodeBrowserCtrl::OnCopy(TransportData* items, Pane pane)
{
    Fire(BrowserEvent::Copy, Wrap<CTransportDataCollIntExOrv>(items), ComponentOf(pane));
}

void CTreeNodeBrowserCtrl::OnPaste(IDataObject* data, CBrowseNode* node, Pane pane)
{
    Fire(BrowserEvent::Paste, data, Element(node), ComponentOf(pane));
}
