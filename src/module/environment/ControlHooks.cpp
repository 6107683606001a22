/*
 * Keeps a pair of function pointers for each control family in one static table. The setters
 * replace a whole pair, and the two call functions look the pair up at the moment of the call,
 * skipping a null pointer.
 */
#include "module/environment/ControlHooks.h"

namespace
{

ControlHooks& GetHooks(ControlFamily family) noexcept
{
    // The last enumerator sizes the table: 2 + 1 = 3 entries. A family added after it would index
    // past the end.
    static ControlHooks hooks[static_cast<int>(ControlFamily::ImportletManager) + 1];
    return hooks[static_cast<int>(family)];
}

} // namespace

void SetControlInitHooks(ControlHooks::Init init, ControlHooks::Cleanup cleanup) noexcept
{
    GetHooks(ControlFamily::Browser) = {init, cleanup};
}

void SetDataStoreBrowserInitHooks(ControlHooks::Init init, ControlHooks::Cleanup cleanup) noexcept
{
    GetHooks(ControlFamily::DataStoreBrowser) = {init, cleanup};
}

void SetImportletManagerInitHooks(ControlHooks::Init init, ControlHooks::Cleanup cleanup) noexcept
{
    GetHooks(ControlFamily::ImportletManager) = {init, cleanup};
}

void CallControlInitHook(ControlFamily family) noexcept
{
    // The result of `init` is dropped, so a failed start does not stop the control's construction.
    if (const ControlHooks::Init init = GetHooks(family).init)
        init();
}

void CallControlCleanupHook(ControlFamily family) noexcept
{
    if (const ControlHooks::Cleanup cleanup = GetHooks(family).cleanup)
        cleanup();
}
