#pragma once

// The text of a registration-information file (.ovx), which carries one entry of the data-store configuration to
// another installation; see docs/file-formats.md.

#include <runtime/Configuration.h>

enum RegInfoMode : int
{
    eExportStoreType = 0,
    eExportStoreDefinition = 1,
};

enum RegInfoResult : int
{
    eRegInfoWritten = 0,
    /// There is no such entry, or the format cannot hold it. The text is emptied.
    eRegInfoFailed = 2,
    /// The text is left alone.
    eRegInfoUnknownMode = 3,
};

/// `entry` may have left the configuration. `encrypted` scrambles a store type's script. No password is exported.
[[nodiscard]] RegInfoResult ExportRegInfo(IConfigurationNode& entry, int mode, bool encrypted, String& text);

/// The same for the entry of that name. Loads the runtime for as long as it takes, and throws `hv::orv::Exception` when
/// the configuration cannot be opened.
[[nodiscard]] RegInfoResult ExportRegInfo(const String& name, int mode, bool encrypted, String& text);
