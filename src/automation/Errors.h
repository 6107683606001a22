#pragma once

// The words of the messages that dispatch members raise.

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"
#include "resources/automation/Ids.h"

#include <winkit/DispatchTable.h>

/// "VT_I4" and its like, for the value itself or the one that it refers to.
String VariantTypeName(const VARIANT& value);

/// "eI32" and its like; the number itself for a type that channels do not have.
String DataTypeName(long dataType);

/// The value as text; empty when it has no text form.
String VariantToStringBase(const VARIANT& value);

/// Fills a placeholder of a message with the type of the call's argument at `index`.
template <unsigned index>
String TypeOfArgument(const DispatchCall& call)
{
    return VariantTypeName(call.arguments[index]);
}
