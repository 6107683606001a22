#pragma once

#include "base/com/ComPtr.h"

#include <runtime/Environment.h>

/// The environment of the registered runtime. Throws `HResultError` when there is none.
ComPtr<IRuntimeEnvironment> OpenEnvironment();
