#pragma once

// What the data-store configuration says about a store type's plug-in, and the parameter texts of the data stores.
// Names are compared ignoring case. Failures are thrown as `hv::orv::Exception`.

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

#include <storage/Export.h>

#include <memory>

namespace PlgCfg
{

/// A store type's plug-in configuration; when it was found by a data store's name, also that store's entry.
struct iSource
{
    /// Without the dot; empty for a store type without file filters.
    virtual String GetDefaultExtension() = 0;
    /// For a file dialog: "description|patterns|...||".
    virtual String GetFilter() = 0;
    virtual String GetStoreType() = 0;
    /// The ProgID or class identifier of the control that edits parameters; empty when the store type has none.
    virtual String GetControlName() = 0;
    /// All zero when the name stands for no class.
    virtual GUID GetControlClassId() = 0;
    virtual long GetHelpTopic() = 0;
    virtual String GetHelpFile() = 0;
    virtual ~iSource() = default;
    /// The data store's parameter text; empty for a store type.
    virtual String GetValue() = 0;
    /// Lasts once `iSourceManager::Save` has succeeded.
    virtual void SetValue(const String& value) = 0;
};

struct iSourceManager
{
    /// Null when there is none.
    virtual std::unique_ptr<iSource> FindByStoreType(const String& storeType) = 0;
    /// Null when there is none.
    virtual std::unique_ptr<iSource> FindByName(const String& name) = 0;
    /// Stores the parameter text of a data store, which is created when there is none of that name.
    virtual void Save(const String& name, const String& storeType, const String& value) = 0;
    /// Drops a data store, so that it can be saved under another store type. Lasts once `Save` has succeeded.
    virtual void Remove(const String& name) = 0;

protected:
    ~iSourceManager() = default;
};

} // namespace PlgCfg

namespace lyt
{

STORAGE_API PlgCfg::iSourceManager& PluginConfig();

/// Fills in the store type and the parameters of the data store `name`; false, with nothing changed, without one.
STORAGE_API bool LookupStoreDefinitionByName(const String& name, String& storeType, String& parameters);

} // namespace lyt
