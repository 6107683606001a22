// A check for leaks is worth nothing until it has found one.

#include "fixtures/Census.h"
#include "Roads.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kRounds = 200;

/// Makes something, and gives what frees it when the test is over.
using Leak = std::shared_ptr<void> (*)();

template <class Handle, class Free>
std::shared_ptr<void> Own(Handle handle, Free free)
{
    return {handle, [free](Handle owned) { free(owned); }};
}

std::shared_ptr<void> LeakWindow(HWND parent, DWORD style)
{
    return Own(CreateWindowW(L"Static", nullptr, style, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr), &DestroyWindow);
}

BOOL WINAPI PretendToFree(void*) noexcept
{
    return TRUE;
}

TEST(LeakChecks, EachKindOfLeakIsFound)
{
    static const TestWindow* parent = nullptr;
    const TestWindow window;
    parent = &window;

    const std::pair<const char*, Leak> leaks[] = {
        {"heap blocks", []() -> std::shared_ptr<void> { return std::make_shared<char>(); }},
        {"task blocks +200", [] { return Own(CoTaskMemAlloc(1), &CoTaskMemFree); }},
        {"task blocks +200", [] { return Own(SysAllocString(L"text"), &SysFreeString); }},
        {"windows +200", [] { return LeakWindow(nullptr, WS_POPUP); }},
        {"windows +200", [] { return LeakWindow(parent->Handle(), WS_CHILD); }},
        {"windows +200", [] { return LeakWindow(HWND_MESSAGE, 0); }},
        {"menus +200", [] { return Own(CreatePopupMenu(), &DestroyMenu); }},
        {"GDI objects +200", [] { return Own(CreateSolidBrush(0), &DeleteObject); }},
        {"GDI objects +200", [] { return Own(CreateCompatibleDC(nullptr), &DeleteDC); }},
        {"GDI objects", [] { return Own(CopyIcon(LoadIconW(nullptr, IDI_ERROR)), &DestroyIcon); }},
        {"GDI objects", [] { return Own(ImageList_Create(16, 16, ILC_COLOR32, 1, 1), &ImageList_Destroy); }},
        {"kernel handles +200", [] { return Own(CreateEventW(nullptr, FALSE, FALSE, nullptr), &CloseHandle); }},
    };
    for (const auto& [finding, leak] : leaks)
    {
        EXPECT_EQ(GrowthOver(kRounds, leak), "") << "when it is freed in time: " << finding;

        std::vector<std::shared_ptr<void>> kept;
        const std::string growth = GrowthOver(kRounds, [&] { kept.push_back(leak()); });
        EXPECT_NE(growth.find(finding), growth.npos) << finding << " is not in: " << growth;
    }
}

TEST(LeakChecks, ABlockThatKeepsGrowingIsFound)
{
    std::string log;
    EXPECT_TRUE(GrowthOver(kRounds, [&] { log.append(100, '.'); }).starts_with("heap bytes"));
}

TEST(LeakChecks, WhatTheModuleItselfFailsToFreeIsFound)
{
    const Stage stage;
    const auto growth = [&] {
        return GrowthOver(5, [&] { kBrowserRoad.travel(stage, *stage.Embed(kBrowserRoad.progId)); });
    };
    {
        const ImportHook keep("CoTaskMemFree", &PretendToFree);
        EXPECT_NE(growth().find("task blocks"), std::string::npos);
    }
    const ImportHook keep("DeleteObject", &PretendToFree);
    EXPECT_NE(growth().find("GDI objects"), std::string::npos);
}

} // namespace
