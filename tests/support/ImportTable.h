#pragma once

// For tests that put a function of their own in place of one that a library imports.

#include "base/Win32.h"

#include <cstddef>
#include <string_view>

template <class T>
T* InImage(HMODULE library, ULONG_PTR offset) noexcept
{
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(library) + offset);
}

/// Where the library keeps the address of a function that it imports by this name; null when it does not.
inline void** FindImport(HMODULE library, std::string_view name) noexcept
{
    const auto* headers = InImage<IMAGE_NT_HEADERS>(library, InImage<IMAGE_DOS_HEADER>(library, 0)->e_lfanew);
    const DWORD table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (const auto* source = InImage<IMAGE_IMPORT_DESCRIPTOR>(library, table); source->Name; ++source)
    {
        void** slot = InImage<void*>(library, source->FirstThunk);
        for (const auto* entry = InImage<ULONG_PTR>(library, source->OriginalFirstThunk); *entry; ++entry, ++slot)
        {
            if (!IMAGE_SNAP_BY_ORDINAL(*entry) &&
                name == InImage<char>(library, *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name)))
                return slot;
        }
    }
    return nullptr;
}

inline void OverwriteImport(void** slot, void* value) noexcept
{
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = value;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}
