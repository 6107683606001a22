#pragma once

// The product's folders. Each ends with a backslash, or is empty when the registry does not name it.

#include "base/hv/qar/StringBase.h"

namespace hv::orv
{

/// Under HKEY_LOCAL_MACHINE.
inline constexpr wchar_t kInstallKey[] = L"Software\\Halvern\\Common\\ORV";
inline constexpr wchar_t kBinDirValue[] = L"binDir";

/// The programs, libraries and help files.
String GetBinDir();
/// The scripts of the Importlets.
String GetPluginDirEx();

/// The folder in a text value of a key under HKEY_LOCAL_MACHINE. `found` tells whether there was one.
String ReadInstallPathValue(const wchar_t* key, const wchar_t* value, bool* found = nullptr);

/// The runtime loader's reader, which takes a value of any type but none longer than 2000 bytes.
String ReadInstallPath(const wchar_t* key, const wchar_t* value);

} // namespace hv::orv
