#pragma once

#include "RuntimeObject.h"

#include <runtime/Environment.h>

namespace orvcore
{

/// Holds nothing: all environments of a process see the same stores and the same configuration.
class Environment final : public RuntimeObject<IRuntimeEnvironment>
{
public:
    ComPtr<IRuntimeStore> OpenStore(const String& path) override;
    ComPtr<IRuntimeStore> CreateStore(ToStructureDa* structure) override;
    ComPtr<IRuntimeContainer> CreateContainer(const String& key) override;
    ComPtr<IConfiguration> GetConfiguration(const String& name, int flags) override;
    ComPtr<IRuntimeStore> FindStore(long dataSource) override;
};

} // namespace orvcore
