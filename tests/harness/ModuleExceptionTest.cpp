#include "base/com/HResult.h"
#include "base/datacache/ValueType.h"
#include "base/hv/orv/ErrorCode.h"

#include <gtest/gtest.h>

namespace
{

// GoogleTest knows only `std::exception`; the harness must say what the module's own exception was.
TEST(ModuleException, ThrowsAFailingHResult)
{
    ThrowHResult(E_ACCESSDENIED);
}

// Codes thrown by value, which an HRESULT would hide: most of them stand for E_UNEXPECTED.
TEST(ModuleException, ThrowsAnErrorCodeOfTheObjects)
{
    throw hv::orv::com::eErrNotFound;
}

TEST(ModuleException, ThrowsAnErrorCodeOfTheDataCache)
{
    throw DataCache::eNoMemoryDa;
}

TEST(ModuleException, ThrowsAnInt)
{
    throw 7;
}

} // namespace
