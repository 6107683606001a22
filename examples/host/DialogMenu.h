#pragma once

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"

/// What the dialogs work on.
struct Session
{
    ComPtr<IUnknown> environment;
    ComPtr<IUnknown> store;
    String browseFile;
};

/// Runs the module's dialog for a command of the Dialog menu, and says what came of it.
String RunDialog(UINT command, const Session& session, HWND owner);
