#include <widgets/TreeCtrl.h>

#include <cstdlib>

namespace widgets
{
namespace
{

using Area = TreeHit::Area;

} // namespace

void TreeCtrl::OnLButtonDown(UINT keys, CPoint point)
{
    const Watch alive(*this);
    SetFocus();
    if (!alive)
        return;

    const TreeHit hit = HitTest(point);
    if (hit.area == Area::Button)
        Toggle(hit.item);
    else if (hit.area == Area::Divider || hit.IsOnItem())
        BeginPress(hit, keys, point, MK_LBUTTON);
}

void TreeCtrl::OnLButtonDblClk(UINT keys, CPoint point)
{
    const TreeHit hit = HitTest(point);
    if (hit.area == Area::Icon || hit.area == Area::Label)
        Toggle(hit.item);
    else
        OnLButtonDown(keys, point);
}

void TreeCtrl::OnRButtonDown(UINT, CPoint point)
{
    const Watch alive(*this);
    SetFocus();
    if (!alive)
        return;

    if (const TreeHit hit = HitTest(point); hit.IsOnItem())
        BeginPress(hit, 0, point, MK_RBUTTON);
}

void TreeCtrl::BeginPress(const TreeHit& hit, UINT keys, CPoint point, UINT button)
{
    // Ticking a check box leaves the selection alone.
    if (hit.IsOnItem() && !(hit.area == Area::StateIcon && button == MK_LBUTTON))
    {
        const Watch alive(*this);
        Select(hit.item, ChangeForClick(hit.item, keys));
        if (!alive || !m_items.Contains(hit.item))
            return;
    }

    SetCapture(Handle());
    m_press = Press{hit, point, button, hit.area == Area::Divider ? m_columns.Width(hit.column) : 0};
}

/// A plain click keeps a selection that holds the item, so that all of it can be dragged.
TreeCtrl::SelectionChange TreeCtrl::ChangeForClick(TreeItem item, UINT keys) const noexcept
{
    if (keys & MK_SHIFT)
        return keys & MK_CONTROL ? SelectionChange::AddRange : SelectionChange::ReplaceWithRange;
    if (keys & MK_CONTROL)
        return SelectionChange::Toggle;
    return m_items.IsSelected(item) ? SelectionChange::Keep : SelectionChange::Replace;
}

void TreeCtrl::OnMouseMove(UINT keys, CPoint point)
{
    // A message box that a hook showed may have swallowed the release.
    if (m_press && !(keys & m_press->button))
        EndPress();
    if (!m_press)
        return OnHover(HitTest(point));

    const Press press = *m_press;
    if (press.hit.area == Area::Divider && press.hit.column < m_columns.Count())
    {
        m_columns.SetWidth(press.hit.column, press.columnWidth + point.x - press.point.x);
        Repaint();
    }
    else if (IsDragDistance(point - press.point) && !(GetStyle() & TVS_DISABLEDRAGDROP))
    {
        EndPress();
        if (m_items.Contains(press.hit.item))
            OnBeginDrag(press.hit.item);
    }
}

void TreeCtrl::OnLButtonUp(UINT keys, CPoint point)
{
    const std::optional<Press> press = EndPress();
    if (!press || press->button != MK_LBUTTON)
        return;

    if (press->hit.area == Area::Divider)
        OnColumnResized(keys);
    else if (HitTest(point).item == press->hit.item)
        OnItemClicked(press->hit);
}

void TreeCtrl::OnRButtonUp(UINT keys, CPoint point)
{
    EndPress();
    CWnd::OnRButtonUp(keys, point);
}

std::optional<TreeCtrl::Press> TreeCtrl::EndPress() noexcept
{
    const std::optional<Press> press = std::exchange(m_press, std::nullopt);
    if (press)
        ReleaseCapture();
    return press;
}

bool TreeCtrl::OnSetCursor(HWND under, UINT hitTest)
{
    if (hitTest != HTCLIENT || HitTest(ScreenToClient(PointerPosition())).area != Area::Divider)
        return CWnd::OnSetCursor(under, hitTest);

    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    return true;
}

} // namespace widgets
