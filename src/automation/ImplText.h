#pragma once

#include "base/Guard.h"

/// A COM method that hands out the text that `getter` of an implementation object writes.
template <class Impl, class Owner>
HRESULT ReturnImplText(BSTR* out, Impl& impl, HRESULT (Owner::*getter)(String&) noexcept) noexcept
{
    return ReturnText(out, [&] {
        String text;
        ThrowIfFailed((impl.*getter)(text));
        return text;
    });
}
