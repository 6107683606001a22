#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

/// Opens a ".hlp" file at `topic` (0 for its contents), or anything else as HTML Help, where the path may name a page:
/// "plugin.chm::/server.htm". False for an empty path.
bool ShowHelpFile(HWND window, const String& path, long topic);

/// What `ShowHelpFile` opens: the path, in the product's folder where the file is not to be found as given.
String LocateHelpFile(const String& path);
