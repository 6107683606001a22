#pragma once

// No exception may leave the module. Every export, COM method and system callback runs its body through one of these.

#include "base/com/Bstr.h"
#include "base/com/ComPtr.h"
#include "base/com/HResult.h"
#include "base/com/Variant.h"

#include <type_traits>

/// The exception being handled, in each of the forms that a caller outside the module can be given.
struct Failure
{
    HRESULT result;
    int status;
    wchar_t message[256];
};

/// Only to be called inside a `catch` block.
Failure CurrentFailure() noexcept;
/// The system's words for `result`, or its number where the system has none.
Failure DescribeFailure(HRESULT result) noexcept;

/// The body of a COM method. `body` returns an HRESULT, or nothing for S_OK.
template <class Body>
HRESULT GuardHResult(Body&& body) noexcept
{
    try
    {
        if constexpr (std::is_void_v<decltype(body())>)
        {
            body();
            return S_OK;
        }
        else
            return body();
    }
    catch (...)
    {
        return CurrentFailure().result;
    }
}

/// The body of an exported function. It does not run when `status` is null or already negative; a failure is stored
/// in `*status`. In both cases the result is zero or null.
template <class Body>
auto GuardStatus(int* status, Body&& body) noexcept -> decltype(body())
{
    try
    {
        if (status && *status >= 0)
            return body();
    }
    catch (...)
    {
        *status = CurrentFailure().status;
    }
    return decltype(body())();
}

/// Makes, once memory allows, the exception that `RethrowAsModuleException` throws when memory is too short for one.
void PrepareForShortage() noexcept;

/// Only to be called inside a `catch` block: throws the exception being handled as `hv::orv::Exception`, the one that
/// a host of the API objects is told to catch. Running out of memory is -800 "out of memory".
[[noreturn]] void RethrowAsModuleException();

/// The body of an operation of an API object, which a host calls directly and which throws its failure.
template <class Body>
auto GuardThrow(Body&& body) -> decltype(body())
{
    PrepareForShortage();
    try
    {
        return body();
    }
    catch (...)
    {
        RethrowAsModuleException();
    }
}

/// The body of a callback or destructor that has nobody to report to: a failure gives `fallback`.
template <class Result, class Body>
Result GuardOr(Result fallback, Body&& body) noexcept
{
    try
    {
        return body();
    }
    catch (...)
    {
        return fallback;
    }
}

/// A COM method that hands out what `make` returns: a `ComPtr`, whose reference goes to the caller.
template <class Interface, class Make>
HRESULT ReturnObject(Interface** out, Make&& make) noexcept
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return GuardHResult([&] { *out = ComPtr<Interface>(make()).detach(); });
}

/// A COM method that hands out the text that `make` returns.
template <class Make>
HRESULT ReturnText(BSTR* out, Make&& make) noexcept
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return GuardHResult([&] { *out = Bstr(make()).detach(); });
}

/// A COM method that hands out the `Variant` that `make` returns.
template <class Make>
HRESULT ReturnVariant(VARIANT* out, Make&& make) noexcept
{
    if (!out)
        return E_POINTER;
    VariantInit(out);
    return GuardHResult([&] { *out = Variant(make()).detach(); });
}

/// A COM method that hands out the number or enumerator that `make` returns; a `bool` becomes a `VARIANT_BOOL`.
template <class Value, class Make>
HRESULT ReturnValue(Value* out, Make&& make) noexcept
{
    if (!out)
        return E_POINTER;
    *out = Value();
    return GuardHResult([&] {
        if constexpr (std::is_same_v<Value, VARIANT_BOOL> && std::is_same_v<std::decay_t<decltype(make())>, bool>)
            *out = make() ? VARIANT_TRUE : VARIANT_FALSE;
        else
            *out = static_cast<Value>(make());
    });
}
