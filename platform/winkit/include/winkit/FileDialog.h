#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

#include <commdlg.h>

struct FileDialogOptions
{
    HWND parent = nullptr;
    String title = {};
    /// In place of "Open" or "Save".
    String okText = {};
    /// Descriptions and patterns in turn: "Text (*.txt)|*.txt|All files|*.*||".
    String filter = {};
    /// Counted from 1.
    int filterIndex = 1;
    /// Added to a name typed without one: "txt", ".txt" or "*.txt".
    String defaultExtension = {};
    String initialFolder = {};
    String fileName = {};
    DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
};

/// The system's dialog for choosing a file to open or to save.
class CFileDialog
{
public:
    enum class Kind
    {
        Open,
        Save
    };

    CFileDialog(Kind kind, FileDialogOptions options) : m_kind(kind), m_options(std::move(options)) {}

    /// IDOK or IDCANCEL.
    INT_PTR DoModal();

    // What the user chose, after IDOK.
    const String& GetPathName() const noexcept { return m_path; }
    int GetFilterIndex() const noexcept { return m_options.filterIndex; }
    bool IsReadOnlyChecked() const noexcept { return (m_options.flags & OFN_READONLY) != 0; }

private:
    Kind m_kind;
    FileDialogOptions m_options;
    String m_path;
};
