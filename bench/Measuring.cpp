#include "Measuring.h"

#include "base/Win32.h"
#include "support/Pump.h"

#include <stdexcept>
#include <string>
#include <vector>

double Time(const std::function<void()>& action)
{
    PumpMessages();
    const Stopwatch stopwatch;
    action();
    PumpMessages();
    GdiFlush();
    return stopwatch.Milliseconds();
}

/// The size of the process would not do: it hides whatever fits into memory that an earlier case has freed.
double HeapKibibytes()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());

    double bytes = 0;
    for (const HANDLE heap : heaps)
    {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
        {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData + entry.cbOverhead;
        }
        HeapUnlock(heap);
    }
    return bytes / 1024;
}

void Require(bool condition, const char* expectation)
{
    if (!condition)
        throw std::runtime_error(std::string("expected ") + expectation);
}
