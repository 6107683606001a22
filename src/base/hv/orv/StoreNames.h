#pragma once

// What the name of a data store or of an Importlet may hold. Every place that writes such a name asks these: the
// rename, the New dialogs, the exports, the scripts and the registration of an export.

#include "base/hv/qar/StorableText.h"

#include <string_view>

/// Neither a data store's name nor a file extension may hold one of these.
inline constexpr wchar_t kReservedNameCharacters[] = L";=+<>|\"[]\\/'.";

inline bool HoldsReservedCharacter(std::wstring_view name) noexcept
{
    return name.find_first_of(kReservedNameCharacters) != std::wstring_view::npos;
}

/// Whether the configuration, which is UTF-8, and the registration file of an export, which is XML, give `name` back
/// as it was given. This holds for Importlets' names too.
inline bool IsStorableName(std::wstring_view name) noexcept
{
    return IsStorableText(name);
}

/// The empty name passes.
inline bool IsValidDataStoreName(std::wstring_view name) noexcept
{
    return !HoldsReservedCharacter(name) && IsStorableName(name);
}

/// Throws `eStatusInvalidArgument` for a data store's name that is empty or not valid.
void RequireDataStoreName(std::wstring_view name);
