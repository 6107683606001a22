/*
 * Puts a fresh browser control through one action on a store of many runs, and returns what that
 * action cost. `ShowAll`, `ShowAllSelected` and `ShowAllSelectedAndMarked` build on one another to
 * bring the control to its starting state, and the `Require...` helpers compare its trees and list
 * with the names that the store gives. Preparation and these comparisons lie outside the measured
 * stretch, and a failed check throws, so that the case yields no figure. `ReadListTexts` and
 * `SpeedKeys` measure nothing: they supply texts and sort keys taken from the list.
 */
#include "BrowserCases.h"

#include "Measuring.h"
#include "browser/control/LargeBrowser.h"

namespace
{

constexpr int kPageSize = 1000;
constexpr int kPageDowns = 200;

int CountOf(const ComPtr<IORVElements>& elements)
{
    return Read(elements, &IORVElements::get_Count);
}

void ShowAll(LargeBrowser& browser, const LargeStore& store)
{
    browser.OpenRoot(store);
    browser.ExpandRuns();
}

void SelectToEnd()
{
    PressKey(VK_END, {VK_SHIFT});
}

// Going to the first run sets the anchor. Shift+End then extends the selection to the last row, so
// the rows above the runs stay out of it.
void ShowAllSelected(LargeBrowser& browser, const LargeStore& store)
{
    ShowAll(browser, store);
    browser.GoToFirstRun();
    SelectToEnd();
}

void ShowAllSelectedAndMarked(LargeBrowser& browser, const LargeStore& store)
{
    ShowAllSelected(browser, store);
    // Shift+End has left the tree scrolled to its end; this brings its top back into view before
    // the marks are toggled.
    SendMessageW(browser.WindowOf(Pane::UpperTree), WM_VSCROLL, SB_TOP, 0);
    browser.ToggleAllMarks();
    Require(CountOf(browser.Selected()) == store.Count(), "every run selected");
    Require(CountOf(browser.Marked()) == store.Count(), "every run marked");
}

void RequireTreeRows(const LargeBrowser& browser, int rows)
{
    for (const Pane tree : kTrees)
        Require(browser.CountTreeRows(tree) == LargeBrowser::kRowsAboveRuns + rows, "every row in both trees");
}

void RequireSortedRuns(LargeBrowser& browser, const std::vector<std::wstring>& names)
{
    for (const Pane tree : kTrees)
        Require(browser.ReadTree(tree) == names, "the runs in the order of their names in both trees");
}

void RequireFullPages(LargeBrowser& browser, const LargeStore& store, int pages)
{
    constexpr int kContinueRows = 1;
    // Two pages, for example, need 2 × 1,000 + 1 = 2,001 rows besides those above the runs. The
    // extra row must be there even when one page takes the whole store, as with 1,000 runs.
    RequireTreeRows(browser, pages * kPageSize + kContinueRows);
    RequireSortedRuns(browser, store.SortedNames(pages * kPageSize));
}

ListTexts ReadList(const LargeBrowser& browser)
{
    ListTexts texts;
    for (int column = 0; column < LargeBrowser::kListColumns; ++column)
        texts.push_back(browser.ListColumn(column));
    return texts;
}

void RequireListOf(const LargeBrowser& browser, std::span<const std::wstring> names)
{
    const ListTexts texts = ReadList(browser);
    Require(std::ranges::equal(texts.front(), names), "a row for each run in the list, in order");
    // An empty cell would mean that the figure left out the work of filling it.
    for (const std::vector<std::wstring>& column : texts)
        Require(std::ranges::none_of(column, &std::wstring::empty), "a text in every cell of the list");
}

/// Its rows, in an order that does not depend on the list's.
std::vector<std::wstring> RowSet(const ListTexts& texts)
{
    std::vector<std::wstring> rows(texts.front().size());
    // Appends each column's cell to its row, so the columns must be equally long: {b, a} and {1,
    // 2} become "b1" and "a2", then sorted "a2" and "b1".
    for (const std::vector<std::wstring>& column : texts)
        std::ranges::transform(rows, column, rows.begin(), std::plus());
    std::ranges::sort(rows);
    return rows;
}

} // namespace

