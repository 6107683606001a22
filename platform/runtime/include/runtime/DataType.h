#pragma once

namespace hv::orv
{

/// The types of attributes, properties and channels. These are not the data cache's numbers.
enum DataType : long
{
    eNoType = 0,
    eI16 = 2,
    eI32 = 3,
    eI64 = 4,
    eByte = 5,
    eU16 = 6,
    eU32 = 7,
    eR32 = 9,
    eR64 = 10,
    eString = 23,
    eEnumeration = 24,
    eTime = 30,
    eBlob = 40,
    eStream = 41,
    eReference = 101,
    eParentReference = 102,
    eChildReference = 103,
    eInfoReference = 104,
};

} // namespace hv::orv
