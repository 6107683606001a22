/*
 * Checks how the guard helpers turn exceptions into results at a call boundary. Thrown values of
 * several kinds pass through CurrentFailure, which yields an HRESULT, a status and a message, and
 * the wrappers are then run with lambdas that return or throw. In the status tests one variable
 * carries a failure from call to call, so the order of those calls matters.
 */
#include "base/Guard.h"

#include "base/datacache/ValueType.h"
#include "base/hv/orv/ErrorCode.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/qar/Exception.h"
#include "base/hv/qar/TaskAllocator.h"
#include "main/Text.h"

#include <gtest/gtest.h>

namespace
{

using namespace hv::orv;

// CurrentFailure takes no argument and looks at the exception being handled, so it has to be
// called inside the catch block.
template <class Thrown>
Failure FailureOf(const Thrown& thrown)
{
    try
    {
        throw thrown;
    }
    catch (...)
    {
        return CurrentFailure();
    }
}

TEST(Guard, GivesEveryKindOfExceptionItsResultAndStatus)
{
    const struct
    {
        Failure failure;
        HRESULT result;
        int status;
    } cases[] = {
        {FailureOf(HResultError{E_ABORT}), E_ABORT, -1001},
        {FailureOf(Exception(L"", eStatusCanceled)), E_FAIL, -3001},
        {FailureOf(Exception(L"", eStatusOutOfMemory)), E_OUTOFMEMORY, -800},
        {FailureOf(com::eErrNotImplemented), E_NOTIMPL, -1001},
        {FailureOf(com::eErrTypeMismatch), DISP_E_TYPEMISMATCH, -1001},
        {FailureOf(com::eErrAccessDenied), E_ACCESSDENIED, -1001},
        {FailureOf(com::eErrNoData), E_UNEXPECTED, -1001},
        {FailureOf(DataCache::eNoMemoryDa), E_OUTOFMEMORY, -800},
        {FailureOf(hv::qar::AllocationFailure()), E_OUTOFMEMORY, -800},
        {FailureOf(hv::qar::exception::OutOfRange()), E_FAIL, -1001},
        {FailureOf("anything"), E_UNEXPECTED, -1001},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(&entry - cases);
        EXPECT_EQ(entry.failure.result, entry.result);
        EXPECT_EQ(entry.failure.status, entry.status);
    }
}

TEST(Guard, CutsALongMessage)
{
    EXPECT_EQ(Exact(FailureOf(Exception(String(1000, L'x'), eStatusFailed)).message), std::wstring(255, L'x'));
}

TEST(Guard, AnExportRunsOnlyWhileItsStatusIsGood)
{
    int status = 0;
    EXPECT_EQ(GuardStatus(&status, [] { return 7; }), 7);
    // With no status to consult the lambda's 7 is not passed on, and the caller gets 0.
    EXPECT_EQ(GuardStatus(nullptr, [] { return 7; }), 0);
    EXPECT_EQ(GuardStatus(&status, []() -> int { ThrowException(L"no", eStatusCanceled); }), 0);
    // The lambda would return 7, but the previous call left eStatusCanceled in status, so the
    // result is 0.
    EXPECT_EQ(GuardStatus(&status, [] { return 7; }), 0);
    EXPECT_EQ(status, eStatusCanceled);
}

TEST(Guard, AFailingMethodClearsItsOutParameter)
{
    wchar_t stale[] = L"stale";
    BSTR text = stale;
    EXPECT_EQ(ReturnText(&text, []() -> String { ThrowHResult(E_ABORT); }), E_ABORT);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(ReturnText(nullptr, [] { return String(); }), E_POINTER);

    VARIANT_BOOL flag = VARIANT_FALSE;
    // VARIANT_TRUE is -1, so a C++ true has to be translated, not copied as 1.
    EXPECT_EQ(ReturnValue(&flag, [] { return true; }), S_OK);
    EXPECT_EQ(flag, VARIANT_TRUE);
}

} // namespace
