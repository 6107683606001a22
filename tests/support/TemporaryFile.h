/*
 * Keeps a file in a temporary folder for the lifetime of one object and reads or replaces its
 * contents as a whole.
 */
#pragma once

#include "base/hv/qar/osdep/WholeFile.h"
#include "main/TempFolder.h"

#include <string>

/// A file in a folder of its own, which is removed with the object.
class TemporaryFile
{
public:
    explicit TemporaryFile(std::string_view contents = "") { Write(contents); }

    const String& Path() const noexcept { return m_path; }
    void Remove() const noexcept { DeleteFileW(m_path.c_str()); }

    std::string Read() const
    {
        const std::vector<std::uint8_t> bytes = hv::qar::osdep::ReadWholeFile(m_path);
        return {bytes.begin(), bytes.end()};
    }

    void Write(std::string_view contents) const
    {
        hv::qar::osdep::ReplaceFileContents(m_path, contents.data(), contents.size());
    }

private:
    TempFolder m_folder;
    // The initialiser uses m_folder, so m_folder must stay declared before this member.
    String m_path = m_folder.Path(L"file");
};
