/*
 * Takes path texts apart, joins them and resolves their dots without touching the disk. Most
 * functions first measure the drive prefix, so that "C:" is never mistaken for a name and a root
 * is never cut. Normalizing splits a path into views of its components, drops or pops them, and
 * joins the rest again. The 8-bit forms convert, call the wide form and convert back.
 */
#include "base/hv/qar/osdep/Path.h"

#include "base/hv/qar/Exception.h"

#include <algorithm>
#include <cwctype>
#include <vector>

namespace hv::qar::osdep
{

namespace
{

constexpr String::size_type kMostDriveLetters = 2;

/// 0 when there is none.
String::size_type DrivePrefixLength(const String& path) noexcept
{
    String::size_type letters = 0;
    // The index can reach the length of the path, where the terminator is no letter and ends the
    // scan. "C:\a" gives 2, "AB:" gives 3, and "abc:" gives 0 because its third character is no
    // colon.
    while (letters < kMostDriveLetters && std::iswalpha(path[letters]))
        ++letters;
    return letters > 0 && path[letters] == L':' ? letters + 1 : 0;
}

bool EndsWithSeparator(const String& path) noexcept
{
    return path.view().ends_with(kPathSeparator);
}

/// The components of an absolute path. The first is its root: the drive prefix, or the first backslash of a UNC path.
std::vector<std::wstring_view> SplitComponents(std::wstring_view path)
{
    std::vector<std::wstring_view> components;
    for (std::size_t start = 0; start < path.size();)
    {
        // The search never starts at index 0, so the first backslash of a UNC path becomes a
        // component itself: "\\srv\share" splits into "\", "srv" and "share". Putting a backslash
        // after each one restores both leading backslashes.
        const std::size_t end = std::min(path.find(kPathSeparator, std::max<std::size_t>(start, 1)), path.size());
        components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

// Looks only at the part before the first dot, without trailing blanks, so "NUL .txt" counts as a
// device. "COM1" is a port, "COM" and "COM10" are not.
bool IsDeviceName(const String& name)
{
    String stem = name.Mid(0, name.find(L'.'));
    // For a stem of blanks alone the search gives npos, and adding 1 wraps to 0, which empties it.
    stem.resize(stem.find_last_not_of(L' ') + 1);
    const bool isPort =
        stem.length() == 4 && (stem.Mid(0, 3) == L"COM" || stem.Mid(0, 3) == L"LPT") && iswdigit(stem[3]);
    return isPort || stem == L"CON" || stem == L"PRN" || stem == L"AUX" || stem == L"NUL" || stem == L"CONIN$" ||
           stem == L"CONOUT$";
}

} // namespace

bool IsUncPath(const String& path) noexcept
{
    return path.view().starts_with(L"\\\\");
}

// "C:a" is relative, since it depends on the current directory of the drive, and so is "\a", which
// names no drive.
bool IsAbsolutePath(const String& path) noexcept
{
    const auto drive = DrivePrefixLength(path);
    return IsUncPath(path) || (drive > 0 && path[drive] == kPathSeparator);
}

// Refusing a final dot also refuses "." and "..", and refusing the colon keeps out drive prefixes.
bool IsPlainFileName(const String& name)
{
    const bool hasControls = std::ranges::any_of(name, [](wchar_t unit) { return unit < L' '; });
    // The system drops dots and blanks at the end of a name.
    const bool endsWell = !name.view().ends_with(L'.') && !name.view().ends_with(L' ');
    return !name.empty() && !hasControls && name.find_first_of(L"\\/:*?\"<>|") == String::npos && endsWell &&
           !IsDeviceName(name);
}

String GetFileName(const String& path)
{
    if (DrivePrefixLength(path) == path.length())
        return {};
    const auto separator = path.rfind(kPathSeparator);
    return separator == String::npos ? path : path.substr(separator + 1);
}

String GetDirectory(const String& path)
{
    const auto drive = DrivePrefixLength(path);
    // Nothing but backslashes after the prefix means a root, a bare drive or an empty path, and
    // these come back unchanged.
    if (path.find_first_not_of(L"\\", drive) == String::npos)
        return path;

    const auto separator = path.rfind(kPathSeparator);
    if (separator == String::npos)
        return path.substr(0, drive);
    // Steps back over the whole run of backslashes: "C:\a\\b" gives "C:\a". If nothing precedes
    // the run, as in "\a", the directory is empty.
    const auto last = path.find_last_not_of(kPathSeparator, separator);
    return last == String::npos ? String() : path.substr(0, last + 1);
}

std::pair<String, String> SplitPath(const String& path)
{
    return {GetDirectory(path), GetFileName(path)};
}

String& AppendSeparator(String& path)
{
    if (path.empty())
        Throw(exception::InvalidArgument());
    return EndsWithSeparator(path) ? path : path += kPathSeparator;
}

String CombinePath(const String& directory, const String& name)
{
    // An empty directory has to be caught here, because AppendSeparator would throw for it.
    if (directory.empty() || IsAbsolutePath(name))
        return name;
    String path = directory;
    return AppendSeparator(path) + name;
}

String NormalizePath(const String& path)
{
    if (!IsAbsolutePath(path))
        return {};
    if (path.find(L'.') == String::npos)
        return path;

    std::vector<std::wstring_view> kept;
    for (const std::wstring_view component : SplitComponents(path))
    {
        // With one component kept only the root is left, and popping that would lose the drive.
        if (component == L"..." || (component == L".." && kept.size() == 1))
            return {};
        if (component == L"..")
            kept.pop_back();
        else if (component != L".")
            kept.push_back(component);
    }

    String normalized;
    for (const std::wstring_view component : kept)
        normalized.append(component).push_back(kPathSeparator);
    // Every component was given a backslash, so the last one is removed again unless the caller's
    // path had it. "C:\a\.\..\b" is joined as "C:\b\" and returned as "C:\b"; "C:\a\.." stays
    // "C:\", because GetDirectory does not cut a root.
    return EndsWithSeparator(path) ? normalized : GetDirectory(normalized);
}

bool IsAbsolutePath(const NarrowString& path)
{
    return IsAbsolutePath(String(path));
}

NarrowString GetFileName(const NarrowString& path)
{
    return NarrowString(GetFileName(String(path)));
}

NarrowString GetDirectory(const NarrowString& path)
{
    return NarrowString(GetDirectory(String(path)));
}

std::pair<NarrowString, NarrowString> SplitPath(const NarrowString& path)
{
    return std::pair<NarrowString, NarrowString>(SplitPath(String(path)));
}

NarrowString& AppendSeparator(NarrowString& path)
{
    // The wide copy takes the change, so the caller's path is untouched if the call throws.
    String wide(path);
    return path = NarrowString(AppendSeparator(wide));
}

NarrowString CombinePath(const NarrowString& directory, const NarrowString& name)
{
    return NarrowString(CombinePath(String(directory), String(name)));
}

NarrowString NormalizePath(const NarrowString& path)
{
    return NarrowString(NormalizePath(String(path)));
}

} // namespace hv::qar::osdep
