#pragma once

// The browse control hands its host the view in pieces, each a line that fits into an INI file. They are cut from the
// tree node browser's settings XML, and go back as documents that hold nothing else, so that the rest stays as it is.

#include "base/hv/qar/StringBase.h"

enum class TreeState
{
    OpenBranches,
    FirstVisible,
};

/// The columns of the lists and the paging, as "key=value;" entries.
String PropertiesFromSettings(std::wstring_view settings);
/// Passes over the entries that it does not know.
String SettingsFromProperties(std::wstring_view properties);

String TreeStateFromSettings(TreeState state, std::wstring_view settings);
String SettingsFromTreeState(TreeState state, std::wstring_view text);
