/*
 * Gives a test a directory under the system's temporary path, named by process id and a running
 * count.
 */
#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

#include <filesystem>

/// A new, empty folder that is removed with everything in it.
class TempFolder
{
public:
    TempFolder()
    {
        static unsigned s_count = 0;
        // The result is false when the directory already exists, so the next count is tried.
        do
        {
            const String name = FormatString(L"porv-%lu-%u", GetCurrentProcessId(), ++s_count);
            m_path = std::filesystem::temp_directory_path() / name.c_str();
        } while (!std::filesystem::create_directory(m_path));
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder()
    {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    /// Without a closing backslash.
    String Path() const { return m_path.c_str(); }
    String Path(const String& name) const { return Path() + L"\\" + name; }

private:
    std::filesystem::path m_path;
};
