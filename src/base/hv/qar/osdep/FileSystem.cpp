#include "base/hv/qar/osdep/FileSystem.h"

#include "base/Win32.h"
#include "base/hv/qar/osdep/BinaryFile.h"
#include "base/hv/qar/osdep/OSException.h"
#include "base/hv/qar/osdep/Path.h"

#include <cerrno>
#include <direct.h>

namespace hv::qar::osdep
{

namespace
{

void RequireAbsolute(const String& path)
{
    if (!IsAbsolutePath(path))
        Throw(exception::InvalidArgument());
}

/// The backslash behind the drive prefix or the server's name, neither of which is a directory.
String::size_type FindEndOfRoot(const String& path) noexcept
{
    return path.find(kPathSeparator, IsUncPath(path) ? 2 : 0);
}

void CopyBytes(BinaryFile& source, BinaryFile& target)
{
    char chunk[4096];
    while (const int count = source.Read(chunk, sizeof chunk))
    {
        if (count < 0)
            Throw(exception::FileReadFailed());
        if (target.Write(chunk, count) != count)
            Throw(exception::FileWriteFailed());
    }
}

} // namespace

bool IsDirectory(const String& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsAbsoluteDirectory(const String& path)
{
    return IsAbsolutePath(path) && IsDirectory(path);
}

String GetWorkingDirectory()
{
    wchar_t directory[MAX_PATH + 1];
    return _wgetcwd(directory, std::size(directory));
}

String SetWorkingDirectory(const String& path)
{
    String previous = GetWorkingDirectory();
    if (!SetCurrentDirectoryW(path.c_str()))
        Throw(WinError());
    return previous;
}

String MakeAbsolutePath(const String& path)
{
    return path.compare(L".") == 0 ? GetWorkingDirectory() : CombinePath(GetWorkingDirectory(), path);
}

int MakeDirectory(const String& path)
{
    return _wmkdir(path.c_str());
}

void CreateDirectoryChecked(const String& path)
{
    if (MakeDirectory(path) == 0)
        return;
    if (errno == EEXIST)
        Throw(exception::ObjectAlreadyExists());
    Throw(exception::AccessDenied(path));
}

void CreateDirectoryPath(const String& path)
{
    RequireAbsolute(path);
    auto end = FindEndOfRoot(path);
    if (end == String::npos)
        Throw(exception::InvalidArgument());

    while ((end = path.find(kPathSeparator, end + 1)) != String::npos)
    {
        const String directory = path.substr(0, end);
        if (directory.view().ends_with(L'.'))
            Throw(exception::InvalidArgument());
        if (!IsDirectory(directory))
            CreateDirectoryChecked(directory);
    }
}

bool FileExists(const String& path)
{
    RequireAbsolute(path);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return !(attributes & FILE_ATTRIBUTE_DIRECTORY);

    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND && error != ERROR_INVALID_DRIVE)
        Throw(WinError(error));
    return false;
}

void RemoveFile(const String& path)
{
    RequireAbsolute(path);
    if (!DeleteFileW(path.c_str()))
        Throw(WinError());
}

void RenameFile(const String& source, const String& target)
{
    RequireAbsolute(source);
    RequireAbsolute(target);
    if (!MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING))
        Throw(WinError());
}

void CopyFileContents(const String& source, const String& target, bool overwrite)
{
    RequireAbsolute(source);
    RequireAbsolute(target);
    BinaryFile from(source, BinaryFile::eRead);
    if (FileExists(target) && !overwrite)
        Throw(exception::FileAlreadyExists());

    // Emptied only once it is known not to be the source, under this name or another.
    BinaryFile to(target, BinaryFile::eReadWrite | BinaryFile::eCreate);
    if (to.IsSameFile(from))
        Throw(exception::InvalidArgument());
    to.Truncate(0);
    CopyBytes(from, to);
}

bool IsDirectory(const NarrowString& path)
{
    return IsDirectory(String(path));
}

bool IsAbsoluteDirectory(const NarrowString& path)
{
    return IsAbsoluteDirectory(String(path));
}

NarrowString MakeAbsolutePath(const NarrowString& path)
{
    return NarrowString(MakeAbsolutePath(String(path)));
}

} // namespace hv::qar::osdep
