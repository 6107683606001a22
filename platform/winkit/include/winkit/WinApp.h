#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

#include <string>

/// The application object of a module: its start and end, its main window and its profile, which keeps the user's
/// settings under HKEY_CURRENT_USER\Software\<registry key>\<application name>.
///
/// The newest object is the module's current one for as long as it lives.
class CWinApp
{
public:
    CWinApp() noexcept;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    virtual bool InitInstance() { return true; }
    virtual void ExitInstance() {}

    /// The module's file name without folder and extension.
    String GetAppName() const;

    /// The owner of dialogs when no window is active; null when none was set or it has been destroyed.
    HWND GetMainWindow() const noexcept { return IsWindow(m_mainWindow) ? m_mainWindow : nullptr; }
    void SetMainWindow(HWND window) noexcept { m_mainWindow = window; }

    void SetRegistryKey(const String& key) { m_registryKey = key.view(); }
    int GetProfileInt(const String& section, const String& entry, int fallback) const;
    String GetProfileString(const String& section, const String& entry, const String& fallback = {}) const;
    bool WriteProfileInt(const String& section, const String& entry, int value) const;
    bool WriteProfileString(const String& section, const String& entry, const String& value) const;

private:
    String SectionPath(const String& section) const;

    CWinApp* m_previous;
    HWND m_mainWindow = nullptr;
    std::wstring m_registryKey; // An empty `String` would allocate.
};

/// The module's current application object; a plain one in a module that has none of its own.
CWinApp& GetApp() noexcept;
