#pragma once

#include "base/hv/qar/StringBase.h"

/// A path as a file dialog wants it. Hosts write either kind of slash.
struct FileLocation
{
    /// With its drive and its closing separator.
    String folder;
    String file;

    static FileLocation Of(const String& path)
    {
        const auto separator = path.find_last_of(L"\\/:");
        const auto folderLength = separator == String::npos ? 0 : separator + 1;
        return {path.Mid(0, folderLength), path.Mid(folderLength)};
    }
};
