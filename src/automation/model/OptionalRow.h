#pragma once

#include "automation/Errors.h"

/// The row of a property that an implementation need not have, and whose value is a new object or text.
inline DispatchMember OptionalRow(DISPID id, const wchar_t* name, const DispatchTarget& member)
{
    return Getter(id, name, member)
        .Raises(E_NOTIMPL, IDS_NOT_IMPLEMENTED, name)
        .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY);
}
