#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

#include <utility>

/// The name of a configuration's file. A temporary file is deleted when its name is dropped.
class ConfigFile
{
public:
    ConfigFile() = default;
    ConfigFile(const String& path, bool temporary) : m_path(path), m_temporary(temporary) {}
    ConfigFile(ConfigFile&& other) : ConfigFile() { *this = std::move(other); }

    ConfigFile& operator=(ConfigFile&& other) noexcept
    {
        m_path.swap(other.m_path);
        std::swap(m_temporary, other.m_temporary);
        return *this;
    }

    ~ConfigFile()
    {
        if (m_temporary)
            DeleteFileW(m_path.c_str());
    }

    const String& GetPath() const noexcept { return m_path; }
    bool IsTemporary() const noexcept { return m_temporary; }
    void SetTemporary(bool temporary) noexcept { m_temporary = temporary; }

private:
    String m_path;
    bool m_temporary = false;
};
