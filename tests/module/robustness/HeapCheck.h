#pragma once

#include "base/Win32.h"

#include <algorithm>
#include <array>
#include <span>

/// Looks at every block of every heap. It sees a write behind a block, or into a freed one, only in a process that was
/// started with WINEDEBUG=warn+heap, as CTest starts the suites of this folder.
inline bool AreHeapsIntact()
{
    std::array<HANDLE, 64> heaps{};
    const std::size_t count = std::min<std::size_t>(GetProcessHeaps(heaps.size(), heaps.data()), heaps.size());
    return std::ranges::all_of(std::span(heaps).first(count),
                               [](HANDLE heap) { return HeapValidate(heap, 0, nullptr) != FALSE; });
}
