#include "module/environment/Runtime.h"

#include "base/Guard.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/orv/InstallPaths.h"
#include "module/environment/OleSession.h"

#include <runtime/Container.h>
#include <runtime/Environment.h>
#include <runtime/Instance.h>

namespace hv::orv
{

namespace
{

/// The loaded library; any entry may be missing. The handle has no owner, because unloading this module must not free
/// a runtime that the host has started and not cleaned up.
struct Runtime
{
    HMODULE library = nullptr;
    InitEntry init = nullptr;
    CleanupEntry cleanup = nullptr;
    GetEnvironmentEntry getEnvironment = nullptr;
    CreateContainerEntry createContainer = nullptr;
    CreateInstListEntry createInstList = nullptr;

    bool IsComplete() const noexcept { return init && cleanup && getEnvironment && createContainer && createInstList; }
};

Runtime g_runtime;
/// There was no memory to look for the library, which says nothing about it: its first user tries again.
bool g_isOpeningPostponed = false;
/// The loads not yet released, by `porvInit` and by others.
int g_loadCount = 0;
/// The calls of `porvInit` not yet matched by `porvCleanup`.
int g_initCount = 0;

template <class Entry>
Entry FindEntry(HMODULE library, const char* name) noexcept
{
    return reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

Runtime OpenRuntime()
{
    // The flag has the runtime's own dependencies found in its folder.
    const HMODULE library = LoadLibraryExW(GetRuntimeLibraryPath().c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!library)
        return {};
    return {
        library,
        FindEntry<InitEntry>(library, "Init"),
        FindEntry<CleanupEntry>(library, "Cleanup"),
        FindEntry<GetEnvironmentEntry>(library, "orvGetEnvironment"),
        FindEntry<CreateContainerEntry>(library, "orvCreateContainer"),
        FindEntry<CreateInstListEntry>(library, "orvCreateInstList"),
    };
}

int InitRuntime() noexcept
{
    return GuardOr(0, g_runtime.init);
}

void OpenIfPostponed()
{
    if (!g_isOpeningPostponed)
        return;
    g_runtime = OpenRuntime();
    g_isOpeningPostponed = false;
    if (g_runtime.IsComplete())
        InitRuntime();
}

template <class Entry, class... Arguments>
auto CallEntry(Entry Runtime::*name, Arguments... arguments)
{
    OpenIfPostponed();
    const Entry entry = g_runtime.*name;
    if (!entry)
        throw Exception(L"orv not correctly initialized", eStatusNotInitialized);
    int error = 0;
    auto* const object = entry(arguments..., &error);
    if (error != 0)
        throw Exception({}, error);
    return Adopt(object);
}

} // namespace

bool LoadRuntime() noexcept
{
    if (g_loadCount++ == 0)
        g_isOpeningPostponed = GuardHResult([] { g_runtime = OpenRuntime(); }) == E_OUTOFMEMORY;
    return g_runtime.IsComplete();
}

bool LoadAndInitRuntime() noexcept
{
    const bool isLoaded = LoadRuntime();
    if (isLoaded)
        InitRuntime();
    return isLoaded;
}

void ReleaseRuntime() noexcept
{
    if (g_loadCount == 0)
        return;
    if (g_runtime.cleanup)
        GuardHResult(g_runtime.cleanup);
    if (--g_loadCount > 0)
        return;
    g_isOpeningPostponed = false;
    if (const HMODULE library = std::exchange(g_runtime, {}).library)
        FreeLibrary(library);
}

ComPtr<IRuntimeEnvironment> GetEnvironment(int kind, const String& name, std::uint32_t version)
{
    return CallEntry(&Runtime::getEnvironment, kind, &name, version);
}

ComPtr<IRuntimeContainer> CreateContainer()
{
    return CallEntry(&Runtime::createContainer);
}

ComPtr<IInstanceList> CreateInstList()
{
    return CallEntry(&Runtime::createInstList);
}

String GetRuntimeLibraryPath()
{
    return ReadInstallPath(kInstallKey, kBinDirValue) + L"orvcore.dll";
}

} // namespace hv::orv

int porvInit() noexcept
{
    using namespace hv::orv;
    StartOleSession();
    if (const int outstanding = g_initCount++; outstanding > 0)
        return outstanding;
    return LoadRuntime() ? InitRuntime() : 0;
}

void porvCleanup() noexcept
{
    using namespace hv::orv;
    if (g_initCount > 0 && --g_initCount == 0)
        ReleaseRuntime();
}
