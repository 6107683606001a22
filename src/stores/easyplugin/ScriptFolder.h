#pragma once

// Where the program of an easy Importlet lies. What cannot be found or made comes back empty.

#include "base/hv/qar/StringBase.h"

struct ScriptFolder
{
    /// Without a trailing backslash.
    String path;
    /// Taken for granted below a read-only `pluginDirEx`, where nothing is made.
    bool exists = false;
};

/// "Importlets\NAME" below `pluginDirEx`. A name that could lead anywhere else has no folder.
ScriptFolder GetImportletScriptFolder(const String& name, bool create);

struct ProgramFile
{
    String path;
    /// Whether its folder is there.
    bool found = false;
    bool isFile = false;
};

/// A program file name without a folder names a file in the Importlet's script folder, which this makes if need be.
ProgramFile ResolveProgramFile(const String& name, const String& programFileName);
