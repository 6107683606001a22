/*
 * Points the search product's folder in the registry at a temporary one and notifies the product
 * twice: first with no library there, then with one that lacks an entry.
 */
#include "stores/config/SearchProduct.h"

#include "base/ScopeExit.h"
#include "base/hv/orv/InstallPaths.h"
#include "main/Paths.h"
#include "main/TempFolder.h"
#include "module/environment/Runtime.h"
#include "support/ScratchRegistry.h"

#include <gtest/gtest.h>

namespace
{

TEST(SearchProduct, ALibraryThatIsMissingOrLacksAnEntryDoesNoHarm)
{
    porvInit();
    const ScopeExit cleanUp(&porvCleanup);
    const TempFolder folder;
    const ScratchRegistry machine(HKEY_LOCAL_MACHINE);
    SetRegistryText(HKEY_LOCAL_MACHINE, L"Software\\Halvern\\Common\\Seekwell", hv::orv::kBinDirValue, folder.Path());
    NotifySearchProductOfConfigurationChange();

    // The runtime has "Init" and "Cleanup", but makes no search environment.
    const String library = folder.Path(L"torvApi.dll");
    ASSERT_TRUE(CopyFileW(BinPath(L"orvcore.dll").c_str(), library.c_str(), TRUE));
    NotifySearchProductOfConfigurationChange();
    // GetModuleHandleW finds loaded modules only, so this shows that the notification has not left
    // the library loaded.
    EXPECT_FALSE(GetModuleHandleW(library.c_str()));
}

} // namespace
