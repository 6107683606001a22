#pragma once

#include "stores/list/StoreBrowserInterface.h"

#include <porvctl.h>

/// Which store definitions a browser lists.
enum class StoreBrowserMode
{
    /// All but the indexes.
    DataStores,
    /// Those of the search product's store type.
    Indexes,
};

/// The working half of the data-store-browser control, as its list and its dialog see it.
struct IDataStoreBrowserImpl : tIStoreBrowserImpl<IPorvDSBElement, IPorvDSBElements>
{
    virtual StoreBrowserMode GetMode() const = 0;
    virtual void SetMode(StoreBrowserMode mode) = 0;

    /// Whether the user may edit the name of the focused data store.
    virtual bool OnBeginLabelEdit() = 0;
    /// Renames the data store, but leaves the list alone. False when the name was refused; the user has been told.
    virtual bool OnEndLabelEdit(const String& oldName, const String& newName) = 0;
};
