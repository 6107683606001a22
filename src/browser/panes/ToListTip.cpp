/*
 * Chooses what the tip of a tree cell shows: the cell's own text where it is cut off, otherwise
 * what the source supplies.
 */
#include "browser/panes/ToListTip.h"

#include <winkit/Font.h>

bool ToListTip::ShowTipFor(const widgets::TreeHit& hit)
{
    if (hit.area != widgets::TreeHit::Area::Label || !GetActiveWindow())
    {
        Hide();
        return false;
    }
    // While the tip is up, moves within its cell don't ask the source again.
    if (IsShown() && hit.item == m_shownFor.item && hit.column == m_shownFor.column)
        return true;

    m_shownFor = hit;
    CRect place = m_tree.GetTextRect(hit.item, hit.column);
    if (m_tree.IsTextCut(hit.item, hit.column))
        return Show(m_tree.GetItemText(hit.item, hit.column), place);

    const String text = m_source ? m_source(hit.item, hit.column) : String();
    place.right = place.left + MeasureText(m_tree.GetFont(), text).cx;
    return Show(text, place);
}
