#pragma once

#include <runtime/Instance.h>

#include <span>

/// Instances in order, from any stores. It answers `IConfigurationNode`, whose persistent key names them all.
/// Failures are thrown as `hv::orv::Exception`.
struct IRuntimeContainer : IUnknown
{
    virtual long Count() = 0;
    /// Counted from 0.
    virtual ComPtr<IDataCacheInstance> Item(long index) = 0;
    /// Appends the instances that the persistent keys name, opening store files as needed: all of them, or none.
    virtual void AddKeys(std::span<const String> keys) = 0;
};
__CRT_UUID_DECL(IRuntimeContainer, 0x57ec2748, 0x2b1c, 0x4cc4, 0x99, 0x94, 0x5d, 0x05, 0x9b, 0x76, 0x12, 0x3f)

struct IInstanceList : IRuntimeContainer
{
    /// Appends an instance object of the runtime; anything else throws `eStatusInvalidArgument`.
    virtual void Add(IUnknown* instance) = 0;
};
__CRT_UUID_DECL(IInstanceList, 0x5257f575, 0x4b9c, 0x4d5c, 0x9c, 0xfe, 0x03, 0xa8, 0x9e, 0x65, 0xfe, 0xdf)
