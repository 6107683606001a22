#pragma once

#include "base/Win32.h"

namespace BrowserEvent
{

/// The members of `IORVTreeNodeBrowserEvents` that are fired.
enum Id : DISPID
{
    SelectionChanged = 1,
    MarkingChanged = 2,
    ElementDoubleClicked = 3,
    ElementKeyPressed = 4,
    DragOver = 5,
    Drag = 6,
    Drop = 7,
    Copy = 8,
    Paste = 9,
    ShowingContextMenu = 10,
    ContextMenuPointSelected = 11,
    FocusChanged = 12,
    HelpClicked = 13,
};

} // namespace BrowserEvent
