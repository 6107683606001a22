/*
 * Puts counting replacements in the place of the product's allocation functions, and refuses the
 * chosen request, or that one and all after it. `Begin` arms a state that the hooks share,
 * `IsRefused` decides for each of them, and `End` only stops the counting, so that `HasStruck` and
 * `Describe` can still be asked afterwards. The state is global because the hooks are plain
 * functions without an object. While a `Shortage` lives, its handlers for termination and crashes
 * print the same description before the process ends.
 */
#include "Shortage.h"

#include <unwind.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <sstream>

namespace
{

using CallStack = std::vector<std::uintptr_t>;

struct State
{
    bool isOn = false;
    Shortage::Kind kind = Shortage::Kind::Passing;
    long number = 0;
    long seen = 0;
    CallStack firstRefused;
    CallStack lastRefused;
};

State g_state;
std::terminate_handler g_previousTerminate = nullptr;
LPTOP_LEVEL_EXCEPTION_FILTER g_previousFilter = nullptr;

// Gives up to 16 return addresses, the innermost first. The vector grows through the test's own
// `new`, which is not hooked, so taking a stack does not count as a request.
CallStack TakeCallStack()
{
    constexpr std::size_t kDeepest = 16;
    CallStack stack;
    _Unwind_Backtrace(
        [](_Unwind_Context* frame, void* context) {
            auto& frames = *static_cast<CallStack*>(context);
            frames.push_back(_Unwind_GetIP(frame));
            return frames.size() < kDeepest ? _URC_NO_REASON : _URC_END_OF_STACK;
        },
        &stack);
    return stack;
}

// Prints only the frames within the product's libraries, as file name and offset. The allocation
// base of an address in a loaded image is that image's module handle, which tells the library.
void Print(std::ostream& out, const CallStack& stack)
{
    for (const std::uintptr_t address : stack)
    {
        for (const wchar_t* file : kProductLibraries)
        {
            // Zeroed so that a failed query leaves a null base. The check for null below also
            // keeps such an address from matching a library that is not loaded, whose handle is
            // null too.
            MEMORY_BASIC_INFORMATION memory{};
            VirtualQuery(reinterpret_cast<void*>(address), &memory, sizeof memory);
            if (memory.AllocationBase && memory.AllocationBase == GetModuleHandleW(file))
                out << ' ' << std::filesystem::path(file).string() << "+0x" << std::hex
                    << address - reinterpret_cast<std::uintptr_t>(memory.AllocationBase) << std::dec;
        }
    }
}

bool IsRefused()
{
    // Requests count only while the state is on. With number 3, the first two pass and the third
    // is refused; the fourth passes again in a passing shortage and is refused in a lasting one.
    if (!g_state.isOn || ++g_state.seen < g_state.number)
        return false;
    if (g_state.seen == g_state.number)
        g_state.firstRefused = TakeCallStack();
    else if (g_state.kind == Shortage::Kind::Lasting)
        g_state.lastRefused = TakeCallStack();
    else
        return false;
    return true;
}

void* New(std::size_t size)
{
    return IsRefused() ? throw std::bad_alloc() : ::operator new(size);
}

void* NewOrNull(std::size_t size, const std::nothrow_t& tag) noexcept
{
    return IsRefused() ? nullptr : ::operator new(size, tag);
}

void* WINAPI AllocateTask(SIZE_T size) noexcept
{
    return IsRefused() ? nullptr : CoTaskMemAlloc(size);
}

void* WINAPI ReallocateTask(void* block, SIZE_T size) noexcept
{
    // A size of zero frees the block, which cannot run out of memory, so it is neither counted nor
    // refused. A refusal leaves the old block as it was, as the real function does.
    return size > 0 && IsRefused() ? nullptr : CoTaskMemRealloc(block, size);
}

BSTR WINAPI AllocateText(const wchar_t* text, UINT length) noexcept
{
    return IsRefused() ? nullptr : SysAllocStringLen(text, length);
}

HGLOBAL WINAPI AllocateGlobal(UINT flags, SIZE_T size) noexcept
{
    return IsRefused() ? nullptr : GlobalAlloc(flags, size);
}

[[noreturn]] void Die(const char* cause, const CallStack& where)
{
    std::ostringstream report;
    report << "The process " << cause << " at";
    Print(report, where);
    std::printf("%s\n%s\n", report.str().c_str(), Shortage::Describe().c_str());
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    // `TerminateProcess` is not declared as never returning, so this keeps the promise of
    // `[[noreturn]]`.
    std::abort();
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* crash)
{
    // The address comes from the exception record, since a stack taken here would begin in the
    // handler.
    Die("crashed", {reinterpret_cast<std::uintptr_t>(crash->ExceptionRecord->ExceptionAddress)});
}

} // namespace

Shortage::Shortage()
{
    // The linker's names of `new` and `new[]` spell out the type of a size.
    const std::string size = sizeof(std::size_t) == sizeof(std::uint64_t) ? "y" : "j";
    // These are `_Znwy` and `_Znay` where a size has 64 bits, and `_Znwj` and `_Znaj` where it has
    // 32. The longer suffix below names their `nothrow` forms, which have to return null instead
    // of throwing.
    for (const std::string& name : {"_Znw" + size, "_Zna" + size})
    {
        m_hooks.emplace_back(name, &New);
        m_hooks.emplace_back(name + "RKSt9nothrow_t", &NewOrNull);
    }
    m_hooks.emplace_back("CoTaskMemAlloc", &AllocateTask);
    m_hooks.emplace_back("CoTaskMemRealloc", &ReallocateTask);
    m_hooks.emplace_back("SysAllocStringLen", &AllocateText);
    m_hooks.emplace_back("GlobalAlloc", &AllocateGlobal);

    g_previousTerminate = std::set_terminate([] { Die("was terminated", TakeCallStack()); });
    g_previousFilter = SetUnhandledExceptionFilter(&OnUnhandledException);
}

Shortage::~Shortage()
{
    End();
    SetUnhandledExceptionFilter(g_previousFilter);
    std::set_terminate(g_previousTerminate);
}

void Shortage::Begin(long number, Kind kind) noexcept
{
    // The members not named here return to their defaults, so the count starts at zero and the
    // stacks of an earlier shortage are forgotten.
    g_state = {.isOn = true, .kind = kind, .number = number};
}

void Shortage::End() noexcept
{
    g_state.isOn = false;
}

bool Shortage::HasStruck() const noexcept
{
    // Still valid after `End`, which leaves the count alone. If number 500 is chosen and only 480
    // requests come, this is false, and a sweep knows that it is through.
    return g_state.seen >= g_state.number;
}

std::string Shortage::Describe()
{
    std::ostringstream text;
    text << "Allocation " << g_state.number << " was refused to";
    Print(text, g_state.firstRefused);
    if (!g_state.lastRefused.empty())
    {
        text << "\nand the latest after it to";
        Print(text, g_state.lastRefused);
    }
    return text.str();
}
