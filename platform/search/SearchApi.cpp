#include <search/SearchApi.h>

#include "base/Guard.h"
#include "base/com/RefCounted.h"
#include "base/hv/orv/Exception.h"

#include <runtime/Configuration.h>
#include <runtime/Environment.h>

#include <set>

using namespace hv::orv;

namespace
{

int g_initCount = 0;

class SearchEnvironment final : public ComObject<ITorvConfigurationNotify>
{
public:
    explicit SearchEnvironment(ComPtr<IRuntimeEnvironment> runtime) : m_runtime(std::move(runtime)) {}

    void OnConfigurationChanged() override
    {
        const ComPtr<IConfiguration> configuration = m_runtime->GetConfiguration(kDataStoreConfiguration);
        configuration->Refresh();
        const auto root = Query<IConfigurationNode>(configuration);
        if (const auto index = root->FindNode(L"/#store_type(name='IndexService')"))
        {
            index->SetText(L"indexedextensions", ListExtensions(*root));
            configuration->Commit();
        }
    }

private:
    static String ListExtensions(IConfigurationNode& root)
    {
        std::set<String> extensions;
        const auto filters = root.GetList(L"/#file_filter(extension<>'')");
        while (const auto filter = filters->Next())
            extensions.insert(filter->GetText(L"extension"));

        String text;
        for (const String& extension : extensions)
            text += text.empty() ? extension : L";" + extension;
        return text;
    }

    ComPtr<IRuntimeEnvironment> m_runtime;
};

} // namespace

extern "C" int Init() noexcept
{
    ++g_initCount;
    return 1;
}

extern "C" void Cleanup() noexcept
{
    if (g_initCount > 0)
        --g_initCount;
}

extern "C" IUnknown* torvCreateEnvironment(IUnknown* runtimeEnvironment, int* error) noexcept
{
    return GuardStatus(error, [&]() -> IUnknown* {
        if (g_initCount == 0)
            ThrowException(L"Init has not been called", eStatusNotInitialized);
        auto runtime = Query<IRuntimeEnvironment>(runtimeEnvironment);
        if (!runtime)
            ThrowException(L"not an environment of the runtime", eStatusInvalidArgument);
        return MakeObject<SearchEnvironment>(std::move(runtime)).detach();
    });
}
