/*
 * Funnels crashes, aborts, heap damage and hangs into Testify, which prints the running case and
 * ends the process. The system's callbacks carry no pointer to an object, so they find it through
 * g_witness, whereas the watcher thread uses its own. Begin and the watcher share the case and its
 * count under the mutex.
 */
#include "module/robustness/Witness.h"

#include <csignal>
#include <cstdio>

namespace
{

constexpr DWORD kPatienceMs = 40'000;

Witness* g_witness = nullptr;

// A vectored handler also sees exceptions that are about to be caught, C++ ones included. Only
// these codes count as a crash, and the rest go on to their handlers.
bool IsCrash(DWORD code) noexcept
{
    return code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_STACK_OVERFLOW ||
           code == EXCEPTION_ILLEGAL_INSTRUCTION || code == EXCEPTION_INT_DIVIDE_BY_ZERO ||
           code == EXCEPTION_INT_OVERFLOW;
}

void PrintPlace(const void* address) noexcept
{
    MEMORY_BASIC_INFORMATION region{};
    char library[MAX_PATH] = "";
    // For code in a loaded library, the allocation base is also its module handle. With a base of
    // 0x180000000, the address 0x180012340 prints as + 0x12340, whatever the load address of the
    // next run.
    VirtualQuery(address, &region, sizeof region);
    GetModuleFileNameA(static_cast<HMODULE>(region.AllocationBase), library, sizeof library);
    const auto offset = static_cast<const char*>(address) - static_cast<const char*>(region.AllocationBase);
    std::printf("At %s + %#x\n", library, static_cast<unsigned>(offset));
}

} // namespace

Witness::Witness()
    : m_handler(AddVectoredExceptionHandler(TRUE, &OnException)),
      m_blocks([] { g_witness->Testify("Heap damage"); }),
      m_watcher([this] { WatchForHang(); })
{
    g_witness = this;
    std::signal(SIGABRT, [](int) { g_witness->Testify("Aborted"); });
}

Witness::~Witness()
{
    // The event wakes the watcher from its wait. Without it, the join would last until the wait
    // timed out.
    SetEvent(m_ended.get());
    m_watcher.join();
    std::signal(SIGABRT, SIG_DFL);
    RemoveVectoredExceptionHandler(m_handler);
}

void Witness::Begin(std::string description)
{
    const std::lock_guard lock(m_mutex);
    m_case = std::move(description);
    ++m_caseCount;
}

LONG CALLBACK Witness::OnException(EXCEPTION_POINTERS* exception) noexcept
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (!IsCrash(record.ExceptionCode))
        return EXCEPTION_CONTINUE_SEARCH;

    // A new thread has a stack to speak with, but cannot start while the heap is locked.
    if (record.ExceptionCode != EXCEPTION_STACK_OVERFLOW)
    {
        PrintPlace(record.ExceptionAddress);
        g_witness->Testify("Crashed");
    }
    const auto speak = [](void*) WINAPI -> DWORD { g_witness->Testify("Out of stack"); };
    // The overflowing thread stays here while the new one speaks and ends the process. The limit
    // lets the exception go on if that thread cannot run.
    WaitForSingleObject(CreateThread(nullptr, 0, speak, nullptr, 0, nullptr), kPatienceMs);
    return EXCEPTION_CONTINUE_SEARCH;
}

void Witness::Testify(const char* what) const noexcept
{
    std::printf("%s in %s\n", what, m_case.c_str());
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    // TerminateProcess is not declared as never returning, so this keeps the promise of
    // [[noreturn]].
    std::abort();
}

void Witness::WatchForHang()
{
    // A hang is a count that did not change between two looks. A case that begins 10 seconds after
    // one look is noted 30 seconds later and reported after another 40, so a report takes between
    // 40 and 80 seconds.
    for (unsigned seen = 0; WaitForSingleObject(m_ended.get(), kPatienceMs) == WAIT_TIMEOUT;)
    {
        const std::lock_guard lock(m_mutex);
        if (std::exchange(seen, m_caseCount) == m_caseCount)
            Testify("Hangs");
    }
}
