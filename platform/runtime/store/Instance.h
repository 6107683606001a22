#pragma once

#include "store/DataNode.h"
#include "store/Store.h"

#include <runtime/Instance.h>

namespace orvcore
{

/// An attribute of some instance; `owner` is null when the path to it leads nowhere.
struct AttributePlace
{
    ToInstDa* owner;
    String name;
};

/// Where "unit.name" is found from `instance`.
AttributePlace LocateAttribute(ToInstDa& instance, const String& path);

class Instance final : public DataNode<IDataCacheInstance>
{
public:
    /// The one object that stands for `data` in `store`.
    static ComPtr<Instance> For(Store& store, ToInstDa& data);
    /// Throws unless `object` is an instance of this runtime.
    static ComPtr<Instance> From(IUnknown* object);

    Instance(Store& store, ToInstDa& data);
    ~Instance() override;

    Store& Owner() const noexcept { return *m_store; }
    /// Throws when the instance is gone.
    ToInstDa& Data() const;

    ComPtr<IRuntimeStore> GetStore() override { return m_store; }
    std::vector<String> GetOwnAttributeNames() override;
    ComPtr<IRuntimeAttribute> FindAttribute(const String& name) override;
    void Refresh() override { m_store->Refresh(); }
    long GetId() override { return m_store->NumberInstance(m_data); }

    ComPtr<IConfigurationBytes> GetBytes(const String& attribute) override;
    String GetPersistentKey() override;
    bool GetBool(const String& attribute) override;
    String GetText(const String& attribute) override;
    ComPtr<IConfigurationList> GetList(const String& path) override;

private:
    ComPtr<Store> m_store;
    ToInstDa& m_data;
};

} // namespace orvcore
