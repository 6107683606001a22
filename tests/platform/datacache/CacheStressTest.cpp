#include "main/Text.h"
#include "support/Status.h"
#include "support/Stores.h"
#include "support/TemporaryFile.h"
#include "support/TestCache.h"

#include <thread>

using namespace DataCache;

namespace
{

/// `entity E0 { name: string  values: int32[] }` and so on, with instances that name their entity.
std::wstring Entities(int entities, int instances)
{
    std::wstring text;
    for (int index = 0; index < entities; ++index)
        text += L"entity E" + std::to_wstring(index) + L" { name: string  values: int32[] }\n";
    for (int index = 0; index < entities; ++index)
    {
        for (int id = 1; id <= instances; ++id)
            text += L"E" + std::to_wstring(index) + L"@" + std::to_wstring(id) + L" { name = n" +
                    std::to_wstring(index) + L"  values = [1, 2, " + std::to_wstring(id) + L"] }\n";
    }
    return text;
}

/// The process's own memory that is committed: heaps and whatever else the library reserves. The counters of
/// `GetProcessMemoryInfo` stay at 0 under Wine.
std::size_t PrivateBytes()
{
    std::size_t bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize)
    {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            bytes += region.RegionSize;
    }
    return bytes;
}

TEST(CacheStress, StructuresMadeAndReleasedOnSeveralThreadsAtOnceKeepTheirContents)
{
    constexpr int kThreads = 6;
    constexpr int kRounds = 20;
    std::vector<int> wrong(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
    {
        threads.emplace_back([thread, &wrong] {
            const std::wstring body = Entities(50 + thread, 4);
            for (int round = 0; round < kRounds; ++round)
            {
                const ComPtr<ToStructureDa> cache = MakeCache(body);
                const ToEntityDa* last = cache->GetEntityByName(L"E" + std::to_wstring(49 + thread));
                if (cache->CountEntities() != 50 + thread || !last || last->CountInstances() != 4 ||
                    last->GetInstance(4)->GetValues<int>(L"values") != std::vector{1, 2, 4})
                    ++wrong[thread];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(kThreads));
}

TEST(CacheStress, MemoryIsGivenBackWhenStoresAreReadAndReleasedInTurn)
{
    const std::wstring text = L"schema S\n" + Entities(200, 5) + L"end\n";
    const auto readAndRelease = [&] {
        const ComPtr<ToStructureDa> cache = MakeObject<ToStructureDa>();
        ASSERT_EQ(cache->LoadText(text), eOkDa);
        ASSERT_EQ(cache->CountEntities(), 200);
    };
    for (int round = 0; round < 10; ++round)
        readAndRelease();
    const std::size_t settled = PrivateBytes();
    for (int round = 0; round < 1000; ++round)
        readAndRelease();
    EXPECT_LT(PrivateBytes(), settled + 1024 * 1024) << settled;
}

// Only a 32-bit process, the product's, runs out of memory on a store that a test can write: a 64-bit one would take
// the machine's memory first. The case is built for that target alone.
#ifndef _WIN64

/// A store whose one list of texts takes several times more memory than a 32-bit process has, though its text fits.
template <class Text>
Text TooLargeAStore()
{
    constexpr int kValues = 100'000'000;
    const std::string_view head = "schema S\nentity Big { texts: string[] }\nBig@1 { texts = [";
    const std::string_view tail = "] }\nend\n";
    Text text(head.begin(), head.end());
    text.reserve(head.size() + 2 * kValues + tail.size());
    for (int value = 0; value < kValues; ++value)
        text += typename Text::value_type('a'), text += typename Text::value_type(',');
    text.append(tail.begin(), tail.end());
    return text;
}

TEST(CacheStress, AStoreTooLargeForMemoryIsRefusedAndTheNextOneIsRead)
{
    const ComPtr<ToStructureDa> cache = MakeCache(Entities(2, 1));
    EXPECT_EQ(cache->LoadText(TooLargeAStore<std::wstring>()), eNoMemoryDa);
    EXPECT_EQ(Exact(cache->GetLoadError()), L"out of memory");
    EXPECT_EQ(NamesOf(cache->GetEntityByName(L"E1")->ListInstances()), L"n1");

    // The runtime opens a file with the same reader, and tells its host what the table of statuses says.
    TemporaryFile file(TooLargeAStore<std::string>());
    EXPECT_EQ(StatusOf([&] { OpenStoreFile(file.Path()); }), -800);

    EXPECT_EQ(cache->LoadText(L"schema S entity Small { name: string } Small@1 { name = next } end"), eOkDa);
    EXPECT_EQ(NamesOf(cache->GetEntityByName(L"Small")->ListInstances()), L"next");
    file.Write("schema S entity Small { name: string } Small@1 { name = file } end");
    EXPECT_EQ(NamesOf(DataCacheOf(OpenStoreFile(file.Path())).GetEntityByName(L"Small")->ListInstances()), L"file");
}

#endif

} // namespace
