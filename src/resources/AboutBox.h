#pragma once

// For resource scripts: the about box, which is the same for every control but for its icon and its texts.
// clang-format off
#define ABOUT_BOX(id, icon, caption, text) \
    id DIALOGEX 0, 0, 280, 42 \
    STYLE DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU \
    CAPTION caption \
    FONT 8, "MS Shell Dlg" \
    BEGIN \
        ICON icon, -1, 10, 10, 20, 20 \
        LTEXT text, -1, 40, 16, 178, 8 \
        DEFPUSHBUTTON "OK", IDOK, 223, 13, 50, 14 \
    END
// clang-format on
