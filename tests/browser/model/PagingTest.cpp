/*
 * Reads a small cached store page by page through CDataBaseIF and checks that filters, page limits
 * and key lookups neither lose nor repeat an instance. The fixture adds channels, relates them to
 * one measurement and opens the gateway on the store; its helpers then page until a page is no
 * longer full. Positions start at 1, and a page's nextStart is the start of the next request. The
 * last test covers the guard that swaps an entity's filter for the length of a scope.
 */
#include "browser/model/DataBaseIF.h"
#include "browser/model/EntityFilterGuard.h"
#include "main/Text.h"
#include "support/Status.h"
#include "support/Stores.h"
#include "support/TestCache.h"

using namespace DataCache;

namespace
{

/// A measurement "Idle" with the 250 channels "n4" to "n253", after the three channels of the others.
class GatewayPaging : public testing::Test
{
protected:
    enum class List
    {
        Channels,
        Related,
    };

    GatewayPaging()
    {
        AddInstances(m_channel, 250);
        EXPECT_EQ(m_idle.SetValues(L"channels", m_channel.ListInstances().subspan(3)), eOkDa);
        m_gateway.OpenStore(MakeStore(m_cache).get());
    }

    InstancePage Channels(int start, int size) const { return m_gateway.GetInstancesPaged(&m_channel, start, size); }
    InstancePage Related(int start, int size) const
    {
        return m_gateway.GetRelatedInstances(&m_idle, L"channels", start, size);
    }

    /// The names on all pages, read as the view does.
    std::wstring PageThrough(List list, int size) const
    {
        std::vector<ToInstDa*> instances;
        InstancePage page;
        do
        {
            // A default InstancePage supplies the first start; after that each round goes on from
            // the page before.
            page = list == List::Channels ? Channels(page.nextStart, size) : Related(page.nextStart, size);
            // A full page must be eBrowserOk; an empty last page may report eBrowserNoInstances.
            EXPECT_TRUE(page.status == eBrowserOk || !page.full);
            for (const InstanceListEntry& entry : page.entries)
                instances.push_back(entry.instance);
        } while (page.full);
        return NamesOf(instances);
    }

    void ExpectEveryMatchOnce()
    {
        // The range 3 to 5 holds Torque (id 3), n4 and n5, and n?00 adds n100 and n200. The
        // related list lacks Torque because the measurement leaves out the first three channels.
        ToFilterDa filter = MakeFilter(L"name", L"n?00");
        filter.AddFilterElement(eOrDa);
        filter.AddFilterElement(MakeCriterion(L"id", eWithinDa, std::vector{3, 5}));
        ASSERT_EQ(m_channel.SetFilter(filter), eOkDa);
        for (const int size : {1, 2, 7, 100, CDataBaseIF::kAllInstances})
        {
            EXPECT_EQ(PageThrough(List::Channels, size), L"Torque n4 n5 n100 n200") << size;
            EXPECT_EQ(PageThrough(List::Related, size), L"n4 n5 n100 n200") << size;
        }
        // n42 fails the filter and is still found, and the filter keeps its three elements: two
        // criteria and the operator.
        EXPECT_EQ(m_gateway.FindInstancesByValue(L"Channel 42"), m_channel.FindInstance(42));
        EXPECT_EQ(m_channel.GetFilter()->CountFilterElements(), 3);
    }

