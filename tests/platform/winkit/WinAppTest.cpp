#include "WindowIds.h"

#include "base/ScopeExit.h"
#include "main/Text.h"

#include <winkit/Resources.h>
#include <winkit/WinApp.h>

namespace
{

TEST(WinApp, KeepsTheProfileUnderItsKeyAndTheModulesName)
{
    const ScopeExit cleanUp([] { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\ProfileTest"); });
    const String longText(3000, L'\u00E4');
    {
        CWinApp app;
        app.SetRegistryKey(L"ProfileTest\\Kit");
        EXPECT_EQ(GetApp().GetProfileInt(L"Place", L"X", -1), -1);
        EXPECT_TRUE(GetApp().WriteProfileInt(L"Place", L"X", -4711));
        EXPECT_TRUE(GetApp().WriteProfileString(L"Place", L"Folder", longText));
        EXPECT_TRUE(GetApp().WriteProfileString(L"Place", L"Empty", L""));

        EXPECT_EQ(app.GetProfileInt(L"Place", L"X", -1), -4711);
        EXPECT_EQ(app.GetProfileString(L"Place", L"Folder"), longText);
        EXPECT_EQ(app.GetProfileString(L"Place", L"Empty", L"fallback"), L"");
        EXPECT_EQ(app.GetProfileString(L"Place", L"X", L"fallback"), L"fallback");
        EXPECT_EQ(app.GetProfileInt(L"Place", L"Empty", 7), 7);
    }
    EXPECT_EQ(GetApp().GetProfileInt(L"Place", L"X", -1), -1);
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\ProfileTest\\Kit\\platform_tests\\Place", L"X",
                           RRF_RT_REG_DWORD, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
}

TEST(WinApp, FillsTextsWithoutTrustingThem)
{
    EXPECT_EQ(Exact(FormatText(IDS_SAMPLE_PATTERN, L"%s", -3, String(L"all"))), L"%s has -3% of all");
    EXPECT_EQ(Exact(FormatText(IDS_SAMPLE_PATTERN, L"One")), L"One has %d% of %s");
    EXPECT_TRUE(LoadText(IDS_SAMPLE_PATTERN + 1).empty());
}

} // namespace
