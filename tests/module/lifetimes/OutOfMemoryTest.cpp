// Memory runs out at one allocation of a road after the other.
//
// The tests take every so many allocations. PORV_ALLOCATIONS="FIRST STEP" chooses others: "1 1" is all of them.

#include "Roads.h"
#include "Shortage.h"
#include "fixtures/Census.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

namespace
{

/// One control on its road. The failure of a call is an outcome like any other.
class Journey
{
public:
    Journey(const Stage& stage, const Road& road) : m_stage(stage), m_road(road) {}

    /// Creates the control unless it is there from an earlier try. Empty when the host or the user was told of a
    /// failure.
    std::optional<std::wstring> Try()
    {
        m_stage.Reset();
        try
        {
            if (!m_host)
                m_host = m_stage.Embed(m_road.progId);
            const std::wstring outcome = m_road.travel(m_stage, *m_host);
            return m_stage.HasShownMessage() ? std::nullopt : std::optional(outcome);
        }
        catch (...)
        {
            return std::nullopt;
        }
    }

    void End()
    {
        m_host.reset();
        PumpMessages();
    }

private:
    const Stage& m_stage;
    const Road& m_road;
    std::unique_ptr<CControlHost> m_host;
};

enum class Occasion
{
    /// One allocation fails. Afterwards the same control works as before.
    Once,
    /// The same, in libraries that have just been loaded and have all their setting up before them.
    OnceAtFirstUse,
    /// From then on every allocation fails, also while the control is closed and released.
    ForGood,
};

class Sweep
{
public:
    Sweep(const Road& road, Occasion occasion) : m_road(road), m_occasion(occasion) {}

    void ExpectSound(long step)
    {
        long number = 1;
        if (const char* chosen = std::getenv("PORV_ALLOCATIONS"))
            std::sscanf(chosen, "%ld %ld", &number, &step);

        // The first census starts the counting of the task allocator's blocks.
        Census::Take();
        Settle();
        m_newExport = ReadExport();
        const Census before = Census::Take();
        int attempts = 0;
        for (; Attempt(number); number += step, ++attempts)
            ASSERT_TRUE(CanUnloadServers()) << Shortage::Describe();
        EXPECT_GT(attempts, 0);

        Settle();
        EXPECT_EQ(DescribeGrowth(before, Census::Take(), m_occasion == Occasion::OnceAtFirstUse ? attempts : 0), "");
    }

private:
    /// False when the road has fewer allocations than `number`.
    bool Attempt(long number)
    {
        if (m_occasion == Occasion::OnceAtFirstUse)
            UnloadUnusedServers();

        Journey journey(m_stage, m_road);
        m_shortage.Begin(number, m_occasion == Occasion::ForGood ? Shortage::Kind::Lasting : Shortage::Kind::Passing);
        ExpectErrorOrSuccess(journey.Try());
        if (m_occasion != Occasion::ForGood)
        {
            m_shortage.End();
            EXPECT_EQ(journey.Try().value_or(L"an error"), m_road.outcome) << "No recovery. " << Shortage::Describe();
        }
        journey.End();
        m_shortage.End();
        return m_shortage.HasStruck();
    }

    void ExpectErrorOrSuccess(const std::optional<std::wstring>& outcome) const
    {
        if (outcome && *outcome != m_road.outcomeOfFailedCopy)
        {
            EXPECT_EQ(*outcome, m_road.outcome) << "Nobody was told. " << Shortage::Describe();
        }
        const std::string exported = ReadExport();
        EXPECT_TRUE(exported == kOldExport || exported == m_newExport || m_newExport.empty())
            << "The export is damaged. " << Shortage::Describe();
    }

    std::string ReadExport() const { return WithoutDigits(ReadBytes(m_stage.ExportFile())); }

    /// Brings the process into the state in which it is counted: the module is loaded, and has seen an exception, for
    /// which the 32-bit unwinder builds its tables.
    void Settle()
    {
        for (const long number : {LONG_MAX, 1L, LONG_MAX})
            Attempt(number);
    }

    const Road& m_road;
    Occasion m_occasion;
    Stage m_stage;
    Shortage m_shortage;
    /// What a road without failures leaves in the export file.
    std::string m_newExport;
};

TEST(BrowserShortage, Once)
{
    Sweep(kBrowserRoad, Occasion::Once).ExpectSound(61);
}

TEST(BrowserShortage, OnceAtFirstUse)
{
    Sweep(kBrowserRoad, Occasion::OnceAtFirstUse).ExpectSound(151);
}

TEST(BrowserShortage, ForGood)
{
    Sweep(kBrowserRoad, Occasion::ForGood).ExpectSound(61);
}

TEST(PropertyListShortage, Once)
{
    Sweep(kPropertyListRoad, Occasion::Once).ExpectSound(23);
}

TEST(PropertyListShortage, OnceAtFirstUse)
{
    Sweep(kPropertyListRoad, Occasion::OnceAtFirstUse).ExpectSound(61);
}

TEST(PropertyListShortage, ForGood)
{
    Sweep(kPropertyListRoad, Occasion::ForGood).ExpectSound(23);
}

TEST(ImportletShortage, Once)
{
    Sweep(kImportletRoad, Occasion::Once).ExpectSound(101);
}

TEST(ImportletShortage, OnceAtFirstUse)
{
    Sweep(kImportletRoad, Occasion::OnceAtFirstUse).ExpectSound(211);
}

TEST(ImportletShortage, ForGood)
{
    Sweep(kImportletRoad, Occasion::ForGood).ExpectSound(101);
}

TEST(DataStoreShortage, Once)
{
    Sweep(kDataStoreRoad, Occasion::Once).ExpectSound(53);
}

TEST(DataStoreShortage, OnceAtFirstUse)
{
    Sweep(kDataStoreRoad, Occasion::OnceAtFirstUse).ExpectSound(101);
}

TEST(DataStoreShortage, ForGood)
{
    Sweep(kDataStoreRoad, Occasion::ForGood).ExpectSound(53);
}

} // namespace
