#pragma once

// The file filters of a store type as the user reads and writes them: "*.dat; *.txt".

#include <runtime/Configuration.h>

enum class FileFilterKind
{
    Predefined,
    UserDefined,
    All,
};

/// In the order of the configuration; with `unique`, sorted and without extensions that differ only in case.
String GetFileFilterText(IConfigurationNode& storeType, bool unique, FileFilterKind which);

/// Replaces the filters of `storeType` with those of both texts, sorted, in one commit; an extension that both have is
/// predefined. Without a store type the texts are only checked. A malformed one throws `eErrBadFileFilter`, and nothing
/// is changed.
void WriteFileFilters(IConfigurationNode* storeType, const String& predefinedText, const String& userText,
                      const String& description);
