#include <winkit/WinApp.h>

#include "base/hv/qar/osdep/FileNameParts.h"

#include <winkit/Resources.h>

#include <string>
#include <utility>

namespace
{

constinit CWinApp* g_current = nullptr;

bool WriteValue(const String& path, const String& entry, DWORD type, const void* data, DWORD size) noexcept
{
    return RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), entry.c_str(), type, data, size) == ERROR_SUCCESS;
}

LSTATUS ReadValue(const String& path, const String& entry, DWORD allowedTypes, void* data, DWORD& size) noexcept
{
    return RegGetValueW(HKEY_CURRENT_USER, path.c_str(), entry.c_str(), allowedTypes, nullptr, data, &size);
}

} // namespace

CWinApp& GetApp() noexcept
{
    if (g_current)
        return *g_current;
    static CWinApp plain;
    return plain;
}

CWinApp::CWinApp() noexcept : m_previous(std::exchange(g_current, this)) {}

CWinApp::~CWinApp()
{
    for (CWinApp** entry = &g_current; *entry; entry = &(*entry)->m_previous)
    {
        if (*entry == this)
        {
            *entry = m_previous;
            break;
        }
    }
}

String CWinApp::GetAppName() const
{
    return hv::qar::osdep::FileNameParts(ModulePath()).stem;
}

String CWinApp::SectionPath(const String& section) const
{
    const String key = m_registryKey.empty() ? String() : String(m_registryKey + L"\\");
    return L"Software\\" + key + GetAppName() + L"\\" + section;
}

int CWinApp::GetProfileInt(const String& section, const String& entry, int fallback) const
{
    int value = 0;
    DWORD size = sizeof value;
    return ReadValue(SectionPath(section), entry, RRF_RT_REG_DWORD, &value, size) == ERROR_SUCCESS ? value : fallback;
}

String CWinApp::GetProfileString(const String& section, const String& entry, const String& fallback) const
{
    const String path = SectionPath(section);
    std::wstring text;
    DWORD size = 0;
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA)
    {
        text.resize(size / sizeof(wchar_t) + 1);
        size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        status = ReadValue(path, entry, RRF_RT_REG_SZ, text.data(), size);
    }
    return status == ERROR_SUCCESS ? String(text.c_str()) : fallback;
}

bool CWinApp::WriteProfileInt(const String& section, const String& entry, int value) const
{
    return WriteValue(SectionPath(section), entry, REG_DWORD, &value, sizeof value);
}

bool CWinApp::WriteProfileString(const String& section, const String& entry, const String& value) const
{
    return WriteValue(SectionPath(section), entry, REG_SZ, value.c_str(), (value.length() + 1) * sizeof(wchar_t));
}
