#pragma once

// Path texts; nothing here looks at the disk. Only the backslash separates. A drive prefix is one or two letters and a
// colon.

#include "base/hv/qar/StringBase.h"

#include <utility>

namespace hv::qar::osdep
{

inline constexpr wchar_t kPathSeparator = L'\\';

/// Whether it starts with two backslashes.
bool IsUncPath(const String& path) noexcept;
/// Whether it is a UNC path or starts with a drive prefix and a backslash.
bool IsAbsolutePath(const String& path) noexcept;

/// Whether it can name a file or folder, and leads to nothing outside the folder that it is joined to.
bool IsPlainFileName(const String& name);

/// What follows the last backslash; nothing for a bare drive prefix.
String GetFileName(const String& path);
/// What precedes the last run of backslashes: "C:" for "C:\a". A root stays whole.
String GetDirectory(const String& path);
/// The directory and the file name.
std::pair<String, String> SplitPath(const String& path);

/// Adds a backslash unless there is one. Throws `InvalidArgument` for an empty path, which would become the root.
String& AppendSeparator(String& path);
/// An absolute `name` stands for itself.
String CombinePath(const String& directory, const String& name);
/// Resolves "." and "..". Empty for a relative path, for one that climbs past its root and for one with "...".
String NormalizePath(const String& path);

// The 8-bit forms go through UTF-16, so that the second byte of a character is never taken for a backslash.
bool IsAbsolutePath(const NarrowString& path);
NarrowString GetFileName(const NarrowString& path);
NarrowString GetDirectory(const NarrowString& path);
std::pair<NarrowString, NarrowString> SplitPath(const NarrowString& path);
NarrowString& AppendSeparator(NarrowString& path);
NarrowString CombinePath(const NarrowString& directory, const NarrowString& name);
NarrowString NormalizePath(const NarrowString& path);

} // namespace hv::qar::osdep
