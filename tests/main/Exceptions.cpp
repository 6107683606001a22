#include "main/Exceptions.h"

#include "base/Guard.h"

#include <cstdio>
#include <cstring>
#include <exception>

namespace
{

class ExceptionDescriber : public testing::EmptyTestEventListener
{
public:
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        // GoogleTest reports an exception from inside its `catch (...)`, so the exception is still the current one.
        if (!result.failed() || !std::current_exception() || !std::strstr(result.message(), "Unknown C++ exception"))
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
