/*
 * Asks for a target path, turns a configuration entry into text and writes that as a UTF-16 file.
 * Failures part ways here: one that another path might cure comes back as false, so that the
 * caller can report it, and the rest are thrown.
 */
#include "stores/list/ElementExport.h"

#include "base/hv/orv/Exception.h"
#include "base/hv/qar/osdep/OSException.h"
#include "base/hv/qar/osdep/WholeFile.h"
#include "resources/stores/Ids.h"

#include <winkit/FileDialog.h>
#include <winkit/MessageBox.h>
#include <winkit/Resources.h>

using namespace hv::qar::osdep;

namespace
{

// Little-endian, this one character becomes the bytes FF FE at the start of the file.
constexpr wchar_t kByteOrderMark[] = L"\xFEFF";

/// Whether another path might do, as opposed to a failure of the writing itself.
bool IsAboutThePath(const WinError& error) noexcept
{
    switch (error.GetErrorNumber())
    {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NOT_READY:
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<String> AskForExportFile(const String& elementName)
{
    CFileDialog dialog(CFileDialog::Kind::Save, {.filter = L"OrvReg (*.ovx)|*.ovx||",
                                                 .defaultExtension = L"*.ovx",
                                                 .fileName = elementName + L".ovx",
                                                 .flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR});
    return dialog.DoModal() == IDOK ? std::optional(dialog.GetPathName()) : std::nullopt;
}

void ReportUnopenedFile(const String& path)
{
    ShowMessageBox(nullptr, FormatText(IDS_CANNOT_OPEN_FILE, path), LoadText(IDS_INCORRECT_PARAMETER), MB_ICONERROR);
}

bool WriteRegInfoFile(const String& path, IConfigurationNode& entry, RegInfoMode mode, bool encrypted)
{
    String text;
    // The text is complete before the file is touched, so a failed export leaves an existing file
    // as it was.
    if (ExportRegInfo(entry, mode, encrypted, text) != eRegInfoWritten)
        hv::orv::ThrowException(L"the entry cannot be written as registration information", hv::orv::eStatusFailed);

    const String content = kByteOrderMark + text;
    try
    {
        // The size is in bytes and leaves out the terminator: 10 characters of text and the mark
        // make 11 * 2 = 22.
        ReplaceFileContents(path, content.c_str(), content.length() * sizeof(wchar_t));
        return true;
    }
    catch (const WinError& error)
    {
        // A full disk, for one, is not in the list and reaches the caller as the same `WinError`.
        if (!IsAboutThePath(error))
            throw;
        return false;
    }
}
