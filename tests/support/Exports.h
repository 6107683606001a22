#pragma once

#include "base/Win32.h"

#include <stdexcept>
#include <string>

/// A function that a library exports, by its plain name: `FindExport<HRESULT WINAPI()>(library, "DllCanUnloadNow")`.
/// Throws when there is none.
template <class Function>
Function* FindExport(HMODULE library, const char* name)
{
    const FARPROC function = library ? GetProcAddress(library, name) : nullptr;
    if (!function)
        throw std::runtime_error(std::string("No export ") + name);
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(function));
}
