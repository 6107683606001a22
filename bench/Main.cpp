// bench [CASE...]: measures the instance browser and the readers; docs/performance.md explains the cases.

#include "BrowserCases.h"
#include "Measuring.h"
#include "ReaderCases.h"
#include "base/Guard.h"
#include "browser/control/LargeBrowser.h"

#include <cstdio>
#include <map>

namespace
{

constexpr int kRuns = 5;

using Measurement = std::function<double()>;

// A case keeps its limit when the median of `measure`, divided by that of `reference`, is no
// greater than `limit`.
struct Case
{
    // Printed through `data()` as a C string, so it must end in a null, as the literals in the
    // table do.
    std::string_view name;
    double limit;
    Measurement measure;
    /// Without one, the limit is on the measured figure itself.
    Measurement reference = {};
};

/// Makes each store when it is first needed, which is never while a stopwatch runs.
class Stores
{
public:
    const LargeStore& Of(int count) { return m_stores.try_emplace(count, count).first->second; }

private:
    // A map's nodes stay in place when others are added, so the references that `Of` hands out
    // remain good.
    std::map<int, LargeStore> m_stores;
};

std::vector<Case> AllCases(Stores& stores)
{
    // The closure copies the count and the function but refers to `stores`, which must outlive the
    // cases. `Of` returns before `run` is called, so making the store is not measured.
    const auto on = [&stores](int count, auto run) -> Measurement {
        return [=, &stores] { return run(stores.Of(count)); };
    };
    const auto growth = [&](std::string_view name, auto run) {
        // Ten times the runs: linear work gives a ratio of about 10, quadratic work about 100. A
        // limit of 14 also leaves room for n log n, at 12.5.
        return Case{name, 14, on(100'000, run), on(10'000, run)};
    };
    const auto reading = [](std::string_view name, double (*read)(int), int size) {
        constexpr int kGrowth = 4;
        // Four times the input gives a ratio of about 4 for linear work and about 16 for quadratic
        // work.
        return Case{name, 6, [=] { return read(kGrowth * size); }, [=] { return read(size); }};
    };
    const auto click = [&](int number) {
        return on(1'000'000, [=](const LargeStore& store) { return ContinuePage(store, number); });
    };

    const auto stockTrees = [](const LargeStore& store) { return FillStockTrees(store.SortedNames()); };
    const auto stockFill = [](const LargeStore& store) { return FillStockList(ReadListTexts(store)); };
    const auto stockSort = [](const LargeStore& store) {
        const ListTexts texts = ReadListTexts(store);
        return SortStockList(texts, SpeedKeys(texts));
    };

    // With equal counts, the limit compares two controls: 0.5 asks the browser to expand in half
    // the time of the stock trees. With unequal counts it compares sizes: 1.3 lets paging in a
    // store ten times as long cost hardly more.
    return {
        {"first-page", 1.5, on(1'000'000, OpenFirstPage), on(1'000, OpenFirstPage)},
        {"expand", 0.5, on(30'000, ExpandAll), on(30'000, stockTrees)},
        {"list-fill", 1.5, on(30'000, SelectAll), on(30'000, stockFill)},
        {"list-sort", 2, on(30'000, SortListBySpeed), on(30'000, stockSort)},
        {"scroll", 1.3, on(100'000, PageDown), on(10'000, PageDown)},
        growth("grow-expand", ExpandAll),
        growth("grow-mark", MarkAll),
        growth("grow-select", SelectAll),
        growth("grow-enumerate", EnumerateSelection),
        growth("grow-refresh", RefreshAll),
        growth("grow-search", SearchForAll),
        growth("grow-close", OpenAnotherStore),
        {"grow-continue", 3, click(100), click(2)},
        {"memory", 1.5, on(100'000, MemoryForEachInstance)},
        reading("read-qc-wide", ReadWideQueryCondition, 20'000),
        reading("read-qc-long", ReadLongQueryConditions, 5'000),
        reading("read-settings", ReadWideUserSettings, 20'000),
        reading("read-branches", ReadOpenBranches, 2'000),
        reading("read-store", ReadLongStore, 20'000),
        reading("read-store-list", ReadWideStore, 200'000),
        reading("read-texts", ReadLongTexts, 40'000),
        reading("read-filter", ReadLongFilter, 2'000),
        reading("read-filter-own", ReadOwnFilter, 2'000),
        reading("read-ovx", ReadWideRegInfo, 20'000),
        reading("read-own-attrs", ReadOwnAttributes, 5'000),
        reading("read-wide-type", ReadWideEntity, 5'000),
        reading("read-linked", ReadReferencesToWideEntity, 5'000),
        reading("move-linked", MoveReferencesToAnother, 5'000),
        reading("read-entities", ReadManyEntities, 5'000),
        reading("read-beside", ReadEntitiesBesideAnother, 3'000),
        reading("read-again", ReadEntitiesAgain, 3'000),
        reading("read-filters", ReadEntityFilters, 2'000),
        reading("read-properties", ReadProperties, 5'000),
    };
}

// Needs at least one value. Of five it takes the one at index 2, the middle; of an even number,
// the upper of the middle two.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Prints the case's line, and tells whether it keeps its limit.
bool Measure(const Case& subject)
{
    // In turns, so that a busy spell of the machine slows both.
    std::vector<double> figures;
    std::vector<double> references;
    for (int run = 0; run < kRuns; ++run)
    {
        figures.push_back(subject.measure());
        // With 1 in place of a reference, the ratio below is the figure itself.
        references.push_back(subject.reference ? subject.reference() : 1);
    }

    const double ratio = Median(figures) / Median(references);
    std::printf("%-14s %6.2f %4g", subject.name.data(), ratio, subject.limit);
    if (subject.reference)
        std::printf(" %9.1f ms %9.1f ms", Median(figures), Median(references));
    std::puts(ratio <= subject.limit ? "" : "  MISSED");
    return ratio <= subject.limit;
}

// A failed check ends its own case, which then counts like one that missed its limit; the cases
// after it still run.
bool TryToMeasure(const Case& subject)
{
    try
    {
        return Measure(subject);
    }
    catch (...)
    {
        std::printf("%-14s FAILED: %ls\n", subject.name.data(), CurrentFailure().message);
        return false;
    }
}

/// All cases when there are no `names`.
bool Run(std::span<char* const> names)
{
    // Declared before the cases, and so destroyed after them, because they refer to it.
    Stores stores;
    std::vector<Case> cases = AllCases(stores);
    // The names are looked up before anything is measured, so a misspelt one costs no time.
    for (const char* name : names)
    {
        if (std::ranges::count(cases, name, &Case::name) == 0)
        {
            std::fprintf(stderr, "There is no case \"%s\".\n", name);
            return false;
        }
    }
    if (!names.empty())
        std::erase_if(cases, [&](const Case& each) { return std::ranges::count(names, each.name) == 0; });
    // `count_if` goes through all the cases, where `all_of` would stop at the first one that
    // misses its limit.
    return std::ranges::count_if(cases, TryToMeasure) == std::ssize(cases);
}

} // namespace

int main(int argc, char** argv)
{
    // Unbuffered, so that each line shows at once and is not lost if a later case crashes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    OleInitialize(nullptr);
    // The stores are gone when `Run` returns, before OLE is shut down.
    const bool kept = Run({argv + 1, argv + argc});
    OleUninitialize();

    // The helpers that work the windows report to GoogleTest when something is not where they expect it.
    return kept && !testing::Test::HasFailure() ? EXIT_SUCCESS : EXIT_FAILURE;
}
