// Controls come and go, and leave nothing behind.

#include "Roads.h"
#include "fixtures/Census.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kRounds = 200;

void ExpectLevel(const Road& road)
{
    const Stage stage;
    const auto round = [&] {
        stage.Reset();
        EXPECT_EQ(road.travel(stage, *stage.Embed(road.progId)), road.outcome);
        PumpMessages();
    };
    EXPECT_EQ(GrowthOver(kRounds, round), "");
    EXPECT_TRUE(CanUnloadServers());
}

// A suite for each, so that they run side by side.

TEST(BrowserLevels, StayLevel)
{
    ExpectLevel(kBrowserRoad);
}

TEST(PropertyListLevels, StayLevel)
{
    ExpectLevel(kPropertyListRoad);
}

TEST(ImportletManagerLevels, StayLevel)
{
    ExpectLevel(kImportletRoad);
}

TEST(DataStoreBrowserLevels, StayLevel)
{
    ExpectLevel(kDataStoreRoad);
}

} // namespace
