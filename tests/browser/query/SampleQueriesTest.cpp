// Searching, filtering and choosing columns as the user of the registered control does, on the sample store.

#include "browser/control/HostedBrowser.h"
#include "browser/query/DialogUser.h"
#include "main/Paths.h"
#include "resources/browser/Ids.h"
#include "resources/query/Ids.h"
#include "support/ScratchRegistry.h"

#include <set>

namespace
{

using Use = std::function<void(const DialogUser&)>;
using Names = std::multiset<std::wstring>;
using Condition = std::function<bool(const ToInstDa&)>;

constexpr wchar_t kSearchTitle[] = L"Set search parameters";
constexpr wchar_t kFilterTitle[] = L"Set filter parameters";
constexpr wchar_t kAttributesTitle[] = L"Choose attributes from: Measurements";

// Goes straight to value(), so it is meant for instances that have a `name`. The tests tell
// instances apart by this text alone.
std::wstring Name(const ToInstDa& instance)
{
    return Exact(instance.GetVal<String>(L"name").value());
}

// The name is captured by value, so the condition can outlive the argument it was made from, as
// kHasTorque does.
Condition Named(std::wstring name)
{
    return [name](const ToInstDa& instance) { return Name(instance) == name; };
}

/// Holds when an instance beyond the relation meets `condition`.
Condition Over(const wchar_t* relation, Condition condition)
{
    // `condition` is copied into the closure, but of `relation` just the pointer, so that text has
    // to outlive the result; the tests pass literals. Calls nest: Over(L"groups",
    // Over(L"channels", c)) goes from a measurement through its groups to their channels and holds
    // as soon as one channel meets c.
    return [=](const ToInstDa& instance) {
        // A relation without a value counts as an empty one, for which any_of is false.
        const auto related = instance.GetValues<ToInstDa*>(relation).value_or(std::vector<ToInstDa*>());
        return std::ranges::any_of(related, [&](const ToInstDa* other) { return condition(*other); });
    };
}

/// The control with a store object of its own, and the root of its upper tree expanded.
class SampleBrowser : public HostedBrowser
{
public:
    // `sample` is already open here although it is declared last, because member initializers run
    // before the constructor's body.
    SampleBrowser()
    {
        EXPECT_EQ(Control()->OpenStore(sample.get(), Bstr(SourcePath(L"examples/data/sample.browse")).get()), S_OK);
        // TestsInTree takes each row it passes for a test until it meets the first event. Rows of
        // meta information, or another order of the instances, would spoil that walk.
        BrowseTree()->put_ShowMetaInfo(0);
        BrowseTree()->put_SortBehavior(eNoSort);
        Click(ButtonOf(kRoot, 0));
    }

    /// Worked out from the data, without any filter.
    Names Those(const wchar_t* entity, const Condition& condition) const
    {
        Names names;
        for (const ToInstDa* instance : DataCacheOf(sample).GetEntityByName(entity)->ListInstances())
        {
            if (condition(*instance))
                names.insert(Name(*instance));
        }
        // An empty expectation would agree with a list that shows nothing, so a condition that no
        // instance meets fails here.
        EXPECT_FALSE(names.empty());
        return names;
    }

    /// The list whose tab is in front.
    SeenList List() const { return SeenList(WindowOf(Pane::SearchList)); }

    // Ignores the order but not the number: a result listed twice differs from what `Those` gives.
    Names Listed() const
    {
        Names names;
        for (int row = 0; row < List().Count(); ++row)
            names.insert(List().Text(row));
        return names;
    }

    /// The rows of the upper tree down to the first event of the log, which follows the tests.
    Names TestsInTree()
    {
        const std::wstring firstEvent = Name(InstanceOf(DataCacheOf(sample), L"Event", 1));
        Click(LabelOf(kRoot));
        Names names;
        for (;;)
        {
            // Down moves one row on, and the last FocusChanged event tells which row that is. On
            // the last row Down leads nowhere, the last event still bears a name already taken,
            // and the walk ends: with tests A and B and no event shown it sees A, B, B. Two tests
            // of the same name would end it too early, so their names must differ.
            PressKey(VK_DOWN);
            const std::wstring name = NameOf(Last(BrowserEvent::FocusChanged)[0].pdispVal);
            if (names.contains(name) || name == firstEvent)
                return names;
            names.insert(name);
        }
    }

