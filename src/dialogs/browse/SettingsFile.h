#pragma once

#include "base/hv/qar/StringBase.h"

/// An INI file of the host's. It has the members of the application's profile, so that either can keep a setting.
class CSettingsFile
{
public:
    /// `path` is absolute: the system would look for any other in its own folder.
    explicit CSettingsFile(const String& path) : m_path(path) {}

    /// False for a file that is missing or empty.
    bool HasContent() const noexcept;

    int GetProfileInt(const wchar_t* section, const wchar_t* entry, int fallback) const;
    String GetProfileString(const wchar_t* section, const wchar_t* entry) const;
    bool WriteProfileInt(const wchar_t* section, const wchar_t* entry, int value) const;
    bool WriteProfileString(const wchar_t* section, const wchar_t* entry, const String& value) const;

private:
    String m_path;
};
