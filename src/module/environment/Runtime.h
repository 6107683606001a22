#pragma once

// The loader of the ORV runtime, orvcore.dll, for the host's user-interface thread. Its counted pair, `porvInit` and
// `porvCleanup`, is declared with the other exports.
//
// Whoever holds a runtime object needs nothing from here: the library keeps itself loaded until its last object is
// released, also after the last `porvCleanup`.

#include "base/com/ComPtr.h"
#include "base/hv/orv/Api.h"

#include <runtime/EntryPoints.h>

namespace hv::orv
{

/// True when the library has all its entry points. Whatever the answer, `ReleaseRuntime` must follow.
bool LoadRuntime() noexcept;
/// `LoadRuntime`, and when that succeeds the runtime's own start-up.
bool LoadAndInitRuntime() noexcept;
/// Runs the runtime's own shut-down; the last release frees the library.
void ReleaseRuntime() noexcept;

// These throw `hv::orv::Exception`: `eStatusNotInitialized` while the runtime is not loaded, or the runtime's code.
ComPtr<IRuntimeEnvironment> GetEnvironment(int kind, const String& name = {}, std::uint32_t version = kRuntimeVersion);
ComPtr<IRuntimeContainer> CreateContainer();
ComPtr<IInstanceList> CreateInstList();

/// The bare file name, for the system to search, when the product's folder is not known.
String GetRuntimeLibraryPath();

} // namespace hv::orv
