#pragma once

// The five functions that orvcore.dll exports, for `GetProcAddress`. Each object comes with one reference; on failure
// the result is null and `*error` receives a negative `hv::orv::Status`.
//
// The library keeps itself loaded while any of its objects is alive, so an object may outlive the `Cleanup` and the
// `FreeLibrary` of whoever loaded it. The runtime and its objects belong to one thread.

#include "base/hv/qar/StringBase.h"

#include <cstdint>

struct IInstanceList;
struct IRuntimeContainer;
struct IRuntimeEnvironment;

namespace hv::orv
{

enum EnvironmentKind : int
{
    eEnvironmentStandard = 97,
    /// For those who only read the configuration.
    eEnvironmentExport = 98,
};

/// 1.4.0, build 2932, as a packed version. A request for a later version is refused.
constexpr std::uint32_t kRuntimeVersion = 0x500B74;

/// "Init": answers 1.
using InitEntry = int(__cdecl*)();
/// "Cleanup"
using CleanupEntry = void(__cdecl*)();
/// "orvGetEnvironment": `name` must be empty, the name of the only environment.
using GetEnvironmentEntry = IRuntimeEnvironment*(__cdecl*)(int kind, const String* name, std::uint32_t version,
                                                           int* error);
/// "orvCreateContainer"
using CreateContainerEntry = IRuntimeContainer*(__cdecl*)(int* error);
/// "orvCreateInstList"
using CreateInstListEntry = IInstanceList*(__cdecl*)(int* error);

} // namespace hv::orv
