#pragma once

#include <winkit/FileDialog.h>

/// Asks for the filter file to load, or else for a new one to save to.
class CFilterFileDialog final : public CFileDialog
{
public:
    CFilterFileDialog(bool open, const String& currentFile, HWND parent);
};
