#pragma once

// The three functions that torvApi.dll exports, for `GetProcAddress`. Release its objects before freeing the library.

#include "base/Win32.h"

/// Answered by a search environment.
struct ITorvConfigurationNotify : IUnknown
{
    /// Brings the file extensions that are indexed, the attribute "indexedextensions" of the store type "IndexService",
    /// in line with the data-store configuration. Failures are thrown as `hv::orv::Exception`.
    virtual void OnConfigurationChanged() = 0;
};
__CRT_UUID_DECL(ITorvConfigurationNotify, 0x579073ac, 0x67db, 0x4e46, 0xa6, 0x6e, 0xe9, 0x67, 0x7b, 0xe5, 0xc5, 0xd4)

namespace torv
{

/// "Init": answers 1.
using InitEntry = int(__cdecl*)();
/// "Cleanup"
using CleanupEntry = void(__cdecl*)();
/// "torvCreateEnvironment": a search environment, with one reference, over an environment of the runtime. On failure,
/// also outside `Init` and `Cleanup`, the result is null and `*error` receives a negative `hv::orv::Status`.
using CreateEnvironmentEntry = IUnknown*(__cdecl*)(IUnknown* runtimeEnvironment, int* error);

} // namespace torv
