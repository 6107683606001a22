/*
 * Decides whether a host name or an IPv4 address denotes this machine. The constructor gathers
 * names and addresses once, from the resolver's answer and the registry and system readers. A
 * later question about a name goes through the known local names, then the remembered foreign
 * ones, and reaches the resolver only when both lists miss. The name lists change under the lock,
 * while the addresses stay fixed and are read without it.
 */
#include "base/hv/qar/osdep/HostInfo.h"

#include "base/hv/qar/osdep/HostName.h"

#include <algorithm>
#include <cstring>

namespace hv::qar::osdep
{

namespace
{

constexpr std::size_t kMostForeignNames = 50;
/// 127.0.0.1 in network byte order.
constexpr std::uint32_t kLoopback = 0x0100007F;

template <class Items, class Item>
bool Contains(const Items& items, const Item& item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

std::optional<HostEntry> ResolveHost(const String& name)
{
    const hostent* answer = gethostbyname(NarrowString(name).c_str());
    // Only IPv4 answers pass, which is what makes the fixed four-byte copy below valid.
    if (!answer || answer->h_addrtype != AF_INET)
        return std::nullopt;

    HostEntry entry{String(answer->h_name)};
    for (char** alias = answer->h_aliases; alias && *alias; ++alias)
        entry.aliases.emplace_back(*alias);
    // The bytes are copied as they stand, so an address keeps its network byte order and compares
    // directly with kLoopback.
    for (char** address = answer->h_addr_list; address && *address; ++address)
        std::memcpy(&entry.addresses.emplace_back(), *address, sizeof(std::uint32_t));
    return entry;
}

HostInfo& HostInfo::Instance(bool resolve)
{
    static HostInfo instance(resolve ? Resolver(ResolveHost) : Resolver());
    return instance;
}

HostInfo::HostInfo(Resolver resolver) : m_resolver(std::move(resolver))
{
    if (!m_resolver)
        return;

    const String machine = GetMachineName(/*qualify*/ false);
    // Comes before the resolver and ReadSocketHostName, which both need Winsock.
    m_sockets.emplace();
    m_hostEntry = m_resolver(machine).value_or(HostEntry{machine, {}, {kLoopback}});

    // Loopback goes last if the answer lacks it, so GetPrimaryAddress prefers an address that the
    // resolver gave.
    m_addresses = m_hostEntry.addresses;
    if (!Contains(m_addresses, kLoopback))
        m_addresses.push_back(kLoopback);

    m_names = m_hostEntry.aliases;
    AddName(kLocalHost);
    for (const auto read : {ReadConfiguredMachineName, ReadSocketHostName, ReadComputerName})
    {
        if (String name; read(name))
            AddName(name);
    }
}

// The lock is held during the look-up too. A failed look-up counts as foreign and is remembered
// like any other; the 51st foreign name pushes out the first.
bool HostInfo::IsLocalHost(const String& name)
{
    const Lock lock(m_section);
    if (Contains(m_names, name))
        return true;
    if (Contains(m_foreignNames, name))
        return false;

    if (ResolvesToThisMachine(name))
    {
        m_names.push_back(name);
        return true;
    }
    if (m_foreignNames.size() == kMostForeignNames)
        m_foreignNames.pop_front();
    m_foreignNames.push_back(name);
    return false;
}

bool HostInfo::IsLocalAddress(std::uint32_t address) const
{
    return Contains(m_addresses, address);
}

std::vector<String> HostInfo::GetNames() const
{
    const Lock lock(m_section);
    return m_names;
}

std::vector<std::uint32_t> HostInfo::GetAddresses() const
{
    return m_addresses;
}

HostEntry HostInfo::GetHostEntry() const
{
    return m_hostEntry;
}

std::uint32_t HostInfo::GetPrimaryAddress() const
{
    return m_addresses.empty() ? kLoopback : m_addresses.front();
}

void HostInfo::AddName(const String& name)
{
    if (!Contains(m_names, name))
        m_names.push_back(name);
}

// Runs while IsLocalHost holds the lock. One shared address is enough.
bool HostInfo::ResolvesToThisMachine(const String& name) const
{
    const auto entry = m_resolver ? m_resolver(name) : std::nullopt;
    return entry &&
           std::ranges::any_of(entry->addresses, [&](std::uint32_t address) { return IsLocalAddress(address); });
}

} // namespace hv::qar::osdep
