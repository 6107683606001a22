#pragma once

// The types of attributes and the kinds of nodes share one range of numbers: an attribute's node has its type as kind.

#include "base/datacache/ValueType.h"

/// The data cache's value types, as far as the browser knows them.
enum DataTypeCode : int
{
    eTypeUnknown = 0,
    eTypeByte = 1,
    eTypeInt16 = 2,
    eTypeInt32 = 3,
    eTypeInt64 = 4,
    eTypeReal32 = 5,
    eTypeReal64 = 6,
    eTypeTime = 7,
    eTypeString = 8,
    eTypeReference = 9,
    eTypeBlob = 10,
};

constexpr DataTypeCode TypeCodeOf(DataCache::cValTypDa type) noexcept
{
    return type <= DataCache::eBlobDa ? static_cast<DataTypeCode>(type) : eTypeUnknown;
}

/// Whether the query dialogs list an attribute of the type: they compare no references or blobs, nor values of a type
/// that the browser does not know.
constexpr bool IsConditionType(DataTypeCode type) noexcept
{
    return type != eTypeUnknown && type != eTypeReference && type != eTypeBlob;
}

/// What the browser shows for a value of any type that is missing.
inline constexpr wchar_t kShownNoValue[] = L"NOVALUE";

enum NodeKind : int
{
    eKindUnknown = eTypeUnknown,
    eKindReference = eTypeReference,
    eKindEntity = 100,
    eKindInstance = 101,
    /// "Continue..."
    eKindMore = 102,
    eKindRoot = 103,
};
