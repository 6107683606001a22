#pragma once

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"

#include <runtime/Store.h>

/// The kinds of source: whether instances are known by their ids or by their names.
inline constexpr wchar_t kSourceKindAsam[] = L"ASAM";
inline constexpr wchar_t kSourceKindFiles[] = L"FILES";

/// An open store, as the gateway sees it. Codes are `BrowserStatus` values.
class ToSource
{
public:
    virtual ComPtr<IRuntimeStoreSource> GetStoreInterface() const = 0;
    virtual int PrepareInstance(ToInstDa* instance) = 0;
    virtual String GetInstanceText(ToInstDa* instance) const = 0;
    /// What this hands out goes back to `ReleaseConfiguration` of the same source.
    virtual int LoadConfiguration(ToStructureDa** configuration, const String& path) = 0;
    virtual int ReleaseConfiguration(ToStructureDa* configuration) = 0;
    /// Belongs to the store.
    virtual ToStructureDa* GetDataCache() const = 0;
    virtual String GetKind() const = 0;
    /// False when the store can be trusted to apply the entity filters itself.
    virtual bool NeedsClientFiltering() const = 0;
    virtual String GetStoreName() const = 0;
    virtual ~ToSource() = default;
};

/// The source over a store object of the runtime. Any other object, or none, gives a source without a data cache.
class ToSourceLyt final : public ToSource
{
public:
    explicit ToSourceLyt(IUnknown* store) noexcept;

    ComPtr<IRuntimeStoreSource> GetStoreInterface() const override { return m_storeSource; }
    int PrepareInstance(ToInstDa* instance) override;
    String GetInstanceText(ToInstDa* instance) const override;
    int LoadConfiguration(ToStructureDa** configuration, const String& path) override;
    int ReleaseConfiguration(ToStructureDa* configuration) override;
    ToStructureDa* GetDataCache() const override;
    String GetKind() const override;
    bool NeedsClientFiltering() const override;
    String GetStoreName() const override;

private:
    IStoreCacheProvider* Provider() const;

    ComPtr<IRuntimeStoreSource> m_storeSource;
    ComPtr<IUnknown> m_store;
};

/// Loads browse configurations while no store is open.
class ToSourceDataCache
{
public:
    /// `configuration` receives a structure even when loading fails.
    static int LoadConfiguration(ComPtr<ToStructureDa>& configuration, const String& path);
    /// `eBrowserOk` when the file declares the schema of a browse configuration.
    static int CheckSchema(const String& path);
};
