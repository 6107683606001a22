#include "TypeLibrary.h"

#include "base/com/HResult.h"

#include <winkit/Resources.h>

#include <vector>

String GetOwnModulePath()
{
    std::vector<wchar_t> path(UNICODE_STRING_MAX_CHARS);
    const DWORD length = GetModuleFileNameW(ModuleInstance(), path.data(), static_cast<DWORD>(path.size()));
    if (length == 0)
        ThrowHResult(HRESULT_FROM_WIN32(GetLastError()));
    return String(path.data(), length);
}

ComPtr<ITypeLib> LoadOwnTypeLibrary()
{
    ComPtr<ITypeLib> library;
    LoadTypeLibEx(GetOwnModulePath().c_str(), REGKIND_NONE, library.put());
    return library;
}

ComPtr<ITypeInfo> FindOwnTypeInfo(REFGUID guid)
{
    ComPtr<ITypeInfo> typeInfo;
    if (const ComPtr<ITypeLib> library = LoadOwnTypeLibrary())
        library->GetTypeInfoOfGuid(guid, typeInfo.put());
    return typeInfo;
}
