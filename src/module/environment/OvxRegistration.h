#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

enum OvxRegistration : int
{
    eOvxRegistered = 0,
    /// Noted in the registry, for the product to register later.
    eOvxDeferred = 1,
    eOvxFailed = 2,
};

/// Hands a registration-information file to the product's tool and waits for it; with `ask`, the tool asks the user.
/// Defers the registration when the tool is missing or fails.
[[nodiscard]] OvxRegistration RegisterOvx(const String& category, const String& file, bool ask);

/// Replaces the file that was noted for the same category.
[[nodiscard]] OvxRegistration DeferRegistration(const String& category, const String& file);

/// The exit code of the process; -1 when it cannot be started, or had to be ended after `timeout` milliseconds.
[[nodiscard]] int RunProcess(const String& commandLine, DWORD timeout);
