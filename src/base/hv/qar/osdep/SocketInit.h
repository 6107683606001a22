#pragma once

#include "base/hv/qar/osdep/CriticalSection.h"

namespace hv::qar::osdep
{

/// Keeps Winsock started. A failure to start shows only in the socket calls that then fail.
class SocketInit
{
public:
    SocketInit() noexcept
    {
        const Lock lock(m_section);
        WSADATA details;
        m_isStarted = WSAStartup(MAKEWORD(1, 1), &details) == 0;
    }

    virtual ~SocketInit()
    {
        // Winsock counts for the whole process: an unmatched clean-up would end the host's use of it.
        const Lock lock(m_section);
        if (m_isStarted)
            WSACleanup();
    }

private:
    CriticalSection m_section;
    bool m_isStarted;
};

} // namespace hv::qar::osdep
