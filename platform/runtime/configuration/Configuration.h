#pragma once

#include <runtime/Configuration.h>

namespace orvcore
{

/// The data-store configuration, which the storage library keeps.
ComPtr<IConfiguration> OpenConfiguration();

} // namespace orvcore
