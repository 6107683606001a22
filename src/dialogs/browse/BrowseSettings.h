#pragma once

#include "dialogs/browse/IBrowseX.h"
#include "dialogs/browse/SettingsFile.h"

#include <optional>

/// What the browse dialog remembers: in the host's settings file, or without one in the application's profile, from
/// which only the place and the columns come back.
class CBrowseSettings
{
public:
    /// `settingsFile` is absolute or empty.
    explicit CBrowseSettings(const String& settingsFile);

    /// Leaves a dialog as it is that has no place yet, or none on the present screens.
    void RestorePlacement(CWnd& dialog) const;
    void SavePlacement(const CWnd& dialog) const;

    /// For a new control. `dialog` is disabled while the user has to wait.
    void RestoreView(const CIBrowseX& control, HWND dialog) const;
    /// The part of the view that a control from the cache is given too.
    void RestoreProperties(const CIBrowseX& control) const;
    void SaveView(const CIBrowseX& control) const;

private:
    void RestoreViewFromFile(const CIBrowseX& control, HWND dialog) const;

    std::optional<CSettingsFile> m_file;
};
