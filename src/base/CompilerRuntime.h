#pragma once

#include "base/Win32.h"

/// Keeps the compiler's runtime libraries loaded until the process ends. They do not free what they take when they
/// start, some 75 KB and several handles, which a host would lose each time that it loads and unloads one of ours.
inline void PinCompilerRuntime() noexcept
{
    // It holds on to the other two.
    HMODULE library = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, L"libstdc++-6.dll", &library);
}
