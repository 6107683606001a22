#pragma once

#include "base/hv/qar/StringBase.h"
#include "base/hv/qar/osdep/SocketInit.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace hv::qar::osdep
{

/// The resolver's answer for a name. Addresses are IPv4, in network byte order.
struct HostEntry
{
    String name;
    std::vector<String> aliases;
    std::vector<std::uint32_t> addresses;
    short addressType = AF_INET;
    short addressLength = sizeof(std::uint32_t);
};

/// Asks the network; Winsock must be started.
std::optional<HostEntry> ResolveHost(const String& name);

/// Knows which names and addresses denote this machine. Any thread may ask, and waits for the look-ups of others.
class HostInfo
{
public:
    using Resolver = std::function<std::optional<HostEntry>(const String& name)>;

    /// The one that the process shares. The first call decides whether it resolves names.
    static HostInfo& Instance(bool resolve);

    /// Without a resolver it knows no name and no address.
    explicit HostInfo(Resolver resolver);
    virtual ~HostInfo() = default;

    /// Remembers every local name and the latest foreign ones, so that asking again needs no look-up.
    bool IsLocalHost(const String& name);
    bool IsLocalAddress(std::uint32_t address) const;

    std::vector<String> GetNames() const;
    std::vector<std::uint32_t> GetAddresses() const;
    HostEntry GetHostEntry() const;
    /// The loopback address when no other is known.
    std::uint32_t GetPrimaryAddress() const;

private:
    void AddName(const String& name);
    bool ResolvesToThisMachine(const String& name) const;

    Resolver m_resolver;
    std::optional<SocketInit> m_sockets;
    HostEntry m_hostEntry;
    std::vector<std::uint32_t> m_addresses;

    /// Guards the two lists of names; nothing else changes after construction.
    mutable CriticalSection m_section;
    std::vector<String> m_names;
    /// Oldest first.
    std::deque<String> m_foreignNames;
};

} // namespace hv::qar::osdep
