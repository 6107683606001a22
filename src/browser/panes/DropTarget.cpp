#include "browser/panes/DropTarget.h"

#include "base/Guard.h"

HRESULT CDropTarget::DragEnter(IDataObject* data, DWORD, POINTL, DWORD*) noexcept
{
    m_data = data;
    return S_OK;
}

HRESULT CDropTarget::DragOver(DWORD keys, POINTL screen, DWORD* effect) noexcept
{
    return ReportAt(&IPaneOwner::NotifyDragOver, m_data, keys, screen, effect);
}

HRESULT CDropTarget::DragLeave() noexcept
{
    m_data.reset();
    if (m_treeAlive)
        m_tree.SetDropHighlight({});
    return S_OK;
}

HRESULT CDropTarget::Drop(IDataObject* data, DWORD keys, POINTL screen, DWORD* effect) noexcept
{
    // The host may destroy the tree, and with it the registration's reference, inside the event.
    const ComPtr<IDropTarget> self(this);
    const HRESULT result = ReportAt(&IPaneOwner::NotifyDrop, data, keys, screen, effect);
    DragLeave();
    return result;
}

/// Beside the items, the last one that was highlighted stays the target.
HRESULT CDropTarget::ReportAt(Report report, ComPtr<IDataObject> data, DWORD keys, POINTL screen,
                              DWORD* effect) noexcept
{
    if (!effect)
        return E_POINTER;
    *effect = DROPEFFECT_NONE;
    if (!m_treeAlive)
        return S_OK;

    return GuardHResult([&] {
        const widgets::TreeHit hit = m_tree.HitTest(m_tree.ScreenToClient(CPoint(screen.x, screen.y)));
        if (hit.IsOnItem())
            m_tree.SetDropHighlight(hit.item);
        (m_view.*report)(data.get(), m_tree.NodeOf(m_tree.DropHighlight()), keys, *effect, Pane::UpperTree);
    });
}
