/*
 * Folders are read from HKEY_LOCAL_MACHINE by two routes that share ReadUnits and end in AsFolder.
 * The one through ReadText asks for the size first and accepts only text types, while
 * ReadInstallPath has a fixed limit and ignores the type. A key or value that cannot be read gives
 * an empty string.
 */
#include "base/hv/orv/InstallPaths.h"

#include "base/UniqueHandle.h"
#include "base/hv/qar/osdep/Path.h"

#include <vector>

namespace hv::orv
{

namespace
{

UniqueRegistryKey OpenMachineKey(const wchar_t* path, REGSAM access) noexcept
{
    HKEY key = nullptr;
    return UniqueRegistryKey(RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

/// The first `size` bytes of a value up to their first NUL, which the registry does not promise; empty when the value
/// is missing or longer.
String ReadUnits(HKEY key, const wchar_t* name, DWORD size, DWORD* type)
{
    // Zeroed and larger than the size passed on, so a NUL always follows the data: a size of 5
    // gives 4 units, 8 bytes, of which at most 5 are written.
    std::vector<wchar_t> units(size / sizeof(wchar_t) + 2);
    const LSTATUS status = RegQueryValueExW(key, name, nullptr, type, reinterpret_cast<BYTE*>(units.data()), &size);
    return status == ERROR_SUCCESS ? units.data() : L"";
}

/// An expandable text comes as it is stored.
String ReadText(HKEY key, const wchar_t* name)
{
    DWORD size = 0;
    DWORD type = REG_NONE;
    if (RegQueryValueExW(key, name, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return {};
    // A value that has grown since the size query no longer fits and reads as empty.
    const String text = ReadUnits(key, name, size, &type);
    return type == REG_SZ || type == REG_EXPAND_SZ ? text : String();
}

String AsFolder(String path)
{
    return path.empty() ? path : qar::osdep::AppendSeparator(path);
}

} // namespace

String GetBinDir()
{
    return ReadInstallPathValue(kInstallKey, kBinDirValue);
}

String GetPluginDirEx()
{
    return ReadInstallPathValue(kInstallKey, L"pluginDirEx");
}

String ReadInstallPathValue(const wchar_t* key, const wchar_t* value, bool* found)
{
    const UniqueRegistryKey opened =
        OpenMachineKey(key, STANDARD_RIGHTS_READ | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS);
    const String path = opened ? ReadText(opened.get(), value) : String();
    // Also false for a value that is empty or not text.
    if (found)
        *found = !path.empty();
    return AsFolder(path);
}

String ReadInstallPath(const wchar_t* key, const wchar_t* value)
{
    constexpr DWORD kLongestValue = 2000;
    const UniqueRegistryKey opened = OpenMachineKey(key, KEY_READ);
    return opened ? AsFolder(ReadUnits(opened.get(), value, kLongestValue, nullptr)) : String();
}

} // namespace hv::orv