double OpenFirstPage(const LargeStore& store)
{
    LargeBrowser browser(kPageSize);
    const double time = Time([&] { ShowAll(browser, store); });
    RequireFullPages(browser, store, 1);
    return time;
}

double ContinuePage(const LargeStore& store, int click)
{
    LargeBrowser browser(kPageSize);
    ShowAll(browser, store);

    double time = 0;
    // Each click is timed, but the last figure is the one returned. Click 2 finds two pages open
    // and leaves three.
    for (int clicks = 0; clicks < click; ++clicks)
    {
        // The row to click is the last one, and each click moves it down, so it is scrolled to and
        // looked up anew before the clock starts.
        SendMessageW(browser.WindowOf(Pane::UpperTree), WM_VSCROLL, SB_BOTTOM, 0);
        const CPoint label = browser.ScrolledLabelOf(browser.CountTreeRows() - 1);
        time = Time([&] { ClickAtOnce(label); });
    }
    RequireFullPages(browser, store, click + 1);
    return time;
}

double ExpandAll(const LargeStore& store)
{
    LargeBrowser browser;
    browser.OpenRoot(store);
    const double time = Time([&] { browser.ExpandRuns(); });
    RequireTreeRows(browser, store.Count());
    RequireSortedRuns(browser, store.SortedNames());
    return time;
}

double PageDown(const LargeStore& store)
{
    LargeBrowser browser;
    ShowAll(browser, store);
    browser.GoToFirstRun();
    const double time = Time([&] {
        for (int page = 0; page < kPageDowns; ++page)
            PressKey(VK_NEXT);
    });

    // The first key goes to the bottom of the page, and each further one keeps that row in view as the first.
    const int row = kPageDowns * (static_cast<int>(browser.ScrollState().nPage) - 1);
    // With 41 rows to a page, the row is 200 × 40 = 8,000, counted from the top of the tree; the
    // rows above the runs have no name and are taken off. `at` throws if the pages run past the
    // last name, so the store must be long enough.
    Require(NamesIn(browser.Selected()) == store.SortedNames().at(row - LargeBrowser::kRowsAboveRuns),
            "the run that lies so many pages down selected");
    return time;
}

double MarkAll(const LargeStore& store)
{
    LargeBrowser browser;
    ShowAll(browser, store);
    const double time = Time([&] { browser.ToggleAllMarks(); });
    Require(CountOf(browser.Marked()) == store.Count(), "every run marked");
    // The events are counted from the control's construction on, so nothing may mark a run before
    // the clock starts.
    Require(browser.events.markingChanged == store.Count(), "an event for each mark");
    RequireListOf(browser, store.Names());
    return time;
}

double SelectAll(const LargeStore& store)
{
    LargeBrowser browser;
    ShowAll(browser, store);
    browser.GoToFirstRun();
    // Going to the first run may already have raised a selection event; the count below is for the
    // timed action alone.
    browser.events = {};
    const double time = Time(SelectToEnd);
    Require(CountOf(browser.Selected()) == store.Count(), "every run selected");
    Require(browser.events.selectionChanged == 1, "one event for the selection");
    RequireListOf(browser, store.SortedNames());
    return time;
}

double SortListBySpeed(const LargeStore& store)
{
    LargeBrowser browser;
    ShowAllSelected(browser, store);
    const std::vector<std::wstring> rows = RowSet(ReadList(browser));
    const CPoint heading = browser.List().Heading(LargeBrowser::kSpeedColumn);

    const double time = Time([&] { ClickAtOnce(heading); });
    const ListTexts sorted = ReadList(browser);
    Require(std::ranges::is_sorted(SpeedKeys(sorted)), "the rows in the order of their speeds");
    Require(RowSet(sorted) == rows, "the same rows as before the sort");
    return time;
}

