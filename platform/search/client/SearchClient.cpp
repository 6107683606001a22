#include <search/SearchClient.h>

#include "base/Guard.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/orv/InstallPaths.h"
#include "base/hv/qar/osdep/SharedLibrary.h"

#include <runtime/Environment.h>
#include <search/SearchApi.h>

using namespace hv::orv;

namespace
{

constexpr wchar_t kSearchProductKey[] = L"Software\\Halvern\\Common\\Seekwell";

/// The search product's library, loaded and started for as long as this object lives.
class SearchProductApi
{
public:
    SearchProductApi()
        : m_library(ReadInstallPath(kSearchProductKey, kBinDirValue) + L"torvApi.dll", /*freeOnDestroy*/ true,
                    /*alteredSearchPath*/ true),
          m_cleanup(FindEntry<torv::CleanupEntry>("Cleanup")),
          m_createEnvironment(FindEntry<torv::CreateEnvironmentEntry>("torvCreateEnvironment"))
    {
        const auto init = FindEntry<torv::InitEntry>("Init");
        if (init && m_cleanup && m_createEnvironment)
            GuardOr(0, init);
    }

    SearchProductApi(const SearchProductApi&) = delete;

    ~SearchProductApi()
    {
        if (m_cleanup)
            GuardHResult(m_cleanup);
    }

    ComPtr<IUnknown> CreateSearchProductEnvironment(IRuntimeEnvironment& runtime) const
    {
        if (!m_createEnvironment)
            throw Exception(L"torv not correctly initialized", eStatusSearchNotInitialized);
        int error = 0;
        ComPtr<IUnknown> environment = Adopt(m_createEnvironment(&runtime, &error));
        if (error != 0)
            throw Exception({}, error);
        return environment;
    }

private:
    template <class Entry>
    Entry FindEntry(const char* name) const
    {
        return reinterpret_cast<Entry>(m_library.GetSymbol(name, /*noThrow*/ true));
    }

    hv::qar::osdep::SharedLibrary m_library;
    torv::CleanupEntry m_cleanup;
    torv::CreateEnvironmentEntry m_createEnvironment;
};

void Notify(const SearchProductApi& api, IRuntimeEnvironment& runtime)
{
    const ComPtr<IUnknown> environment = api.CreateSearchProductEnvironment(runtime);
    if (const auto listener = Query<ITorvConfigurationNotify>(environment))
        listener->OnConfigurationChanged();
}

} // namespace

void torv::NotifyOfConfigurationChange(IRuntimeEnvironment& runtime) noexcept
{
    GuardHResult([&] {
        const SearchProductApi api;
        // What the library throws must be caught while its code is still there.
        GuardHResult([&] { Notify(api, runtime); });
    });
}
