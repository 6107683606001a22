/*
 * A thread-local flag pairs each successful `OleInitialize` with one `OleUninitialize`; after a
 * failure, the next call tries again.
 */
#include "module/environment/OleSession.h"

#include "base/Win32.h"

namespace
{

thread_local bool t_isStarted = false;

} // namespace

void StartOleSession() noexcept
{
    if (!t_isStarted)
        t_isStarted = SUCCEEDED(OleInitialize(nullptr));
}

void EndOleSession() noexcept
{
    if (!t_isStarted)
        return;
    t_isStarted = false;
    OleUninitialize();
}
