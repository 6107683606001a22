#include "framework/gui/FlexConstraintList.h"

#include <algorithm>

namespace
{

constexpr UINT kMoveFlags = SWP_NOZORDER | SWP_NOACTIVATE;

int DroppedHeight(HWND comboBox) noexcept
{
    CRect dropped;
    SendMessageW(comboBox, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    return dropped.Height();
}

/// The height to give a combo box so that its open list stays as it is.
int OpenHeight(HWND comboBox, int width) noexcept
{
    // Wine leaves the closed box out of the dropped rectangle, Windows does not; trying it out tells the difference.
    const int dropped = DroppedHeight(comboBox);
    SetWindowPos(comboBox, nullptr, 0, 0, width, dropped, kMoveFlags | SWP_NOMOVE);
    const int height = dropped + (dropped - DroppedHeight(comboBox));
    SetWindowPos(comboBox, nullptr, 0, 0, width, height, kMoveFlags | SWP_NOMOVE);
    return height;
}

/// On the screen.
CRect ReferenceRect(HWND control)
{
    CRect rect;
    GetWindowRect(control, &rect);
    if (WindowClassName(control).compare(WC_COMBOBOXW) == 0)
        rect.bottom = rect.top + OpenHeight(control, rect.Width());
    return rect;
}

int Share(int growth, float factor) noexcept
{
    // As a double the product is exact, so it truncates alike with every floating-point unit.
    return static_cast<int>(growth * static_cast<double>(factor));
}

CRect PlaceOf(const CNSFlexConstraintEntry& entry, CSize growth) noexcept
{
    return {entry.reference.left + Share(growth.cx, entry.horizontal->GetFirstFactor()),
            entry.reference.top + Share(growth.cy, entry.vertical->GetFirstFactor()),
            entry.reference.right + Share(growth.cx, entry.horizontal->GetSecondFactor()),
            entry.reference.bottom + Share(growth.cy, entry.vertical->GetSecondFactor())};
}

} // namespace

void CNSFlexConstraintList::Add(int controlId, const CNSFlexHorizontalConstraint& horizontal,
                                const CNSFlexVerticalConstraint& vertical, bool immediate)
{
    CNSFlexConstraintEntry entry{controlId, {}, immediate, horizontal.Clone(), vertical.Clone()};
    if (!entry.horizontal || !entry.vertical)
        throw std::bad_alloc();
    m_entries.push_back(std::move(entry));
}

void CNSFlexConstraintList::SetOrigin(CSize client) noexcept
{
    m_origin = client;
    m_captured = false;
}

bool CNSFlexConstraintList::Capture()
{
    for (CNSFlexConstraintEntry& entry : m_entries)
    {
        const HWND control = m_owner.GetDlgItem(entry.controlId);
        if (!control)
            return false;
        entry.reference = m_owner.ScreenToClient(ReferenceRect(control));
        entry.horizontal->Prepare(m_owner, m_origin->cx);
        entry.vertical->Prepare(m_owner, m_origin->cy);
    }
    return true;
}

void CNSFlexConstraintList::Layout(CSize client)
{
    if (m_entries.empty() || !m_origin)
        return;
    m_captured = m_captured || Capture();
    if (!m_captured)
        return;

    const CSize growth(std::max(client.cx - m_origin->cx, 0L), std::max(client.cy - m_origin->cy, 0L));
    HDWP batch = BeginDeferWindowPos(static_cast<int>(m_entries.size()));
    for (const CNSFlexConstraintEntry& entry : m_entries)
    {
        const HWND control = m_owner.GetDlgItem(entry.controlId);
        if (!control)
            continue;
        const CRect place = PlaceOf(entry, growth);
        if (entry.immediate || !batch)
            SetWindowPos(control, nullptr, place.left, place.top, place.Width(), place.Height(), kMoveFlags);
        else
            batch = DeferWindowPos(batch, control, nullptr, place.left, place.top, place.Width(), place.Height(),
                                   kMoveFlags);
    }
    if (batch)
        EndDeferWindowPos(batch);
}
