#pragma once

// What the names, types and models in the data-store configuration mean.

#include "base/hv/qar/StringBase.h"
#include "framework/xml/XmlEscape.h"

/// Neither a data store's name nor a file extension may hold one of these.
inline constexpr wchar_t kReservedNameCharacters[] = L";=+<>|\"[]\\/'.";

inline bool HoldsReservedCharacter(const String& name) noexcept
{
    return name.find_first_of(kReservedNameCharacters) != String::npos;
}

/// Whether `name` comes back as it was given, from the configuration, which is UTF-8, and from the registration file
/// of an export, which is XML: not with a control character other than tab, line feed and carriage return, U+FFFE,
/// U+FFFF or half of a surrogate pair.
inline bool IsStorableName(const String& name) noexcept
{
    return IsWhollyHoldable(name);
}

/// The empty name passes.
inline bool IsValidDataStoreName(const String& name) noexcept
{
    return !HoldsReservedCharacter(name) && IsStorableName(name);
}

/// An easy Importlet is a script that the user can edit and export.
inline bool IsEasyImportletType(const String& type) noexcept
{
    return type == L"VBS";
}

/// Whether the model is of the technical-data-model family. Case counts.
inline bool IsKdxImportletModel(const String& model) noexcept
{
    return model.find(L"KDX_1_") != String::npos;
}
