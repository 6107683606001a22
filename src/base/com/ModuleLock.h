#pragma once

#include <atomic>

/// While one exists, the library that this code is linked into must not be unloaded. Each library has its own count.
class ModuleLock
{
public:
    ModuleLock() noexcept { ++s_count; }
    ModuleLock(const ModuleLock&) noexcept : ModuleLock() {}
    ModuleLock& operator=(const ModuleLock&) noexcept = default;
    ~ModuleLock() { --s_count; }

    static long Count() noexcept { return s_count; }

private:
    static inline std::atomic<long> s_count = 0;
};
