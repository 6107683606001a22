/*
 * Tests how the machine finds its own name and decides whether another name means itself. The
 * fixture redirects HKEY_LOCAL_MACHINE, so names and domains can be written freely, and swaps the
 * network for a map whose look-ups are counted. The counts show which answers came from memory.
 */
#include "base/hv/qar/osdep/HostInfo.h"

#include "ScratchRegistry.h"
#include "base/hv/qar/osdep/HostName.h"
#include "base/hv/qar/osdep/RegKey.h"
#include "main/Text.h"

#include <map>

namespace hv::qar::osdep
{
namespace
{

class HostNames : public ScratchRegistry
{
protected:
    static void SetMachineName(const String& name)
    {
        RegKey(RegKey::eLocalMachine, L"Tarsk", false, true).WriteString(L"MachineName", name);
    }

    static void SetDomain(const String& domain)
    {
        RegKey(RegKey::eLocalMachine, LR"(SYSTEM\CurrentControlSet\Services\Tcpip\Parameters)", false, true, L"")
            .WriteString(L"DhcpDomain", domain);
    }

    // The function refers to the fixture, so a HostInfo that holds it must not outlive the test.
    HostInfo::Resolver Resolver()
    {
        return [this](const String& name) {
            ++m_lookUps;
            // Asks contains first, because operator[] would insert an empty entry for an unknown
            // name. The map orders by the string's operator, which ignores case.
            return m_network.contains(name) ? std::optional(m_network[name]) : std::nullopt;
        };
    }

    const std::uint32_t m_loopback = htonl(INADDR_LOOPBACK);
    std::map<String, HostEntry> m_network;
    int m_lookUps = 0;
};

TEST_F(HostNames, TheFirstTokenEndsAtABlankOrTab)
{
    char narrow[] = " \tone two";
    EXPECT_STREQ(FirstToken(narrow), "one");
    EXPECT_EQ(Exact(FirstToken(L" one\ttwo")), L"one");
    EXPECT_EQ(Exact(FirstToken(L"  ")), L"");
}

TEST_F(HostNames, TheConfiguredNameComesFirstAndGetsTheDomain)
{
    String local;
    ASSERT_TRUE(GetLocalHostName(local, false));
    // No name is configured in the scratch registry yet, so the local host name is used.
    EXPECT_EQ(GetMachineName(false), local);

    SetMachineName(L"rig");
    EXPECT_EQ(GetMachineName(true), L"rig");
    // The domain may come with or without its leading dot; the result has one dot either way.
    for (const wchar_t* domain : {L"lab.test", L".lab.test"})
    {
        SetDomain(domain);
        EXPECT_EQ(GetMachineName(true), L"rig.lab.test");
    }
    EXPECT_EQ(GetMachineName(false), L"rig");
    EXPECT_EQ(QualifyHostName(L"a.b"), L"a.b");
}

TEST_F(HostNames, KnowsItsOwnNamesAndLearnsOthersByAddress)
{
    SetMachineName(L"rig");
    m_network = {{L"rig", {L"rig.lab", {L"bench"}, {11, 12}}},
                 {L"twin", {L"twin", {}, {99, 12}}},
                 {L"other", {L"other", {}, {99}}}};
    HostInfo host(Resolver());
    // The loopback address is added to those the resolver gave for the machine's name.
    EXPECT_EQ(host.GetAddresses(), (std::vector<std::uint32_t>{11, 12, m_loopback}));
    EXPECT_EQ(host.GetPrimaryAddress(), 11u);

    String computer;
    ASSERT_TRUE(ReadComputerName(computer));
    m_lookUps = 0;
    for (const wchar_t* name : {L"LOCALHOST", L"Rig", L"bench", computer.c_str(), L"twin", L"TWIN"})
        EXPECT_TRUE(host.IsLocalHost(name)) << name;
    // The first four names are known beforehand. "twin" is looked up once and is local because it
    // shares address 12, and "TWIN" is then answered from memory.
    EXPECT_EQ(m_lookUps, 1);
    // Shares address 99 with "twin" only. Recognizing a name must not add its other addresses to
    // the machine's own.
    EXPECT_FALSE(host.IsLocalHost(L"other"));
}

TEST_F(HostNames, RemembersFiftyForeignNames)
{
    HostInfo host(Resolver());
    EXPECT_EQ(host.GetHostEntry().addresses, std::vector{m_loopback});

    m_lookUps = 0;
    // Asks for 51 names, one more than are remembered, so far0 is dropped. far1 is still known
    // below and needs no look-up, while far0 costs the 52nd.
    for (int number = 0; number <= 50; ++number)
        host.IsLocalHost(FormatString(L"far%d", number));
    EXPECT_FALSE(host.IsLocalHost(L"FAR1"));
    EXPECT_EQ(m_lookUps, 51);
    EXPECT_FALSE(host.IsLocalHost(L"far0"));
    EXPECT_EQ(m_lookUps, 52);
}

TEST_F(HostNames, WithoutAResolverNothingIsLocal)
{
    EXPECT_FALSE(HostInfo(nullptr).IsLocalHost(L"localhost"));
}

TEST(HostInfo, TheSharedInstanceAsksTheSystem)
{
    EXPECT_TRUE(HostInfo::Instance(true).IsLocalHost(L"127.0.0.1"));
    // The address belongs to a block reserved for documentation, so no real host should have it.
    EXPECT_FALSE(HostInfo::Instance(false).IsLocalHost(L"192.0.2.1"));
}

TEST(CriticalSection, IsOwnedWhileALockLives)
{
    CriticalSection section;
    {
        const Lock lock(section);
        EXPECT_TRUE(section.IsOwnedByCurrentThread());
    }
    EXPECT_FALSE(section.IsOwnedByCurrentThread());
}

} // namespace
} // namespace hv::qar::osdep
