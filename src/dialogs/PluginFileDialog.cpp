#include "dialogs/PluginFileDialog.h"

#include "base/hv/orv/Api.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/qar/osdep/FileNameParts.h"

#include <winkit/FileDialog.h>
#include <winkit/WinApp.h>

using namespace hv::orv;
using hv::qar::osdep::FileNameParts;

namespace
{

constexpr wchar_t kFolderEntry[] = L"PathName";
constexpr wchar_t kFileEntry[] = L"FileName";
constexpr wchar_t kFilterEntry[] = L"Index";

DWORD FlagsFor(bool opening, const bool* readOnly) noexcept
{
    DWORD flags = OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT;
    if (opening)
        flags |= OFN_FILEMUSTEXIST;
    if (!readOnly)
        flags |= OFN_HIDEREADONLY;
    else if (*readOnly)
        flags |= OFN_READONLY;
    return flags;
}

int RememberedFilter(const String& section)
{
    const int index = _wtoi(GetApp().GetProfileString(section, kFilterEntry).c_str());
    return index != 0 ? index : 1;
}

void Remember(const String& section, const FileNameParts& chosen, int filterIndex)
{
    GetApp().WriteProfileString(section, kFolderEntry, chosen.folder);
    GetApp().WriteProfileString(section, kFileEntry, chosen.GetFile());
    GetApp().WriteProfileString(section, kFilterEntry, FormatString(L"%d", filterIndex));
}

} // namespace

String RunPluginFileDialog(const String& givenFile, int& filterIndex, const PluginFileRequest& request, bool* readOnly)
{
    const bool opening = request.dialogType == eFileDialogOpen;
    if (!opening && request.dialogType != eFileDialogSave)
        ThrowException(L"undefined dialog Type", eStatusFailed);

    const String section = (opening ? L"PluginFileDialogOpen" : L"PluginFileDialogSave") + request.profileKey;
    const FileNameParts given(givenFile);
    const String folder = request.startAtGivenFile ? given.folder : GetApp().GetProfileString(section, kFolderEntry);

    CFileDialog dialog(opening ? CFileDialog::Kind::Open : CFileDialog::Kind::Save,
                       {
                           .title = request.title,
                           .filter = request.filter,
                           .filterIndex = filterIndex == kRememberedFilter ? RememberedFilter(section) : filterIndex,
                           .defaultExtension = request.defaultExtension,
                           .initialFolder = folder,
                           .fileName = request.startAtGivenFile ? given.GetFile() : String(),
                           .flags = FlagsFor(opening, readOnly),
                       });
    if (dialog.DoModal() != IDOK)
        ThrowException(L"Filename dialog canceled", eStatusCanceled);

    filterIndex = dialog.GetFilterIndex();
    if (readOnly)
        *readOnly = dialog.IsReadOnlyChecked();
    Remember(section, FileNameParts(dialog.GetPathName()), filterIndex);
    return dialog.GetPathName();
}
