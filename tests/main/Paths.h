#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

#include <string>

/// A file in the folder of the built programs and libraries.
inline String BinPath(const wchar_t* name = L"")
{
    std::wstring path(4096, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return String(path.substr(0, path.rfind(L'\\') + 1) + name);
}

/// A file of the checkout, by its path from the top.
inline String SourcePath(const wchar_t* name)
{
    std::wstring path(4096, L'\0');
    const String relative = BinPath(L"..\\..\\..\\") + name;
    path.resize(GetFullPathNameW(relative.c_str(), static_cast<DWORD>(path.size()), path.data(), nullptr));
    return String(path);
}