double EnumerateSelection(const LargeStore& store)
{
    LargeBrowser browser;
    ShowAllSelected(browser, store);
    const ComPtr<IORVElements> selected = browser.Selected();
    const auto elementAt = [&](int index) {
        ComPtr<IORVElement> element;
        Require(selected->Item(index, element.put()) == S_OK && element, "an element for each index");
        return element;
    };

    const double time = Time([&] {
        // Indexes start at 1. The count is asked for anew at each step, so the figure includes
        // `get_Count` as well as `Item`.
        for (int index = 1; index <= CountOf(selected); ++index)
            elementAt(index);
    });
    Require(CountOf(selected) == store.Count(), "every run selected");
    for (int index = 1; const std::wstring& name : store.SortedNames())
        Require(NameOf(elementAt(index++).get()) == name, "the elements in the order of the tree");
    return time;
}

double SearchForAll(const LargeStore& store)
{
    LargeBrowser browser;
    browser.OpenRoot(store);

    std::optional<Stopwatch> sinceOk;
    // Menu and dialog must both be expected before the right click, because the dialog has been
    // dealt with by the time it returns.
    const ExpectedMenu menu(L"Find...");
    const ExpectedDialog dialog({}, [&](HWND window) {
        DialogUser(window).Enter(L"speed", L">=", L"0");
        // Started after the criterion is entered, so that neither the menu nor the typing counts.
        // A speed of at least 0 holds for every run, which the check of the list relies on.
        sinceOk.emplace();
        QueueClick(CenterOf(GetDlgItem(window, IDOK)));
    });
    RightClick(browser.LabelOf(HostedBrowser::kRoot));
    Require(sinceOk.has_value(), "the search dialog");

    const double time = sinceOk->Milliseconds();
    RequireListOf(browser, store.Names());
    return time;
}

double RefreshAll(const LargeStore& store)
{
    LargeBrowser browser;
    ShowAllSelectedAndMarked(browser, store);
    const double time = Time([&] { Require(browser.Control()->RefreshAll() == S_OK, "the refresh to succeed"); });

    Require(CountOf(browser.Selected()) == store.Count(), "every run still selected");
    Require(CountOf(browser.Marked()) == store.Count(), "every run still marked");
    RequireTreeRows(browser, store.Count());
    RequireListOf(browser, store.SortedNames());
    return time;
}

double OpenAnotherStore(const LargeStore& store)
{
    LargeBrowser browser;
    ShowAllSelectedAndMarked(browser, store);
    const double time = Time([&] { Require(browser.Open() == S_OK, "the other store to open"); });

    Require(CountOf(browser.Selected()) == 0 && CountOf(browser.Marked()) == 0, "nothing selected or marked");
    Require(browser.CountListRows() == 0 && browser.CountTreeRows() == 1, "an empty list, and a tree of one root");
    return time;
}

double MemoryForEachInstance(const LargeStore& store)
{
    LargeBrowser browser;
    const double before = HeapKibibytes();
    ShowAll(browser, store);
    // Read before the checks, which allocate memory of their own. If 100,000 runs held 120,000
    // KiB, the result would be 1.2.
    const double held = HeapKibibytes() - before;

    RequireTreeRows(browser, store.Count());
    RequireSortedRuns(browser, store.SortedNames());
    return held / store.Count();
}

ListTexts ReadListTexts(const LargeStore& store)
{
    LargeBrowser browser;
    ShowAllSelected(browser, store);
    return ReadList(browser);
}

std::vector<int> SpeedKeys(const ListTexts& texts)
{
    constexpr int kHundredths = 100;
    std::vector<int> keys;
    // 12.5 becomes 1250. The cast cuts off further decimals, which may make two keys equal but
    // does not swap them. `stod` throws on a text that does not begin with a number.
    for (const std::wstring& speed : texts[LargeBrowser::kSpeedColumn])
        keys.push_back(static_cast<int>(std::stod(speed) * kHundredths));
    return keys;
}
