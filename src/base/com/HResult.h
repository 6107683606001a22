#pragma once

#include "base/Win32.h"

/// A failing HRESULT on its way to the guard that returns it.
struct HResultError
{
    HRESULT result;
};

[[noreturn]] inline void ThrowHResult(HRESULT result)
{
    throw HResultError{result};
}

inline void ThrowIfFailed(HRESULT result)
{
    if (FAILED(result))
        ThrowHResult(result);
}
