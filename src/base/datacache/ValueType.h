#pragma once

namespace DataCache
{

/// The types of the data cache's values. The numbers are stored in files and cross library boundaries.
enum cValTypDa : int
{
    eNoTypeDa = 0,
    eByteDa = 1,
    eI16Da = 2,
    eI32Da = 3,
    eI64Da = 4,
    eR32Da = 5,
    eR64Da = 6,
    eTimeDa = 7,
    eStringDa = 8,
    eInstDa = 9,
    eBlobDa = 10,
    eU64Da = 11,
    eU32Da = 12,
    eU16Da = 13,
    eI8Da = 14,
};

/// What data-cache code returns, or throws by value.
enum cErrCodeDa : int
{
    eOkDa = 0,
    eNotSupportedDa = 1,
    eUnknownEntityDa = 10,
    eUnknownAttributeDa = 11,
    eInstanceGoneDa = 12,
    eDuplicateDa = 13,
    eIndexDa = 14,
    eBadValueDa = 20,
    eNoDataDa = 21,
    eTypeMismatchDa = 23,
    eNoValueDa = 26,
    eBadFilterDa = 30,
    eFileAccessDa = 40,
    eFileSyntaxDa = 41,
    eReadOnlyDa = 52,
    eBusyDa = 65,
    eNoMemoryDa = 81,
};

} // namespace DataCache
