#pragma once

// What the context menus of the trees and the lists have in common.

#include "module/transfer/MenuPoints.h"

/// The point of a context menu that was asked for with the keyboard.
constexpr CPoint kKeyboardPoint(-1, -1);

struct MenuPointState
{
    bool enabled = true;
    bool checked = false;
};

/// Appends a point with a text of the string table.
void AddMenuPoint(IMenuPointsImpl& points, UINT textId, int command, MenuPointState state = {});
