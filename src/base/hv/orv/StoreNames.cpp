#include "base/hv/orv/StoreNames.h"

#include "base/hv/orv/Exception.h"

void RequireDataStoreName(std::wstring_view name)
{
    if (name.empty() || !IsValidDataStoreName(name))
        hv::orv::ThrowException(L"not a name for a data store", hv::orv::eStatusInvalidArgument);
}
