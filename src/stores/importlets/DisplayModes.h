#pragma once

#include "resources/stores/Ids.h"

#include <porvctl.h>

#include <iterator>

struct DisplayModeEntry
{
    enumILMDisplayMode mode;
    /// An entry of the string table.
    UINT text;
};

/// In the order in which the property page offers them.
inline constexpr DisplayModeEntry kDisplayModes[] = {
    {eDisplayAll, IDS_IMPORTLETS_MODE_ALL},
    {eDisplayServer, IDS_IMPORTLETS_MODE_SERVER},
    {eDisplayFile, IDS_IMPORTLETS_MODE_FILE},
    {eDisplayKDXisch, IDS_IMPORTLETS_MODE_KDX},
};

/// The place in `kDisplayModes`; -1 for a value that is no mode.
constexpr int FindDisplayMode(long mode) noexcept
{
    for (int index = 0; index < std::ssize(kDisplayModes); ++index)
    {
        if (kDisplayModes[index].mode == mode)
            return index;
    }
    return -1;
}
