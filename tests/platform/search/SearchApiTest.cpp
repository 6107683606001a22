/*
 * Loads torvApi.dll, finds its entry points by name and calls them in the order they need:
 * creating an environment fails until Init has run. A notification then gathers the filter
 * extensions of the other store types into the entry of IndexService.
 */
#include "base/hv/orv/Status.h"
#include "base/hv/qar/osdep/SharedLibrary.h"
#include "main/Paths.h"
#include "main/Text.h"
#include "support/PrivateConfiguration.h"
#include "support/Stores.h"

#include <search/SearchApi.h>

TEST(SearchApi, ANotificationUpdatesTheIndexedExtensions)
{
    const PrivateConfiguration configuration(L"[store_type]\nname = IndexService\n[store_type]\nname = A\n"
                                             L"[file_filter]\nextension = txt\n[file_filter]\nextension = dat\n"
                                             L"[store_type]\nname = B\n[file_filter]\nextension = TXT");
    const hv::qar::osdep::SharedLibrary library(BinPath(L"torvApi.dll"));
    const auto create = reinterpret_cast<torv::CreateEnvironmentEntry>(library.GetSymbol("torvCreateEnvironment"));

    int error = 0;
    EXPECT_FALSE(create(TestEnvironment().get(), &error));
    EXPECT_EQ(error, hv::orv::eStatusNotInitialized);

    error = 0;
    reinterpret_cast<torv::InitEntry>(library.GetSymbol("Init"))();
    Query<ITorvConfigurationNotify>(Adopt(create(TestEnvironment().get(), &error)))->OnConfigurationChanged();
    // The adopted environment is released at the end of the statement above, before Cleanup runs.
    reinterpret_cast<torv::CleanupEntry>(library.GetSymbol("Cleanup"))();

    // txt and TXT count as one extension, and dat comes first although it was configured second.
    EXPECT_EQ(Exact(configuration.Root()->FindNode(L"/#store_type")->GetText(L"indexedextensions")), L"dat;txt");
}
