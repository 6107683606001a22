#pragma once

#include "base/hv/qar/StringBase.h"

namespace hv::qar::osdep
{

/// The parts of a path as hosts and users write it, with either kind of slash. Joined, they give it back.
struct FileNameParts
{
    explicit FileNameParts(const String& path)
    {
        // One past `npos` is 0.
        folder = path.Mid(0, path.find_last_of(L"\\/:") + 1);
        const String file = path.Mid(folder.length());
        stem = file.Mid(0, file.rfind(L'.'));
        extension = file.Mid(stem.length());
    }

    String GetFile() const { return stem + extension; }

    /// With its drive and its closing separator.
    String folder;
    String stem;
    /// With its dot.
    String extension;
};

} // namespace hv::qar::osdep
