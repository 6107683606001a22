#include "main/Exceptions.h"

#include "base/Guard.h"
#include "base/datacache/ValueType.h"
#include "base/hv/orv/ErrorCode.h"

#include <cstdio>
#include <cstring>
#include <exception>

namespace
{

/// A code thrown by value, which its HRESULT would hide: most of the codes stand for E_UNEXPECTED, as a stray int does.
bool DescribeCode() noexcept
{
    try
    {
        throw;
    }
    catch (hv::orv::com::cErrCode code)
    {
        std::printf("The exception: the objects' error code %d.\n", static_cast<int>(code));
    }
    catch (DataCache::cErrCodeDa code)
    {
        std::printf("The exception: the data cache's error code %d.\n", static_cast<int>(code));
    }
    catch (int value)
    {
        std::printf("The exception: an int, %d.\n", value);
    }
    catch (...)
    {
        return false;
    }
    return true;
}

class ExceptionDescriber : public testing::EmptyTestEventListener
{
public:
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        // GoogleTest reports an exception from inside its `catch (...)`, so the exception is still the current one.
        if (!result.failed() || !std::current_exception() || !std::strstr(result.message(), "Unknown C++ exception"))
            return;
        if (DescribeCode())
            return;
        const Failure failure = CurrentFailure();
        std::printf("The exception: HRESULT 0x%08lX, status %d: %ls\n", static_cast<unsigned long>(failure.result),
                    failure.status, failure.message);
    }
};

} // namespace

testing::TestEventListener* NewExceptionDescriber()
{
    return new ExceptionDescriber;
}
