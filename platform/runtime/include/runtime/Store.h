#pragma once

// A store object answers `IRuntimeStore`, `IRuntimeStoreSource` and `ISimplifiedStoreImpl`. Failures are thrown as
// `hv::orv::Exception`.

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"

class ToInstDa;
class ToStructureDa;
struct IDataCacheInstance;
struct IObjectModel;

/// Says where a store comes from. A store has one for its whole life, so its address can stand for the store.
struct IStoreIdentity : IUnknown
{
    /// The full path of the store file; empty for a store in memory.
    virtual String GetPath() = 0;
    /// The last part of that path.
    virtual String GetFileName() = 0;
};
__CRT_UUID_DECL(IStoreIdentity, 0xd93b75c0, 0x9be0, 0x4a96, 0x87, 0xc2, 0x70, 0x3b, 0x4e, 0x67, 0x84, 0x31)

struct IRuntimeStore : IUnknown
{
    virtual String GetName() = 0;
    virtual ComPtr<IStoreIdentity> GetIdentity() = 0;
    /// Tells apart the stores that are open on one file: 1 for the first, 2 for the next.
    virtual long GetOpeningNumber() = 0;
    /// Stands for the store where only a number can be passed; see `IRuntimeEnvironment::FindStore`.
    virtual long GetDataSource() = 0;
    /// The instance whose `GetId` gave this number; null when there is none, or no longer.
    virtual ComPtr<IDataCacheInstance> FindInstance(long id) = 0;
    /// "AOP", "ATF", "MODEL" or the name of another store type.
    virtual String GetType() = 0;
    /// Reads the store file again. When that fails, the store stays as it was.
    virtual void Refresh() = 0;
    virtual ComPtr<IObjectModel> GetModel() = 0;
};
__CRT_UUID_DECL(IRuntimeStore, 0x7f7ad0e2, 0x4b1e, 0x4a77, 0xba, 0x23, 0x7f, 0x82, 0x02, 0x51, 0x35, 0x4f)

/// The data cache behind a store. It is not counted: it lives as long as the store.
struct IStoreCacheProvider
{
    /// Belongs to the store.
    virtual ToStructureDa* GetDataCache() = 0;
    /// A browse configuration, to be handed back to `ReleaseConfiguration`; null when the file
    /// cannot be loaded or has another schema.
    virtual ToStructureDa* LoadConfiguration(const String& path) = 0;
    virtual void ReleaseConfiguration(ToStructureDa* configuration) = 0;
    /// 0 when the instance's values are ready to be read.
    virtual int PrepareInstance(ToInstDa* instance) = 0;
    /// The instance's name; without one, its entity and number when `describeUnnamed` is set, else the empty text.
    virtual String GetInstanceText(ToInstDa* instance, bool describeUnnamed) = 0;
    virtual String GetType() = 0;
    virtual String GetVersion() = 0;

protected:
    ~IStoreCacheProvider() = default;
};

struct IRuntimeStoreSource : IUnknown
{
    virtual IStoreCacheProvider* GetCacheProvider() = 0;
    /// The `IDataCacheInstance` that stands for an instance of this store's data cache; null for a null instance. While
    /// it is held, asking again gives the same object.
    virtual ComPtr<IUnknown> GetRepresentingObject(ToInstDa* instance) = 0;
    /// Queries compare with case where the data cache does.
    virtual bool GetQueryCaseSensitivity() = 0;
};
__CRT_UUID_DECL(IRuntimeStoreSource, 0x04eb3cf7, 0x9b14, 0x433c, 0x9b, 0x09, 0x5a, 0x74, 0x85, 0xbe, 0xde, 0x7b)
