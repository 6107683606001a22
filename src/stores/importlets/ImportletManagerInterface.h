#pragma once

#include "stores/list/StoreBrowserInterface.h"

#include <porvctl.h>

/// The working half of the Importlet-manager control, which answers this interface too. A reference to it keeps the
/// control alive.
struct IImportletManagerImpl : tIStoreBrowserImpl<IPorvILMElement, IPorvILMElements>
{
    virtual long GetDisplayMode() const = 0;
    /// Shows and hides the Importlets by an `enumILMDisplayMode`. Any other value is stored and changes nothing.
    virtual void SetDisplayMode(long mode, bool refresh) = 0;

    /// Resizes the second or third column at the expense of the first; false for any other, or a negative width.
    virtual bool SetColumnWidth(int column, int width) = 0;
    virtual void SetNoColumnHeader(bool noHeader) = 0;

    /// Fires `EditScript`.
    virtual void OnEditScript(const String& path, const String& pluginType) = 0;
};
__CRT_UUID_DECL(IImportletManagerImpl, 0x6d1c83f5, 0x20b7, 0x4e49, 0x9a, 0x3e, 0x71, 0xc4, 0x0b, 0xd8, 0x5f, 0x26)
