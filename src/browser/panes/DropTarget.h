#pragma once

#include "base/com/RefCounted.h"
#include "browser/panes/InstTree.h"

/// Reports what is dragged over a tree, or dropped on it, to the view. A drag may keep it beyond the life of the tree;
/// it then accepts nothing.
class CDropTarget : public ComObject<IDropTarget>
{
public:
    /// The tree must have its window.
    CDropTarget(IPaneOwner& view, CInstTree& tree) noexcept : m_view(view), m_tree(tree), m_treeAlive(tree) {}

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL screen, DWORD* effect) noexcept override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL screen, DWORD* effect) noexcept override;
    HRESULT STDMETHODCALLTYPE DragLeave() noexcept override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL screen, DWORD* effect) noexcept override;

private:
    using Report = decltype(&IPaneOwner::NotifyDrop);

    HRESULT ReportAt(Report report, ComPtr<IDataObject> data, DWORD keys, POINTL screen, DWORD* effect) noexcept;

    IPaneOwner& m_view;
    CInstTree& m_tree;
    CWnd::Watch m_treeAlive;
    ComPtr<IDataObject> m_data;
};
