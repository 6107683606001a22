#pragma once

// A write behind a block, or into a freed one, shows only in a process that was started with WINEDEBUG=warn+heap, as
// CTest starts the suites of this folder.

#include <utility>
#include <vector>

/// Looks at every block of every heap.
bool AreHeapsIntact();

/// Except for global memory, Wine does not look at a block when it is freed, so `AreHeapsIntact` misses damage to one
/// that has gone. While this lives, each block of `new`, the task allocator or a `BSTR` is looked at before it is freed
/// or resized. One that is damaged, or freed already, is reported and left alone. There is one at a time.
class FreedBlockCheck
{
public:
    explicit FreedBlockCheck(void (*report)());
    FreedBlockCheck(const FreedBlockCheck&) = delete;
    ~FreedBlockCheck();

private:
    void Redirect(const wchar_t* library, const char* function, void* replacement);

    /// Each import with what it held.
    std::vector<std::pair<void**, void*>> m_imports;
};
