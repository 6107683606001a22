#pragma once

// Blocks of global memory on data objects.

#include "base/com/StgMedium.h"
#include "base/hv/qar/StringBase.h"

#include <span>
#include <vector>

/// The descriptor with which all our formats travel.
FORMATETC GlobalFormatEtc(CLIPFORMAT format) noexcept;

/// Puts a copy of `bytes` on the data object, in a block allocated with `flags`.
[[nodiscard]] HRESULT SetGlobalData(IDataObject& dataObject, CLIPFORMAT format, std::span<const std::byte> bytes,
                                    UINT flags) noexcept;

/// The same for a text with its terminator.
[[nodiscard]] HRESULT SetGlobalText(IDataObject& dataObject, CLIPFORMAT format, const String& text,
                                    UINT flags) noexcept;

/// A copy of the format's block. The result is that of `GetData`.
[[nodiscard]] HRESULT GetGlobalData(IDataObject& dataObject, CLIPFORMAT format, std::vector<std::byte>& bytes);

/// The text at the start of `bytes`, up to its terminator or the last whole unit. The bytes need not be aligned.
String TextOfBytes(std::span<const std::byte> bytes);
