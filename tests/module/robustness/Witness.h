#pragma once

#include "base/UniqueHandle.h"
#include "module/robustness/HeapCheck.h"

#include <mutex>
#include <string>
#include <thread>

/// Says which of a test's thousands of cases was running when the program crashes, hangs or frees a damaged block, and
/// then ends it. This also catches a crash inside a window procedure, which the 64-bit system would pass over. There is
/// one at a time.
class Witness
{
public:
    Witness();
    Witness(const Witness&) = delete;
    ~Witness();

    void Begin(std::string description);
    const std::string& Case() const noexcept { return m_case; }

private:
    static LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) noexcept;
    [[noreturn]] void Testify(const char* what) const noexcept;
    void WatchForHang();

    std::mutex m_mutex;
    std::string m_case;
    unsigned m_caseCount = 0;
    UniqueKernelHandle m_ended{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    void* m_handler;
    FreedBlockCheck m_blocks;
    std::thread m_watcher;
};
