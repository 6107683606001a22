#pragma once

// The steps by which an element writes its registration-information file.

#include "stores/export/RegInfo.h"

#include <optional>

/// Nothing when the user cancels.
std::optional<String> AskForExportFile(const String& elementName);
void ReportUnopenedFile(const String& path);

/// The file is replaced only once all of its new content has been written. False when it cannot be opened; every other
/// failure is thrown.
[[nodiscard]] bool WriteRegInfoFile(const String& path, IConfigurationNode& entry, RegInfoMode mode, bool encrypted);
