/*
 * Looks up elements by position in the view's selection or marking. The base class does the steps
 * common to both, and the derived classes supply the counting, finding and removing.
 */
#include "browser/control/ElementsTNBInt.h"

#include "browser/view/ViewConnect.h"

std::optional<CElementTNBInt> CElementsTNBInt::Item(long index) const
{
    // Nodes are looked up afresh at each call and not kept, since positions shift: after element 0
    // is removed, the former element 1 may answer to 0.
    const CBrowseNode* node = FindNode(*m_view, index);
    return node ? std::optional(CElementTNBInt(node, *m_view)) : std::nullopt;
}

HRESULT CElementsTNBInt::Remove(long index) const
{
    // In the events that follow, the host may let go of everything else that holds the view.
    const std::shared_ptr<CViewConnect> view = m_view;
    CBrowseNode* node = FindNode(*view, index);
    return node ? RemoveNode(*view, node) : E_FAIL;
}

int CSelectedElementsTNBInt::CountNodes(const CViewConnect& view) const noexcept
{
    return view.CountSelectedInstances();
}

CBrowseNode* CSelectedElementsTNBInt::FindNode(const CViewConnect& view, int index) const noexcept
{
    return view.GetSelectedInstance(index);
}

int CSelectedElementsTNBInt::RemoveNode(CViewConnect& view, CBrowseNode* node) const
{
    // The view's `int` result becomes the HRESULT of `Remove` unchanged.
    return view.RemoveFromSelection(node);
}

int CMarkedElementsTNBInt::CountNodes(const CViewConnect& view) const noexcept
{
    return view.CountMarkedInstances();
}

CBrowseNode* CMarkedElementsTNBInt::FindNode(const CViewConnect& view, int index) const noexcept
{
    return view.GetMarkedInstance(index);
}

int CMarkedElementsTNBInt::RemoveNode(CViewConnect& view, CBrowseNode* node) const
{
    return view.UnmarkElement(node);
}
