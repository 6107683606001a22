/*
 * Appends a point to a context menu and then sets whether it is enabled and checked.
 */
#include "browser/panes/PaneMenu.h"

#include <winkit/Resources.h>

void AddMenuPoint(IMenuPointsImpl& points, UINT textId, int command, MenuPointState state)
{
    const ComPtr<IMenuPointImpl> point = points.Add(LoadText(textId), command);
    point->SetEnable(state.enabled);
    point->SetCheck(state.checked);
}
