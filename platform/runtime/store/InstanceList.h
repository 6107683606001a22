/*
 * Collects instances of the runtime in the order in which they were added, repeats included, and
 * turns them into one persistent key or appends those that given keys name.
 */
#pragma once

#include "store/Instance.h"
#include "store/PersistentKey.h"

#include <runtime/Container.h>

namespace orvcore
{

/// Serves as both container and instance list.
class InstanceList final : public DataNode<IInstanceList>
{
public:
    long Count() override { return static_cast<long>(m_instances.size()); }
    ComPtr<IDataCacheInstance> Item(long index) override { return ItemAt(m_instances, index); }
    void Add(IUnknown* instance) override { m_instances.push_back(Instance::From(instance)); }
    String GetPersistentKey() override { return WriteKey(m_instances); }

    void AddKeys(std::span<const String> keys) override
    {
        // Collected apart, so that a bad key, on which `ReadKey` throws, leaves the list as it
        // was.
        std::vector<ComPtr<Instance>> added;
        for (const String& key : keys)
            ReadKey(key, added);
        m_instances.insert(m_instances.end(), added.begin(), added.end());
    }

private:
    void* FindInterface(REFIID iid) noexcept override
    {
        // `IRuntimeContainer` is answered with the `IInstanceList` pointer, so the latter's method
        // table must begin with the former's.
        return DataNode::FindInterface(iid == __uuidof(IRuntimeContainer) ? __uuidof(IInstanceList) : iid);
    }

    std::vector<ComPtr<Instance>> m_instances;
};

} // namespace orvcore
