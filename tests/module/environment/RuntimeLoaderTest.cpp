#include "base/hv/orv/Exception.h"
#include "base/hv/orv/InstallPaths.h"
#include "main/Paths.h"
#include "main/Text.h"
#include "module/environment/Runtime.h"
#include "support/ScratchRegistry.h"

#include <runtime/Container.h>
#include <runtime/Environment.h>
#include <runtime/Instance.h>
#include <runtime/Store.h>

namespace
{

using namespace hv::orv;

template <class Request>
int CodeOf(Request request)
{
    try
    {
        request();
        return 0;
    }
    catch (const Exception& exception)
    {
        return exception.GetCode();
    }
}

class RuntimeLoader : public testing::Test
{
protected:
    RuntimeLoader() { SetEnvironmentVariableW(L"FAKE_CALLS", nullptr); }

    static void Install(const wchar_t* folder)
    {
        SetRegistryText(HKEY_LOCAL_MACHINE, kInstallKey, kBinDirValue, BinPath(folder));
    }
    static bool IsLoaded() { return GetModuleHandleW(GetRuntimeLibraryPath().c_str()); }

    static std::wstring Calls()
    {
        wchar_t calls[256] = L"";
        GetEnvironmentVariableW(L"FAKE_CALLS", calls, std::size(calls));
        return calls;
    }

    ScratchRegistry m_machine{HKEY_LOCAL_MACHINE};
};

TEST_F(RuntimeLoader, OnlyTheFirstInitAndTheLastCleanupReachTheRuntime)
{
    Install(L"test_complete");
    EXPECT_EQ(porvInit(), 42);
    EXPECT_EQ(porvInit(), 1);
    EXPECT_EQ(porvInit(), 2);
    porvCleanup();
    porvCleanup();
    EXPECT_EQ(Calls(), L"Init ");
    EXPECT_EQ(CodeOf([] { GetEnvironment(100, {}, 11); }), -111);
    EXPECT_EQ(CodeOf(CreateContainer), -77);
    EXPECT_EQ(CodeOf(CreateInstList), -78);

    porvCleanup();
    EXPECT_EQ(Calls(), L"Init Cleanup ");
    EXPECT_FALSE(IsLoaded());
    EXPECT_EQ(CodeOf(CreateContainer), eStatusNotInitialized);
}

TEST_F(RuntimeLoader, ASurplusCleanupOrReleaseChangesNothing)
{
    Install(L"test_complete");
    porvCleanup();
    ReleaseRuntime();
    EXPECT_EQ(porvInit(), 42);
    porvCleanup();
    EXPECT_EQ(Calls(), L"Init Cleanup ");
    EXPECT_FALSE(IsLoaded());
}

TEST_F(RuntimeLoader, AFailedLoadCountsAndIsRetriedOnlyFromZero)
{
    Install(L"nowhere");
    EXPECT_EQ(porvInit(), 0);
    Install(L"test_complete");
    EXPECT_EQ(porvInit(), 1);
    EXPECT_EQ(CodeOf(CreateInstList), eStatusNotInitialized);
    porvCleanup();
    porvCleanup();

    EXPECT_EQ(porvInit(), 42);
    porvCleanup();
}

TEST_F(RuntimeLoader, AnIncompleteRuntimeIsCleanedUpButNeverStarted)
{
    Install(L"test_incomplete");
    EXPECT_EQ(porvInit(), 0);
    EXPECT_EQ(CodeOf(CreateContainer), -77);
    EXPECT_EQ(CodeOf(CreateInstList), eStatusNotInitialized);
    porvCleanup();
    EXPECT_EQ(Calls(), L"Cleanup ");
}

TEST_F(RuntimeLoader, TheUncountedPairNestsInTheCountedOne)
{
    Install(L"test_complete");
    porvInit();
    EXPECT_TRUE(LoadAndInitRuntime());
    ReleaseRuntime();
    EXPECT_EQ(Calls(), L"Init Init Cleanup ");
    EXPECT_TRUE(IsLoaded());
    porvCleanup();
    EXPECT_FALSE(IsLoaded());
}

TEST_F(RuntimeLoader, BothReadersEndAFolderWithOneBackslash)
{
    EXPECT_EQ(GetRuntimeLibraryPath(), L"orvcore.dll");

    const String longPath(1000, L'x');
    const struct
    {
        String stored;
        DWORD type;
        String forTheLoader, forOthers;
    } cases[] = {
        {L"C:\\Prög", REG_SZ, L"C:\\Prög\\", L"C:\\Prög\\"},
        {L"C:\\Prog\\", REG_SZ, L"C:\\Prog\\", L"C:\\Prog\\"},
        {L"", REG_SZ, L"", L""},
        {L"%windir%", REG_EXPAND_SZ, L"%windir%\\", L"%windir%\\"},
        {L"C", REG_DWORD, L"C\\", L""},
        {longPath, REG_SZ, L"", longPath + L"\\"},
    };
    for (const auto& [stored, type, forTheLoader, forOthers] : cases)
    {
        SetRegistryText(HKEY_LOCAL_MACHINE, kInstallKey, kBinDirValue, stored, type);
        bool found = forOthers.empty();
        EXPECT_EQ(GetRuntimeLibraryPath(), forTheLoader + L"orvcore.dll");
        EXPECT_EQ(ReadInstallPathValue(kInstallKey, kBinDirValue, &found), forOthers);
        EXPECT_EQ(found, !forOthers.empty());
    }
}

TEST(InstalledRuntime, AnObjectOutlivesTheLastCleanup)
{
    ASSERT_NE(porvInit(), 0);
    const ComPtr<IRuntimeEnvironment> environment = GetEnvironment(eEnvironmentStandard);
    porvCleanup();
    EXPECT_FALSE(environment->FindStore(0).get());
}

} // namespace
