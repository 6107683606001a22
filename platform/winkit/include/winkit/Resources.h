#pragma once

// The resources of the module that the kit is linked into.

#include "base/UniqueHandle.h"
#include "base/hv/qar/StringBase.h"

#include <cstddef>
#include <initializer_list>
#include <span>

HINSTANCE ModuleInstance() noexcept;
/// The module's file.
String ModulePath();

/// A text of the string table; empty when there is none.
String LoadText(UINT id);

/// `pattern` with each "%s", "%d", "%i", "%u" or "%ld" replaced by the next argument, and "%%" by "%". Unlike `printf`
/// it is safe with any pattern.
String FillPlaceholders(std::wstring_view pattern, std::initializer_list<String> arguments);

namespace winkit
{
inline String ToArgument(std::wstring_view text)
{
    return String(text);
}

String ToArgument(long long number);
} // namespace winkit

/// A text of the string table with its placeholders filled by texts and integers.
template <class... Arguments>
String FormatText(UINT id, const Arguments&... arguments)
{
    return FillPlaceholders(LoadText(id), {winkit::ToArgument(arguments)...});
}

/// The bytes of a resource, which last as long as the module; empty when there is none.
std::span<const std::byte> ResourceBytes(const wchar_t* name, const wchar_t* type) noexcept;

UniqueBitmap LoadBitmapResource(UINT id) noexcept;
/// In the size of the system's large icons unless `size` is given.
UniqueIcon LoadIconResource(UINT id, int size = 0) noexcept;
// The system frees cursors and accelerator tables with the module.
HCURSOR LoadCursorResource(UINT id) noexcept;
HACCEL LoadAcceleratorTable(UINT id) noexcept;
