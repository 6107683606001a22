#pragma once

#include "base/hv/qar/StringBase.h"

/// As a filter index: the one that was last used.
inline constexpr int kRememberedFilter = 0;

struct PluginFileRequest
{
    /// A `hv::orv::FileDialogType`.
    int dialogType;
    /// Dialogs of one type and key share the folder and the filter that were last used.
    String profileKey;
    String title;
    String filter;
    String defaultExtension;
    /// False starts in the folder that was last used, without a file.
    bool startAtGivenFile;
};

/// Runs the file dialog and answers the chosen path. `readOnly` is the state of the read-only box, which null hides.
/// Cancel and an unknown dialog type throw `hv::orv::Exception`.
String RunPluginFileDialog(const String& givenFile, int& filterIndex, const PluginFileRequest& request, bool* readOnly);
