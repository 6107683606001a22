#pragma once

// What the names, types and models in the data-store configuration mean.

#include "base/hv/orv/StoreNames.h"
#include "base/hv/qar/StringBase.h"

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
