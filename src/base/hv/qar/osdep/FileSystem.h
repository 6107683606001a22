#pragma once

#include "base/hv/qar/StringBase.h"

namespace hv::qar::osdep
{

/// False too when the system cannot tell.
bool IsDirectory(const String& path);
bool IsAbsoluteDirectory(const String& path);

/// Empty when it cannot be read.
String GetWorkingDirectory();
/// Returns the previous one.
String SetWorkingDirectory(const String& path);
/// `path` below the working directory, unless it is absolute.
String MakeAbsolutePath(const String& path);

/// 0, or -1 with the reason in `errno`.
int MakeDirectory(const String& path);
/// Throws `ObjectAlreadyExists` or `AccessDenied`.
void CreateDirectoryChecked(const String& path);

// The following throw `InvalidArgument` for a relative path.

/// Creates the missing directories up to the last backslash of `path`. None of their names may end in a dot.
void CreateDirectoryPath(const String& path);
/// False for a directory. Throws `WinError` when the system cannot tell.
bool FileExists(const String& path);
void RemoveFile(const String& path);
/// Replaces an existing `target`.
void RenameFile(const String& source, const String& target);
/// Throws `FileAlreadyExists` unless it may overwrite, and `InvalidArgument` when both paths lead to one file.
void CopyFileContents(const String& source, const String& target, bool overwrite);

// The 8-bit forms.
bool IsDirectory(const NarrowString& path);
bool IsAbsoluteDirectory(const NarrowString& path);
NarrowString MakeAbsolutePath(const NarrowString& path);

} // namespace hv::qar::osdep
