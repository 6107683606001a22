#pragma once

#include "base/Win32.h"

/// The creatable object "ORV.Runtime.1", through which scripts reach the runtime. What it hands out has no members of
/// its own for scripts: they pass it on to the module's objects.
struct IORVRuntime : IDispatch
{
    virtual HRESULT STDMETHODCALLTYPE OpenStore(BSTR path, IDispatch** store) noexcept = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Environment(IDispatch** environment) noexcept = 0;
};
__CRT_UUID_DECL(IORVRuntime, 0x35dd3351, 0x7b9b, 0x404c, 0xa8, 0x8c, 0x8c, 0x50, 0xa4, 0x2f, 0x61, 0xd6)

constexpr CLSID CLSID_ORVRuntime = {0xf8395d0a, 0x5488, 0x4e65, {0xb9, 0x8d, 0xb1, 0xfc, 0xe7, 0xe8, 0xc2, 0xeb}};
