/*
 * Passes a configuration change on to the search client; the result of the guarded call is
 * dropped.
 */
#include "stores/config/SearchProduct.h"

#include "base/Guard.h"
#include "module/environment/Runtime.h"

#include <runtime/Environment.h>
#include <search/SearchClient.h>

void NotifySearchProductOfConfigurationChange() noexcept
{
    GuardHResult([] { torv::NotifyOfConfigurationChange(*hv::orv::GetEnvironment(hv::orv::eEnvironmentStandard)); });
}
