#pragma once

#include "RuntimeObject.h"
#include "channels/ChannelModel.h"

#include <datacache/Structure.h>
#include <runtime/Elements.h>
#include <runtime/Store.h>

#include <unordered_map>
#include <vector>

namespace orvcore
{

/// A store over one data cache. Every object that stands for something in it holds a reference to it, and it holds none
/// to them.
class Store final : public RuntimeObject<IRuntimeStore, IRuntimeStoreSource, IStoreIdentity, ISimplifiedStoreImpl>,
                    private IStoreCacheProvider
{
public:
    /// When this throws, `reason` says why, for a person to read.
    static ComPtr<Store> Open(const String& path, String* reason = nullptr);
    static ComPtr<Store> FindByDataSource(long dataSource);
    /// The store that a persistent key means; its file is opened when no store is open on it.
    static ComPtr<Store> FindByLocation(const String& location);

    explicit Store(ComPtr<ToStructureDa> structure);
    ~Store() override;

    ToStructureDa& Structure() const noexcept { return *m_structure; }
    ChannelModel& Channels() noexcept { return m_channels; }
    long NumberInstance(ToInstDa& instance);
    /// The store's part of a persistent key. Of several stores on one file, keys lead back to the last to give one.
    String PublishLocation();

    // IRuntimeStore
    String GetName() override;
    ComPtr<IStoreIdentity> GetIdentity() override { return this; }
    long GetOpeningNumber() override { return m_openingNumber; }
    long GetDataSource() override { return m_dataSource; }
    ComPtr<IDataCacheInstance> FindInstance(long id) override;
    String GetType() override;
    void Refresh() override;
    ComPtr<IObjectModel> GetModel() override;

    // IRuntimeStoreSource
    IStoreCacheProvider* GetCacheProvider() override { return this; }
    ComPtr<IUnknown> GetRepresentingObject(ToInstDa* instance) override;
    bool GetQueryCaseSensitivity() override { return m_structure->GetCaseSensitivity(); }

    // IStoreIdentity
    String GetPath() override { return m_structure->GetFileName(); }
    String GetFileName() override;

    // ISimplifiedStoreImpl
    HRESULT GetPluginName(String& name) noexcept override;
    HRESULT GetChildren(IORVElementsImpl** children) noexcept override;

private:
    // IStoreCacheProvider
    ToStructureDa* GetDataCache() override { return m_structure.get(); }
    ToStructureDa* LoadConfiguration(const String& path) override;
    void ReleaseConfiguration(ToStructureDa* configuration) override;
    int PrepareInstance(ToInstDa* instance) override;
    String GetInstanceText(ToInstDa* instance, bool describeUnnamed) override;
    String GetVersion() override;

    String GetLocation() const;
    String GetProperty(const wchar_t* name, const String& fallback) const;

    ComPtr<ToStructureDa> m_structure;
    ChannelModel m_channels;
    long m_dataSource;
    long m_openingNumber = 1;
    /// The instances that have been asked for their id, which is their place here, counted from 1.
    std::vector<ToInstDa*> m_numbered;
    std::unordered_map<ToInstDa*, long> m_numbers;
};

} // namespace orvcore
