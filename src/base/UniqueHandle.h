#pragma once

#include "base/Win32.h"

#include <utility>

/// Owns a system handle that `Close` gives back; null is no handle.
template <class Handle, auto Close>
class UniqueHandle
{
public:
    UniqueHandle() noexcept = default;
    explicit UniqueHandle(Handle handle) noexcept : m_handle(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.detach()) {}
    ~UniqueHandle() { reset(); }

    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        reset(other.detach());
        return *this;
    }

    Handle get() const noexcept { return m_handle; }
    explicit operator bool() const noexcept { return m_handle != Handle(); }
    [[nodiscard]] Handle detach() noexcept { return std::exchange(m_handle, Handle()); }

    void reset(Handle handle = Handle()) noexcept
    {
        if (Handle previous = std::exchange(m_handle, handle))
            Close(previous);
    }

    /// Closes the handle and gives its address, for an out parameter.
    Handle* put() noexcept
    {
        reset();
        return &m_handle;
    }

private:
    Handle m_handle = Handle();
};

template <class Handle>
using UniqueGdiObject = UniqueHandle<Handle, &DeleteObject>;

using UniqueBitmap = UniqueGdiObject<HBITMAP>;
using UniqueBrush = UniqueGdiObject<HBRUSH>;
using UniqueFont = UniqueGdiObject<HFONT>;
using UniqueMemoryDC = UniqueHandle<HDC, &DeleteDC>;
using UniqueIcon = UniqueHandle<HICON, &DestroyIcon>;
using UniqueMenu = UniqueHandle<HMENU, &DestroyMenu>;
using UniqueGlobal = UniqueHandle<HGLOBAL, &GlobalFree>;
using UniqueKernelHandle = UniqueHandle<HANDLE, &CloseHandle>;
using UniqueLibrary = UniqueHandle<HMODULE, &FreeLibrary>;
using UniqueRegistryKey = UniqueHandle<HKEY, &RegCloseKey>;

template <class T>
using UniqueTaskMemory = UniqueHandle<T*, &CoTaskMemFree>;

/// Owns the result of `CreateFileW` and its like, which fail with `INVALID_HANDLE_VALUE` instead of null.
inline UniqueKernelHandle AdoptFileHandle(HANDLE file) noexcept
{
    return UniqueKernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}
