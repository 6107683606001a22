#pragma once

#include "base/Win32.h"

namespace winkit
{

/// A COM method that has nothing to hand out.
template <class Object>
HRESULT ReturnNothing(Object** out, HRESULT result) noexcept
{
    if (out)
        *out = nullptr;
    return result;
}

} // namespace winkit
