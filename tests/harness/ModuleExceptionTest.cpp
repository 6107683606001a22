#include "base/com/HResult.h"

#include <gtest/gtest.h>

namespace
{

// GoogleTest knows only `std::exception`; the harness must say what the module's own exception was.
TEST(ModuleException, ThrowsAFailingHResult)
{
    ThrowHResult(E_ACCESSDENIED);
}

} // namespace
