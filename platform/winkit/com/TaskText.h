#pragma once

#include "base/UniqueHandle.h"

#include <algorithm>
#include <new>
#include <string_view>

namespace winkit
{

/// A copy of `text` from the COM task allocator, for a caller that frees it.
inline UniqueTaskMemory<wchar_t> MakeTaskText(std::wstring_view text)
{
    UniqueTaskMemory<wchar_t> copy(static_cast<wchar_t*>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t))));
    if (!copy)
        throw std::bad_alloc();
    *std::ranges::copy(text, copy.get()).out = L'\0';
    return copy;
}

} // namespace winkit
