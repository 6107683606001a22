#pragma once

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"

class ToStructureDa;
struct IConfiguration;
struct IRuntimeContainer;
struct IRuntimeStore;

/// The way to stores and configurations. Failures are thrown as `hv::orv::Exception`.
struct IRuntimeEnvironment : IUnknown
{
    /// A new store over a store file; a file that cannot be loaded throws `eStatusInvalidStore`.
    virtual ComPtr<IRuntimeStore> OpenStore(const String& path) = 0;
    /// A new store that holds a reference to `structure`, whose properties "name", "type" and "version" describe it.
    virtual ComPtr<IRuntimeStore> CreateStore(ToStructureDa* structure) = 0;
    /// The instances that the persistent key of an instance or of a list names.
    virtual ComPtr<IRuntimeContainer> CreateContainer(const String& key) = 0;
    /// `name` is `kDataStoreConfiguration`, and no flag is defined.
    virtual ComPtr<IConfiguration> GetConfiguration(const String& name, int flags = 0) = 0;
    /// The open store whose `GetDataSource` gives this number, or null.
    virtual ComPtr<IRuntimeStore> FindStore(long dataSource) = 0;
};
__CRT_UUID_DECL(IRuntimeEnvironment, 0x7620f77a, 0xbc3f, 0x4b60, 0xaa, 0x72, 0xad, 0xe6, 0xf5, 0x81, 0xef, 0x7b)
