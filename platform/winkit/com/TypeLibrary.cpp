#include "TypeLibrary.h"

#include "base/com/HResult.h"

#include <winkit/Resources.h>

#include <vector>

ComPtr<ITypeLib> LoadOwnTypeLibrary()
{
    ComPtr<ITypeLib> library;
    LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, library.put());
    return library;
}

ComPtr<ITypeInfo> FindOwnTypeInfo(REFGUID guid)
{
    ComPtr<ITypeInfo> typeInfo;
    if (const ComPtr<ITypeLib> library = LoadOwnTypeLibrary())
        library->GetTypeInfoOfGuid(guid, typeInfo.put());
    return typeInfo;
}
