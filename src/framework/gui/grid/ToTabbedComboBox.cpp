#include "framework/gui/grid/ToTabbedComboBox.h"

#include <widgets/Grid.h>

namespace sharedsource
{

void ToTabbedComboBox::Hide()
{
    if (!(GetStyle() & WS_VISIBLE))
        return;

    const bool wasLocked = GetGrid().LockUpdate(true);
    HideCaret(Handle());
    MoveWindow({});
    GridComboControl::Hide();
    GetGrid().LockUpdate(wasLocked);
}

void ToTabbedComboBox::OnKillFocus(HWND next)
{
    if (next == GetGrid().Handle() || !IsActive() || GetGrid().IsWindowVisible())
        return GridComboControl::OnKillFocus(next);
    Default();
    GetGrid().EndEdit(false);
}

} // namespace sharedsource
