#pragma once

// What the dual members of the two controls and of their elements answer.

#include "base/Guard.h"
#include "base/hv/orv/ErrorCode.h"

#include <algorithm>
#include <initializer_list>

// Hosts test for these two, although as HRESULTs they are no failures.
constexpr HRESULT kResultNoMemory = ERROR_NOT_ENOUGH_MEMORY;
constexpr HRESULT kResultFileNotOpened = ERROR_PATH_NOT_FOUND;

/// The result that a member has for a code.
struct CodeResult
{
    hv::orv::com::cErrCode code;
    HRESULT result;
};

/// `GuardHResult` for a member that has results of its own for some codes, and E_FAIL for every other failure.
template <class Body>
HRESULT GuardMember(std::initializer_list<CodeResult> results, Body&& body) noexcept
{
    HRESULT failure = E_FAIL;
    const HRESULT result = GuardHResult([&] {
        try
        {
            return body();
        }
        catch (hv::orv::com::cErrCode code)
        {
            if (const auto found = std::ranges::find(results, code, &CodeResult::code); found != results.end())
                failure = found->result;
            throw;
        }
    });
    return FAILED(result) ? failure : result;
}

/// `ReturnObject` for the controls, which tell a lack of memory from every other failure.
template <class Interface, class Make>
HRESULT ReturnWrapper(Interface** out, Make&& make) noexcept
{
    const HRESULT result = ReturnObject(out, make);
    if (result == E_OUTOFMEMORY)
        return kResultNoMemory;
    return out && FAILED(result) ? E_FAIL : result;
}

/// A text property of an element that a host has handed in, which may be the host's own object.
template <class Element>
String ReadText(Element& element, HRESULT (STDMETHODCALLTYPE Element::*getter)(BSTR*))
{
    Bstr text;
    ThrowIfFailed((element.*getter)(text.put()));
    return text.ToString();
}
