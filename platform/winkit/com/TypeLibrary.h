#pragma once

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"

/// The type library embedded in this module, registered or not; empty when there is none.
ComPtr<ITypeLib> LoadOwnTypeLibrary();

/// Its description of an interface or class; empty when there is none.
ComPtr<ITypeInfo> FindOwnTypeInfo(REFGUID guid);
