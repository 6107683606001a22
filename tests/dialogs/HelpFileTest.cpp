/*
 * Checks where a help file is looked for, and that showing an empty name reports failure.
 */
#include "dialogs/HelpFile.h"
#include "base/hv/orv/InstallPaths.h"
#include "main/Paths.h"
#include "main/Text.h"

namespace
{

TEST(HelpFile, IsLookedForInTheProductsFolderWhenItIsNotWhereItsPathSays)
{
    const String existing = BinPath(L"porvctl.ocx"), product = hv::orv::GetBinDir();
    // Only a name ending in ".hlp", in either case, or a ".chm" followed by "::" moves to the
    // product folder; files that exist stay.
    const std::pair<String, String> cases[] = {
        {L"gone.HLP", product + L"gone.HLP"},
        {L"gone.chm::/page.htm", product + L"gone.chm::/page.htm"},
        {existing + L"::/page.htm", existing + L"::/page.htm"},
        {L"gone.chm", L"gone.chm"},
        {L"folder.hlp/gone", L"folder.hlp/gone"},
    };
    for (const auto& [given, opened] : cases)
        EXPECT_EQ(Exact(LocateHelpFile(given)), Exact(opened));

    EXPECT_FALSE(ShowHelpFile(nullptr, L"", 1));
}

} // namespace
