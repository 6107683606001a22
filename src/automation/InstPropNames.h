#pragma once

#include <runtime/Instance.h>

#include <vector>

/// An instance, and the names of its attributes that are listed as properties: its entity's, then its own.
class CInstPropNames
{
public:
    /// What the runtime cannot read is left out.
    explicit CInstPropNames(ComPtr<IDataCacheInstance> instance);

    IDataCacheInstance& GetInstance() const noexcept { return *m_instance; }
    const std::vector<String>& GetNames() const noexcept { return m_names; }

private:
    void CollectNames();

    ComPtr<IDataCacheInstance> m_instance;
    std::vector<String> m_names;
};