    // Stands first because the references below are initialised from it.
    ComPtr<ToStructureDa> m_cache = MakeCache(kArchiveBody);
    ToEntityDa& m_channel = *m_cache->GetEntityByName(L"Channel");
    ToInstDa& m_idle = InstanceOf(*m_cache, L"Measurement", 3);
    CDataBaseIF m_gateway;
};

TEST_F(GatewayPaging, APageSaysWhetherAndWhereTheListGoesOn)
{
    const InstancePage first = Channels(1, 100);
    ASSERT_EQ(first.entries.size(), 100u);
    EXPECT_EQ(Exact(first.entries[0].name), L"Speed");
    EXPECT_EQ(Exact(first.entries[0].entityName), L"Channel");
    EXPECT_TRUE(first.full);
    EXPECT_EQ(first.nextStart, 101);

    // 253 - 200 = 53 remain. A page that ends exactly at the last of 250 is still full, and the
    // request at 251 then finds nothing.
    EXPECT_EQ(Channels(201, 100).entries.size(), 53u);
    EXPECT_FALSE(Channels(201, 100).full);
    EXPECT_TRUE(Related(201, 50).full);
    EXPECT_EQ(Related(248, CDataBaseIF::kAllInstances).entries.size(), 3u);
    // Start plus size would overflow an int here.
    EXPECT_EQ(Related(2, INT_MAX).entries.size(), 249u);

    for (const InstancePage& empty : {Related(251, 50), Channels(254, -1), Channels(1, 0), Channels(1, -5),
                                      m_gateway.GetRelatedInstances(&m_idle, L"name", 1, 5)})
    {
        EXPECT_EQ(empty.status, eBrowserNoInstances);
        EXPECT_FALSE(empty.full);
    }
    EXPECT_EQ(m_gateway.GetInstancesPaged(nullptr, 1, 5).status, eBrowserNoEntity);
}

TEST_F(GatewayPaging, AStoreThatFiltersGivesFullPagesOfMatches)
{
    ExpectEveryMatchOnce();
    EXPECT_EQ(Related(1, 3).entries.size(), 3u);
}

TEST_F(GatewayPaging, FilteringOnTheClientShortensPagesButLosesNothing)
{
    DisableFiltering(*m_cache);
    ExpectEveryMatchOnce();

    // Positions 1 to 100 hold four matches: Torque, n4, n5 and n100. The page is full by positions
    // read, not by matches.
    const InstancePage page = Channels(1, 100);
    EXPECT_EQ(page.entries.size(), 4u);
    EXPECT_TRUE(page.full);
    EXPECT_EQ(page.nextStart, 101);
}

TEST_F(GatewayPaging, RelatedInstancesOfSubEntitiesAreJudgedByTheirOwnFilters)
{
    ToEntityDa& special = *m_cache->CreateEntity(L"Special", &m_channel);
    AddInstances(special, 2, L"s");
    ASSERT_EQ(m_idle.AddVal(L"channels", special.ListInstances()), eOkDa);
    ASSERT_EQ(m_channel.SetFilter(MakeFilter(L"name", L"n9")), eOkDa);
    ASSERT_EQ(special.SetFilter(MakeFilter(L"name", L"s2")), eOkDa);
    EXPECT_EQ(PageThrough(List::Related, 10), L"n9 s2");
}

TEST_F(GatewayPaging, KeysAreAnEntityAndAnId)
{
    ToInstDa* zero = m_channel.CreateInstance(0);
    m_cache->CreateEntity(L"Plain")->CreateInstance();
    // Case and leading blanks do not count, and a missing number reads as id 0.
    EXPECT_EQ(m_gateway.FindInstancesByValue(L" channel"), zero);
    EXPECT_EQ(m_gateway.FindInstancesByValue(L"Channel 7 and more"), m_channel.FindInstance(7));
    EXPECT_EQ(Exact(m_gateway.GetInstanceName(zero)), L"Channel");
    for (const wchar_t* key : {L"", L"Nothing 1", L"Channel 999", L"Plain 1"})
        EXPECT_EQ(m_gateway.FindInstancesByValue(key), nullptr) << key;
    EXPECT_EQ(m_channel.GetFilter(), nullptr);
}

TEST_F(GatewayPaging, TheGuardGivesTheUsersFilterBackHoweverItsScopeEnds)
{
    const auto passing = [&] { return NamesOf(m_channel.GetInstances(0, 2)); };
    const ToFilterDa temporary = MakeFilter(L"name", L"F*");
    const ToFilterDa unfit = MakeFilter(L"nothing", L"*");
    ASSERT_EQ(m_channel.SetFilter(MakeFilter(L"name", L"T*")), eOkDa);

    // StatusOf takes the exception, after unwinding has destroyed the guard.
    StatusOf([&] {
        const CEntityFilterGuard guard(m_channel, &temporary);
        EXPECT_EQ(passing(), L"Force");
        throw hv::orv::Exception(L"the read failed", hv::orv::eStatusTimeout);
    });
    EXPECT_EQ(passing(), L"Torque");

    // The destructor does not run when the constructor throws, so the constructor itself has to
    // leave the old filter in place.
    EXPECT_EQ(StatusOf([&] { const CEntityFilterGuard guard(m_channel, &unfit); }), hv::orv::eStatusFailed);
    EXPECT_EQ(passing(), L"Torque");

    {
        CEntityFilterGuard guard(m_channel, nullptr);
        EXPECT_EQ(passing(), L"Speed Force");
        guard.Restore();
        EXPECT_EQ(passing(), L"Torque");
        // After Restore the guard's end must not set the filter a second time.
        m_channel.RemoveFilter();
    }
    EXPECT_EQ(m_channel.GetFilter(), nullptr);
}

} // namespace
