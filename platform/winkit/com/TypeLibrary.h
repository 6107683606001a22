#pragma once

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"

/// The file of the library or program that this code is linked into.
String GetOwnModulePath();

/// The type library embedded in that file, registered or not; empty when there is none.
ComPtr<ITypeLib> LoadOwnTypeLibrary();

/// Its description of an interface or class; empty when there is none.
ComPtr<ITypeInfo> FindOwnTypeInfo(REFGUID guid);
