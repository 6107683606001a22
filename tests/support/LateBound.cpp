/*
 * Turns the outcome of a late-bound call into a gtest result whose failure message shows the
 * status in hexadecimal, or the code and description of the raised exception.
 */
#include "support/LateBound.h"

#include "main/Text.h"

namespace
{

testing::AssertionResult Unexpected(const DispatchResult& result)
{
    if (result.status != DISP_E_EXCEPTION)
        return testing::AssertionFailure()
               << "the call answered " << testing::PrintToString(FormatString(L"0x%08lX", result.status));
    return testing::AssertionFailure() << "the call raised " << result.code << ' '
                                       << testing::PrintToString(result.description);
}

} // namespace

testing::AssertionResult Raised(const DispatchResult& result, WORD code, std::wstring_view text)
{
    // Code and description count only when the status is DISP_E_EXCEPTION; any other status fails,
    // and Unexpected then prints that status instead.
    const bool matches = result.status == DISP_E_EXCEPTION && result.code == code && result.description.view() == text;
    return matches ? testing::AssertionSuccess() : Unexpected(result);
}

testing::AssertionResult Succeeded(const DispatchResult& result)
{
    return result.Succeeded() ? testing::AssertionSuccess() : Unexpected(result);
}
