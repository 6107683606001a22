#include "stores/easyplugin/ScriptFolder.h"

#include "base/Win32.h"
#include "base/hv/orv/InstallPaths.h"
#include "base/hv/qar/osdep/FileNameParts.h"
#include "base/hv/qar/osdep/FileSystem.h"
#include "base/hv/qar/osdep/Path.h"

using namespace hv::qar::osdep;

namespace
{

/// Whether the path exists and has, of the attributes in `mask`, exactly those `wanted`.
bool HasAttributes(const String& path, DWORD mask, DWORD wanted)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & mask) == wanted;
}

bool IsReadOnly(const String& path)
{
    return HasAttributes(path, FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY);
}

bool IsFile(const String& path)
{
    return HasAttributes(path, FILE_ATTRIBUTE_DIRECTORY, 0);
}

bool TryMakeDirectory(const String& path)
{
    return MakeDirectory(path) == 0;
}

} // namespace

ScriptFolder GetImportletScriptFolder(const String& name, bool create)
{
    const String base = hv::orv::GetPluginDirEx();
    if (!IsPlainFileName(name) || !IsDirectory(base))
        return {};

    const String importlets = base + L"Importlets";
    const String folder = importlets + L"\\" + name;
    if (IsReadOnly(base) || IsDirectory(folder))
        return {folder, true};

    if (!IsDirectory(importlets) && !(create && TryMakeDirectory(importlets)))
        return {};
    if (!create)
        return {folder, false};
    return TryMakeDirectory(folder) ? ScriptFolder{folder, true} : ScriptFolder{};
}

ProgramFile ResolveProgramFile(const String& name, const String& programFileName)
{
    const FileNameParts parts(programFileName);
    const ScriptFolder scriptFolder = GetImportletScriptFolder(name, true);

    String path;
    if (!parts.folder.empty() && parts.folder != L"\\")
        path = IsDirectory(parts.folder) ? programFileName : String();
    else if (!scriptFolder.path.empty())
        path = scriptFolder.path + L"\\" + parts.GetFile();
    return {.path = path, .found = !path.empty(), .isFile = IsFile(path)};
}
