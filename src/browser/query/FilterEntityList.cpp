#include "browser/query/FilterEntityList.h"

#include "resources/query/Ids.h"

#include <winkit/ImageList.h>
#include <winkit/Resources.h>

#include <algorithm>

namespace
{

constexpr UINT kRestoreSelection = WM_APP;

} // namespace

int CFilterEntityList::StateImageOf(bool listed, bool inUse) noexcept
{
    if (listed)
        return ListStateImage(inUse ? eStateListedEntityInUse : eStateListedEntity);
    return ListStateImage(inUse ? eStateRelatedEntityInUse : eStateRelatedEntity);
}

bool CFilterEntityList::Create(const CRect& rect, HWND parent, UINT id)
{
    return CreateReport(rect, parent, id, LVS_SINGLESEL | LVS_SHOWSELALWAYS) &&
           InsertColumn(0, LoadText(IDS_QUERY_ENTITY_COLUMN), rect.Width()) >= 0;
}

void CFilterEntityList::Toggle()
{
    if (Callback())
        Callback()->ToggleAllEntities();
}

bool CFilterEntityList::IsExpanded() const
{
    return Callback() && Callback()->IsShowingAllEntities();
}

int CFilterEntityList::GetRequiredWidth() const
{
    constexpr int kPadding = 16;
    const int iconWidth = ImageSize(GetImageList(LVSIL_SMALL)).cx;
    const int besideText = iconWidth + ImageSize(GetImageList(LVSIL_STATE)).cx + kPadding;

    int widest = 0;
    for (int row = 0, count = GetItemCount(); row < count; ++row)
        widest = std::max(widest, GetItemIndent(row) * iconWidth + GetStringWidth(GetItemText(row)) + besideText);
    return widest;
}

bool CFilterEntityList::MaySelect(int row)
{
    if (!Callback() || Callback()->SelectEntity(row) || GetItemData(row) == m_accepted)
    {
        m_accepted = GetItemData(row);
        return true;
    }
    // The control has deselected the old row before it asked about the new one.
    PostMessage(kRestoreSelection);
    return false;
}

bool CFilterEntityList::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    if (header.code != LVN_ITEMCHANGING)
        return CExpandableListCtrl::OnReflectedNotify(header, result);

    const auto& change = reinterpret_cast<NMLISTVIEW&>(header);
    const bool selecting = (change.uChanged & LVIF_STATE) && (change.uNewState & ~change.uOldState & LVIS_SELECTED);
    result = selecting && !MaySelect(change.iItem);
    return true;
}

LRESULT CFilterEntityList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kRestoreSelection)
        return CExpandableListCtrl::WindowProc(message, wParam, lParam);
    if (m_accepted)
        SelectOnly(FindItemData(*m_accepted));
    return 0;
}