    void Choose(const wchar_t* menuPoint, CPoint at)
    {
        // Set up before the click that opens the menu; the menu point must have been chosen by the
        // time this object goes out of scope.
        const ExpectedMenu menu(menuPoint);
        RightClick(at);
    }

    void Find(const Use& use, const wchar_t* title = kSearchTitle)
    {
        const auto dialog = ExpectUser(title, use);
        Choose(L"Find...", CenterOf(List().Handle()));
    }

    // `button` ends the dialog after `use`. IDCANCEL drops the entries, but a filter saved to a
    // file in the meantime stays in effect.
    void Filter(const Use& use, int button = IDOK)
    {
        const auto dialog = ExpectUser(kFilterTitle, use, button);
        Choose(L"Filter...", LabelOf(kRoot));
    }

    void ChooseAttributes(const Use& use, int button = IDOK)
    {
        const auto dialog = ExpectUser(kAttributesTitle, use, button);
        Choose(L"Attributes...", CenterOf(List().Handle()));
    }

    bool IsFilterActive() const { return Read(Control(), &IORVTreeNodeBrowser::get_FilterActive); }
    std::wstring FilterFile() const { return Read(Control(), &IORVTreeNodeBrowser::get_FilterFileName); }

    const ComPtr<IRuntimeStore> sample = OpenSampleStore();
};

/// Presses Load or Save As, and answers the file dialog; an empty path cancels it.
void UseFile(const DialogUser& user, int button, const String& path)
{
    // The expectation stands before the press because the file dialog opens during it. A button
    // other than IDC_QUERY_LOAD is taken for Save As, which has the second caption.
    const ExpectedDialog question(
        button == IDC_QUERY_LOAD ? L"Load filter" : L"Select new filter filename",
        [&](HWND files) { path.empty() ? ClickItem(files, IDCANCEL) : ChooseFile(files, path); });
    user.Press(button);
}

// The wildcard is wider than kHasTorque, which wants the exact name. The two agree as long as no
// measurement of the sample has another channel that fits, such as Torque2, without having Torque
// itself.
void AskForTorque(const DialogUser& user)
{
    user.Choose(L"Channel");
    user.Enter(L"name", L"=", L"Torq*");
}

// Starts at a measurement. For a test one more step is needed: Over(L"children", kHasTorque).
const Condition kHasTorque = Over(L"groups", Over(L"channels", Named(L"Torque")));
const Condition kAny = [](const ToInstDa&) { return true; };

class SampleQueries : public testing::Test
{
protected:
    /// Keeps the dialogs' places out of the user's profile.
    ScratchRegistry registry{HKEY_CURRENT_USER};
    // Declared after `registry`, so it is built once the scratch registry is in place and
    // destroyed before that goes.
    SampleBrowser browser;
};

// Three searches share one browser because the dialog keeps the conditions of the last one: the
// second search changes them, and the third begins with a reset.
TEST_F(SampleQueries, FindListsExactlyTheMatches)
{
    const auto lastsLong = [](const ToInstDa& run) { return run.GetVal<double>(L"duration") > 487.9; };
    browser.Find([](const DialogUser& user) {
        // `*` stands for a run of characters and `?` for a single one, so "Cold stop" fits.
        user.Enter(L"name", L"=", L"* st?p");
        user.Enter(L"duration", L">", L"487.9");
        Photograph(L"sample-search");
    });
    EXPECT_EQ(browser.Listed(), browser.Those(L"Measurement", [&](const ToInstDa& run) {
        return Name(run).ends_with(L" stop") && lastsLong(run);
    }));

    browser.Find([](const DialogUser& user) {
        EXPECT_EQ(user.right.Rows(), L"duration > 487.9, name = * st?p");
        // An empty operator and value take the condition on `name` away. The one on `duration`
        // stays, which is why lastsLong is still part of the expectation.
        user.Enter(L"name", L"", L"");
        user.Enter(L"started", L">=", L"03/13/2024 12:58:18");
    });
    EXPECT_EQ(browser.Listed(), browser.Those(L"Measurement", [&](const ToInstDa& run) {
        return run.GetVal<TimeStamp>(L"started") >= TimeStamp(2024, 3, 13, 12, 58, 18, 0, 0, 0) && lastsLong(run);
    }));

    browser.Find([](const DialogUser& user) {
        user.Press(IDC_QUERY_RESET);
        user.Choose(L"Test");
        user.Enter(L"name", L"<>", L"Brake fade");
        user.Choose(L"Channel group");
        // The dialog offers as "Sample rate" what the data calls `sample_rate`. Conditions on
        // different entities must hold together, and one slow group is enough: a run with rates of
        // 100 and 10 passes, one with 100 and 50 does not.
        user.Enter(L"Sample rate", L"<", L"50");
    });
    EXPECT_EQ(browser.Listed(), browser.Those(L"Measurement", [](const ToInstDa& run) {
        const auto isSlow = [](const ToInstDa& group) { return group.GetVal<double>(L"sample_rate") < 50; };
        return !Over(L"test", Named(L"Brake fade"))(run) && Over(L"groups", isSlow)(run);
    }));
    EXPECT_EQ(browser.TestsInTree(), browser.Those(L"Test", kAny)) << "a search does not filter the trees";
}

TEST_F(SampleQueries, AResultIsMarkedAndShownInEitherTree)
{
    browser.Find(AskForTorque);
    ASSERT_EQ(browser.Listed(), browser.Those(L"Measurement", kHasTorque));
    Click(browser.List().CheckBox(L"Part load"));
    EXPECT_EQ(NamesIn(browser.Marked()), L"Part load");
    // A click beside the check box moves the focus without marking; Idle is not among the marks at
    // the end.
    Click(browser.List().Cell(L"Idle"));
    EXPECT_EQ(NameOf(browser.Last(BrowserEvent::FocusChanged)[0].pdispVal), L"Idle");
    EXPECT_EQ(browser.Last(BrowserEvent::FocusChanged)[2].lVal, eSearchList);

    const auto show = [&](const wchar_t* result, const wchar_t* command, Pane tree) {
        browser.Choose(command, browser.List().Cell(result));
        // The key event tells which item the tree is on.
        SetFocus(browser.WindowOf(tree));
        PressKey(VK_F9);
        EXPECT_EQ(NameOf(browser.Last(BrowserEvent::ElementKeyPressed)[0].pdispVal), result);
    };
    show(L"Idle", L"Display in top tree", Pane::UpperTree);
    // Has to be the last of these calls: the space bar below toggles the item that the lower tree
    // is on, which is the Part load marked in the list.
    show(L"Part load", L"Display in bottom tree", Pane::LowerTree);
    PressKey(VK_SPACE);
    EXPECT_EQ(NamesIn(browser.Marked()), L"") << "the item and the result share their mark";
    Photograph(L"sample-found");
}

TEST_F(SampleQueries, AFilterNarrowsTheParentsOnlyWhenCombined)
{
    browser.Filter([](const DialogUser& user) {
        AskForTorque(user);
        Photograph(L"sample-filter");
    });
    EXPECT_TRUE(browser.IsFilterActive());
    // Nobody has pressed Combine yet, and the parents are narrowed: a test stays if at least one
    // of its measurements has the channel.
    EXPECT_EQ(browser.TestsInTree(), browser.Those(L"Test", Over(L"children", kHasTorque)));
    Photograph(L"sample-filtered");

    // The menu point toggles. Off brings the tests back, and on applies the same conditions again
    // without a dialog.
    browser.Choose(L"Activate filter", browser.LabelOf(HostedBrowser::kRoot));
    EXPECT_FALSE(browser.IsFilterActive());
    EXPECT_EQ(browser.TestsInTree(), browser.Those(L"Test", kAny));
    browser.Choose(L"Activate filter", browser.LabelOf(HostedBrowser::kRoot));
    EXPECT_EQ(browser.TestsInTree(), browser.Those(L"Test", Over(L"children", kHasTorque)));

    browser.Find([](const DialogUser& user) { user.Enter(L"name", L"<>", L"Idle"); },
                 L"(Filter enabled) Set search parameters");
    // The search works within the filter, so a result has to meet both: it has Torque and is not
    // Idle.
    EXPECT_EQ(browser.Listed(), browser.Those(L"Measurement", [](const ToInstDa& run) {
        return kHasTorque(run) && Name(run) != L"Idle";
    }));
    EXPECT_TRUE(browser.List().Headings().starts_with(L"(Filter enabled) "));

    browser.Filter([](const DialogUser& user) {
        EXPECT_EQ(user.left.Rows(), L"Measurement, Channel");
        // Ends the combination, after which the filter leaves the tests alone. The dialog after
        // that is opened just to see that the choice was kept.
        user.Press(IDC_QUERY_COMBINE);
    });
    EXPECT_EQ(browser.TestsInTree(), browser.Those(L"Test", kAny));
    browser.Filter([](const DialogUser& user) { EXPECT_FALSE(user.IsChecked(IDC_QUERY_COMBINE)); }, IDCANCEL);
}

TEST_F(SampleQueries, TheResultsHeadingNarrowsAgainWhenTheFilterGoesOffUnlessTheUserHasWidenedIt)
{
    browser.Find(AskForTorque);
    const HWND results = browser.List().Handle();
    const auto toggleFilter = [&] { browser.Choose(L"Activate filter", browser.LabelOf(HostedBrowser::kRoot)); };
    const int unfiltered = ListView_GetColumnWidth(results, 0);
    browser.Filter(AskForTorque);
    ASSERT_TRUE(browser.List().Headings().starts_with(L"(Filter enabled) "));
    const int filtered = ListView_GetColumnWidth(results, 0);
    EXPECT_GT(filtered, unfiltered);

    toggleFilter();
    EXPECT_FALSE(browser.List().Headings().starts_with(L"(Filter enabled) "));
    EXPECT_EQ(ListView_GetColumnWidth(results, 0), unfiltered);
    Photograph(L"sample-filter-off");

    const HWND header = ListView_GetHeader(results);
    CRect heading;
    Header_GetItemRect(header, 0, &heading);
    // One pixel inside the right edge of the heading, where a drag takes hold of the divider.
    const CPoint divider = ScreenPoint(header, {heading.right - 1, heading.Center().y});
    // The column is at its unfiltered width here. If that is 100 and the filtered width 180, the
    // drag covers 120 and ends at 220, wider than the longer heading needs, so a later change of
    // width can only come from the toggling.
    Drag(divider, {divider.x + filtered - unfiltered + 40, divider.y});
    const int widened = ListView_GetColumnWidth(results, 0);
    ASSERT_GT(widened, filtered);
    // The filter is off at this point, so the first toggle turns it on and the second off again.
    for (const bool active : {true, false})
    {
        toggleFilter();
        EXPECT_EQ(browser.IsFilterActive(), active);
        EXPECT_EQ(ListView_GetColumnWidth(results, 0), widened);
    }
}

// SortArrows gives one character for each column: `-` for no arrow, `^` and `v` for the two
// directions.
TEST_F(SampleQueries, AHeadingThatSortsShowsItsDirectionAndNoOtherDoes)
{
    browser.Find(AskForTorque);
    const SeenList results = browser.List();
    ASSERT_EQ(results.SortArrows(), L"-----");
    // Pairs of the column to click and the arrows expected afterwards, each building on the state
    // before. The same heading clicked again reverses, another one starts at `^`, and column 4
    // does not sort, so the arrow stays on column 2.
    const std::pair<int, const wchar_t*> clicks[] = {
        {1, L"-^---"}, {1, L"-v---"}, {1, L"-^---"}, {0, L"^----"}, {2, L"--^--"}, {2, L"--v--"}, {4, L"--v--"},
    };
    for (const auto& [column, arrows] : clicks)
    {
        Click(results.Heading(column));
        EXPECT_EQ(results.SortArrows(), arrows) << column;
    }
    Photograph(L"sample-sorted");

    // New rows come in the order of the search, which no heading stands for.
    browser.Find([](const DialogUser& user) {
        user.Choose(L"Channel");
        user.Enter(L"name", L"=", L"*");
    });
    EXPECT_EQ(results.SortArrows(), L"-----");

    browser.Filter([](const DialogUser& user) {
        EXPECT_EQ(user.left.SortArrows(), L"-");
        Click(user.left.Heading(0));
        EXPECT_EQ(user.left.SortArrows(), L"^");
        Click(user.left.Heading(0));
        EXPECT_EQ(user.left.SortArrows(), L"v");

        user.Choose(L"Channel");
        Click(user.right.Heading(1));
        EXPECT_EQ(user.right.SortArrows().substr(0, 3), L"-^-");
        Click(user.right.Heading(0));
        EXPECT_EQ(user.right.SortArrows().substr(0, 3), L"^--");
        Photograph(L"sample-filter-sorted");

        // Another entity brings other attributes into the right list, and Toggle changes which
        // entities the left one has; in both cases the arrow goes.
        user.Choose(L"Measurement");
        EXPECT_EQ(user.right.SortArrows().substr(0, 3), L"---");
        DialogUser::Toggle(user.left);
        EXPECT_EQ(user.left.SortArrows(), L"-");
    });
}

TEST_F(SampleQueries, ASavedFilterIsLoadedByAnotherBrowser)
{
    const TempFolder folder;
    const String file = folder.Path(L"torque.tsf");
    // Kept as plain names, so it still serves after the first control is closed and for the second
    // browser too.
    const Names withTorque = browser.Those(L"Test", Over(L"children", kHasTorque));
    const auto save = [&](const DialogUser& user) {
        user.Choose(L"Channel");
        // In capitals, so it finds Torque only when case does not count. The check box below is
        // pressed just when it is set, since a press toggles it.
        user.Enter(L"name", L"=", L"TORQUE");
        if (user.IsChecked(IDC_QUERY_CASE_SENSITIVE))
            user.Press(IDC_QUERY_CASE_SENSITIVE);
        UseFile(user, IDC_QUERY_SAVE_AS, file);
        EXPECT_EQ(ItemText(user.dialog, IDC_QUERY_FILE_NAME), Exact(file));

        // None of this reaches the file.
        user.Enter(L"name", L"=", L"Speed");
        UseFile(user, IDC_QUERY_SAVE_AS, {});
        user.Enter(L"minimum", L"<", L"low");
        // The test counts on the dialog being still open after this OK, since Filter ends it with
        // IDCANCEL.
        user.Press(IDOK);
    };
    browser.Filter(save, IDCANCEL);
    EXPECT_EQ(browser.TestsInTree(), withTorque) << "what is saved is in effect";
    // With the first control closed, the file is what the other one has to go by.
    browser.host.CloseControl();

    SampleBrowser other;
    const auto load = [&](const DialogUser& user) {
        UseFile(user, IDC_QUERY_LOAD, file);
        user.Choose(L"Channel");
        EXPECT_EQ(user.right.Rows(), L"name = TORQUE");
    };
    // Loading alone fills the dialog and no more: after this cancel no filter is active, and the
    // same steps ended with OK put it into effect.
    other.Filter(load, IDCANCEL);
    EXPECT_FALSE(other.IsFilterActive());
    EXPECT_EQ(other.TestsInTree(), other.Those(L"Test", kAny));
    other.Filter(load);
    EXPECT_EQ(other.TestsInTree(), withTorque);
}

TEST_F(SampleQueries, AFileThatFailsIsReportedAndChangesNothing)
{
    const TemporaryFile letter("Dear Sir");
    // The dot at the end keeps a file dialog from adding a default extension, and Windows drops it
    // when the file is opened. The message is still expected to show the path with the dot.
    const String path = letter.Path() + L".";
    browser.Filter([&](const DialogUser& user) {
        AskForTorque(user);
        // Declared ahead of UseFile, because the message box comes up once the file dialog has
        // been answered.
        ExpectedMessageBox complaint(IDOK, L"filter-load-unreadable");
        UseFile(user, IDC_QUERY_LOAD, path);
        EXPECT_EQ(complaint.Caption(), L"Load filter");
        EXPECT_EQ(complaint.Text(), L"Error while loading filter file.\n" + std::wstring(path.view()) +
                                        L"\nline 1: expected 'filters' but found 'Dear'");
        // The failed load leaves the condition entered before it, and the OK that follows applies
        // it.
        EXPECT_EQ(user.right.Rows(), L"name = Torq*");
    });
    EXPECT_EQ(browser.TestsInTree(), browser.Those(L"Test", Over(L"children", kHasTorque)));
    EXPECT_EQ(browser.FilterFile(), L"");
    EXPECT_EQ(letter.Read(), "Dear Sir");

    // A file that cannot be read is not taken, so the file becomes one that cannot be written after it is named.
    const TemporaryFile target("filters\nend\n");
    browser.Control()->put_FilterFileName(Bstr(target.Path()).get());
    EXPECT_EQ(browser.FilterFile(), target.Path().c_str());
    // A folder takes the file's place under the same path: the name stays in use, while writing to
    // it as a file fails.
    target.Remove();
    ASSERT_TRUE(CreateDirectoryW(target.Path().c_str(), nullptr));
    const ExpectedMessageBox complaint;
    browser.Filter(AskForTorque);
    EXPECT_EQ(complaint.Text(), L"Error while saving filter file.");
    RemoveDirectoryW(target.Path().c_str());
}

TEST_F(SampleQueries, ChosenColumnsShowAndComeBackThroughTheUserSettings)
{
    const std::wstring configured = browser.List().Headings();
    // Runs twice, first cancelled and then confirmed. Both runs check the same states, so the
    // second also shows that the cancel left no tick behind.
    const auto tick = [](const DialogUser& user) {
        EXPECT_EQ(user.left.Selected(), L"Measurement");
        Click(user.right.Cell(L"version"));
        EXPECT_EQ(user.right.StateImage(L"version"), 2) << "a click on the text only selects";
        // Ctrl adds to the selection, so the space bar acts on version, duration and bench
        // together.
        Click(user.right.Cell(L"duration"), {VK_CONTROL});
        Click(user.right.Cell(L"bench"), {VK_CONTROL});
        PressKey(VK_SPACE);
        EXPECT_EQ(user.right.StateImage(L"duration"), 3);
        // Takes `started` away: it is missing from the headings expected after the OK.
        Click(user.right.CheckBox(L"started"));

        user.Choose(L"Test (test)");
        Click(user.right.CheckBox(L"name"));
        // The image of the entity follows its attributes: 6 once `name` is unticked, 7 as soon as
        // `engineer` is ticked.
        EXPECT_EQ(user.left.StateImage(L"Test (test)"), 6);
        Click(user.right.CheckBox(L"engineer"));
        EXPECT_EQ(user.left.StateImage(L"Test (test)"), 7);
        Photograph(L"sample-attributes");
    };
    browser.ChooseAttributes(tick, IDCANCEL);
    EXPECT_EQ(browser.List().Headings(), configured);
    browser.ChooseAttributes(tick);
    EXPECT_EQ(browser.List().Headings(), L"Measurements, duration, version, bench, engineer");

    // Expands a test and selects a measurement below it, so the list has one row to compare. The
    // last of its five values comes from the test, the others from the measurement.
    Click(browser.ButtonOf(1, 1));
    Click(browser.LabelOf(2));
    EXPECT_EQ(browser.List().Rows(), L"Cold stop 152.7 1.1 2 Ines Müller");
    Photograph(L"sample-columns");

    constexpr int kWidth = 150;
    // Column 4 is the last one, `engineer`. Its width has to travel in the settings along with the
    // choice of columns.
    ListView_SetColumnWidth(browser.List().Handle(), 4, kWidth);
    const std::wstring settings = Read(browser.Control(), &IORVTreeNodeBrowser::get_UserSettings);
    SampleBrowser other;
    other.Control()->put_UserSettings(Bstr(settings).get());
    EXPECT_EQ(other.List().Headings(), browser.List().Headings());
    EXPECT_NEAR(ListView_GetColumnWidth(other.List().Handle(), 4), kWidth, 1);
}

TEST_F(SampleQueries, AnEntityOffTheWayIsListedOnceItHasAColumn)
{
    // The way from a channel up to the root passes its group, measurement and test. Unit lies off
    // that way, so the first list below does not have it.
    browser.Control()->put_SelectType(browser.sample->GetModel()->FindEntity(L"Channel").get());
    browser.ChooseAttributes([](const DialogUser& user) {
        EXPECT_EQ(user.left.Rows(), L"Channel, Channel group (group), Measurement (measurement), Test (test)");
        user.Choose(L"Unit (unit)");
        // Two clicks sort in reverse and bring Unit to row 0. The ticks that follow must still go
        // to Unit, not to an entity that now stands at its former row.
        Click(user.left.Heading(0));
        Click(user.left.Heading(0));
        EXPECT_EQ(user.left.Row(L"Unit (unit)"), 0) << "sorting must not change whose attributes are ticked";
        Click(user.right.Cell(L"factor"));
        Click(user.right.Cell(L"offset"), {VK_CONTROL});
        // A click on the check box of a selected row ticks the whole selection, so `offset`
        // becomes a column as well.
        Click(user.right.CheckBox(L"factor"));
    });
    EXPECT_TRUE(browser.List().Headings().ends_with(L", factor, offset")) << browser.List().Headings();

    browser.ChooseAttributes([](const DialogUser& user) {
        EXPECT_EQ(user.left.StateImage(L"Unit (unit)"), 7);
        EXPECT_EQ(WindowText(user.ButtonOf(user.left)), L"Reduce list");
        Photograph(L"sample-attributes-all");
    });
}

TEST_F(SampleQueries, EachEntityRowShowsTheIconOfItsBrowseElement)
{
    using Icons = std::vector<std::pair<std::wstring, int>>;
    // The "browseicon" values of examples/data/sample.browse.
    const auto expectIcons = [](const SeenList& list, const Icons& icons) {
        // With the number of rows equal, looking up the expected names covers the list, and an
        // extra entity fails.
        ASSERT_EQ(list.Count(), std::ssize(icons));
        for (const auto& [name, icon] : icons)
        {
            EXPECT_EQ(list.Image(name), icon) << name;
            EXPECT_TRUE(list.ShowsImage(name)) << name;
        }
    };
    browser.Filter(
        [&](const DialogUser& user) {
            user.Toggle(user.left);
            expectIcons(user.left, {{L"Test", 17},
                                    {L"Measurement", 19},
                                    {L"Channel group", 21},
                                    {L"Channel", 22},
                                    {L"Unit", 24},
                                    {L"Event", 30}});
        },
        IDCANCEL);
    browser.ChooseAttributes(
        [&](const DialogUser& user) {
            expectIcons(user.left, {{L"Measurement", 19}, {L"Test (test)", 17}});
        },
        IDCANCEL);
}

TEST_F(SampleQueries, HelpGoesToTheHostWhichMayCloseTheControlThere)
{
    // Asks twice in each dialog, with the button and with F1 from inside the right list.
    const auto askForHelp = [](const DialogUser& user) {
        user.Press(IDC_BROWSER_HELP);
        Click(user.right.Cell(L"name"));
        PressKey(VK_RIGHT);
        PressKey(VK_F1);
    };
    browser.ChooseAttributes(askForHelp);
    browser.Find(askForHelp);
    browser.host.Events().On(BrowserEvent::HelpClicked, [&](const DispatchArguments&) {
        // `Of` already counts the event being handled. Three dialogs with two requests each make
        // six, so the control closes at the last one, F1 in the filter dialog.
        if (browser.host.Events().Of(BrowserEvent::HelpClicked).size() == 6)
            browser.host.CloseControl();
    });
    browser.Filter([&](const DialogUser& user) {
        askForHelp(user);
        // By now the control is closed while its dialog is still in use; both lists must bear
        // being refilled.
        user.Toggle(user.left);
        user.Toggle(user.right);
    });

    std::wstring contexts;
    for (const EventRecorder::Event& event : browser.host.Events().Of(BrowserEvent::HelpClicked))
        contexts += event.arguments[0].bstrVal + std::wstring(L" ");
    // Two contexts for each dialog, in the order of opening: attributes, search, filter.
    EXPECT_EQ(contexts, L"10106 10106 10105 10105 10104 10104 ");
}

} // namespace
