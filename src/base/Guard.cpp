#include "base/Guard.h"

#include "base/datacache/ValueType.h"
#include "base/hv/orv/ErrorCode.h"
#include "base/hv/orv/Exception.h"

#include <exception>
#include <iterator>
#include <new>

namespace
{

/// Made while memory is plenty, for a moment when no exception with a text can be made.
std::exception_ptr g_outOfMemory;

// Nothing here may allocate: the failure being described may be the lack of memory.
template <class Unit>
Failure Describe(HRESULT result, int status, const Unit* text) noexcept
{
    Failure failure{result, status, {}};
    for (std::size_t i = 0; text[i] && i + 1 < std::size(failure.message); ++i)
        failure.message[i] = static_cast<std::make_unsigned_t<Unit>>(text[i]);
    return failure;
}

HRESULT ToHResult(hv::orv::com::cErrCode code) noexcept
{
    switch (code)
    {
    case hv::orv::com::eErrNotImplemented:
        return E_NOTIMPL;
    case hv::orv::com::eErrTypeMismatch:
        return DISP_E_TYPEMISMATCH;
    case hv::orv::com::eErrAccessDenied:
        return E_ACCESSDENIED;
    case hv::orv::com::eErrOutOfMemory:
        return E_OUTOFMEMORY;
    default:
        return E_UNEXPECTED;
    }
}

HRESULT ToHResult(const hv::orv::Exception& exception) noexcept
{
    switch (exception.GetCode())
    {
    case hv::orv::eStatusOutOfMemory:
        return E_OUTOFMEMORY;
    case hv::orv::eStatusTimeout:
        return E_PENDING;
    default:
        return E_FAIL;
    }
}

} // namespace

Failure DescribeFailure(HRESULT result) noexcept
{
    Failure failure{result, result == E_OUTOFMEMORY ? hv::orv::eStatusOutOfMemory : hv::orv::eStatusFailed, {}};
    if (!FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, result, 0, failure.message,
                        std::size(failure.message), nullptr))
        wsprintfW(failure.message, L"Error 0x%08lX", result);
    return failure;
}

Failure CurrentFailure() noexcept
{
    try
    {
        throw;
    }
    catch (const HResultError& error)
    {
        return DescribeFailure(error.result);
    }
    catch (const hv::orv::Exception& exception)
    {
        return Describe(ToHResult(exception), exception.GetCode(), exception.GetText().c_str());
    }
    catch (hv::orv::com::cErrCode code)
    {
        return DescribeFailure(ToHResult(code));
    }
    catch (DataCache::cErrCodeDa code)
    {
        return DescribeFailure(code == DataCache::eNoMemoryDa ? E_OUTOFMEMORY : E_UNEXPECTED);
    }
    catch (const std::bad_alloc&)
    {
        return DescribeFailure(E_OUTOFMEMORY);
    }
    catch (const std::exception& exception)
    {
        return Describe(E_FAIL, hv::orv::eStatusFailed, exception.what());
    }
    catch (...)
    {
        return DescribeFailure(E_UNEXPECTED);
    }
}

void PrepareForShortage() noexcept
{
    if (g_outOfMemory)
        return;
    try
    {
        // Held only once it is the module's exception: the copy into the pointer takes memory too.
        const std::exception_ptr made =
            std::make_exception_ptr(hv::orv::Exception(L"out of memory", hv::orv::eStatusOutOfMemory));
        std::rethrow_exception(made);
    }
    catch (const hv::orv::Exception&)
    {
        g_outOfMemory = std::current_exception();
    }
    catch (...)
    {
    }
}

void RethrowAsModuleException()
{
    try
    {
        throw;
    }
    catch (const hv::orv::Exception&)
    {
        throw;
    }
    catch (...)
    {
        const Failure failure = CurrentFailure();
        const bool isOutOfMemory = failure.status == hv::orv::eStatusOutOfMemory;
        try
        {
            throw hv::orv::Exception(isOutOfMemory ? L"out of memory" : failure.message, failure.status);
        }
        catch (const std::bad_alloc&)
        {
            // Memory may still be short after the operation has let go of its own, and every text takes some.
            if (g_outOfMemory)
                std::rethrow_exception(g_outOfMemory);
            throw;
        }
    }
}
