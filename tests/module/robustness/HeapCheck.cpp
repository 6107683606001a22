#include "module/robustness/HeapCheck.h"

#include "support/ImportTable.h"

#include <algorithm>
#include <array>
#include <span>

namespace
{

void (*g_report)() = nullptr;

bool IsSound(HANDLE heap, void* block) noexcept
{
    if (!block || HeapValidate(heap, 0, block))
        return true;
    g_report();
    return false;
}

BOOL WINAPI CheckAndFree(HANDLE heap, DWORD flags, void* block) noexcept
{
    if (!IsSound(heap, block))
        return FALSE;
    // A block that has just been freed passes for sound, but cannot be freed again.
    const BOOL freed = HeapFree(heap, flags, block);
    if (!freed)
        g_report();
    return freed;
}

void* WINAPI CheckAndResize(HANDLE heap, DWORD flags, void* block, SIZE_T size) noexcept
{
    return IsSound(heap, block) ? HeapReAlloc(heap, flags, block, size) : nullptr;
}

} // namespace

bool AreHeapsIntact()
{
    std::array<HANDLE, 64> heaps{};
    const std::size_t count = std::min<std::size_t>(GetProcessHeaps(heaps.size(), heaps.data()), heaps.size());
    return std::ranges::all_of(std::span(heaps).first(count),
                               [](HANDLE heap) { return HeapValidate(heap, 0, nullptr) != FALSE; });
}

FreedBlockCheck::FreedBlockCheck(void (*report)())
{
    g_report = report;
    for (const wchar_t* library : {L"msvcrt.dll", L"combase.dll", L"oleaut32.dll"})
    {
        Redirect(library, "HeapFree", reinterpret_cast<void*>(&CheckAndFree));
        Redirect(library, "HeapReAlloc", reinterpret_cast<void*>(&CheckAndResize));
    }
}

FreedBlockCheck::~FreedBlockCheck()
{
    for (const auto& [slot, function] : m_imports)
        OverwriteImport(slot, function);
}

void FreedBlockCheck::Redirect(const wchar_t* library, const char* function, void* replacement)
{
    if (void** const slot = FindImport(GetModuleHandleW(library), function))
    {
        m_imports.emplace_back(slot, *slot);
        OverwriteImport(slot, replacement);
    }
}
