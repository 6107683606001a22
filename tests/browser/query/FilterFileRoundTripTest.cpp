// The filter dialog over a filter file: what the user does not change is written back as the file had it.

#include "browser/control/HostedBrowser.h"
#include "browser/query/DialogUser.h"
#include "main/MessageBoxes.h"
#include "module/robustness/Workshop.h"
#include "resources/query/Ids.h"
#include "support/ScratchRegistry.h"

#include <array>
#include <fstream>
#include <span>

namespace
{

constexpr wchar_t kFilterTitle[] = L"Set filter parameters";

// The expected rows in the tests are worked out from these values. Item a has s = abc, i32 = 5, d
// = 0, f = 1 and an owner in Berlin; b has ABC, 20, 1, 0 and an owner in Rome; c has xyz, -1, 0, 1
// and no owner. The attribute `weather` is declared by the items a and c themselves and not by the
// entity. A change to any value here can change expected rows far below.
constexpr wchar_t kItems[] = LR"(
entity Other { name: string }
entity Owner { name: string  city: string  items: ref[] (Item) inverse owner }
entity Item {
    name: string  s: string  i32: int32  d: double  f: float  owner: ref (Owner)  other: ref (Other)
    i8: int8  u32: uint32  u64: uint64
}

Other@1 { name = o }
Owner@1 { name = Anna  city = Berlin }
Owner@2 { name = Bert  city = Rome }
Item@1 { name = a  s = abc  i32 = 5   d = 0  f = 1  owner = @1  other = @1  i8 = -128  weather: string = sun }
Item@2 { name = b  s = ABC  i32 = 20  d = 1  f = 0  owner = @2  u64 = 18446744073709551615 }
Item@3 { name = c  s = xyz  i32 = -1  d = 0  f = 1  u32 = 4294967295  weather: string = sun }
)";

/// The items alone: no relation is followed.
constexpr char kItemsOnly[] = R"(schema "InstanceBrowserConfigurationVer_0_2"
browseroot@1 { name = Item  browsetype = Entity  browseoptions = LIST_TYPE }
globalconfiguration@1 { globalresultconfig = @1  globaltreeconfig = @1  globalattiblistconfig = @1 }
resultconfiguration@1 { resulttype = Item }
treeconfiguration@1 { rootname = Items }
attriblistconfiguration@1 { listtype = Item }
end
)";

/// The items and, below each, its owner, whose conditions are carried to the item.
constexpr char kItemsAndOwners[] = R"(schema "InstanceBrowserConfigurationVer_0_2"
browseroot@1 { name = Item  browsetype = Entity  browseoptions = LIST_TYPE  browsechildren = @1 }
browseelement@1 { name = owner  browsetype = RelAttribute }
globalconfiguration@1 { globalresultconfig = @1  globaltreeconfig = @1  globalattiblistconfig = @1 }
resultconfiguration@1 { resulttype = Item }
treeconfiguration@1 { rootname = Items }
attriblistconfiguration@1 { listtype = Item }
end
)";

/// One root, whose entity is listed; no relation is followed.
std::string ListingOnly(std::string_view entity)
{
    // The name goes in three places, the root, the result list and the attribute list, which have
    // to agree on the entity. A std::string is made first because a string_view cannot be joined
    // with `+` to the literals.
    const std::string name(entity);
    return "schema \"InstanceBrowserConfigurationVer_0_2\"\n"
           "browseroot@1 { name = " +
           name +
           "  browsetype = Entity  browseoptions = LIST_TYPE }\n"
           "globalconfiguration@1 { globalresultconfig = @1  globaltreeconfig = @1  globalattiblistconfig = @1 }\n"
           "resultconfiguration@1 { resulttype = " +
           name + " }\ntreeconfiguration@1 { rootname = Items }\nattriblistconfiguration@1 { listtype = " + name +
           " }\nend\n";
}

std::string FilterFile(std::string_view filters)
{
    // The bodies passed in begin and end with a line break, so together with the ones added here a
    // blank line stands after "filters" and before "end", which is how the dialog writes a file.
    // Without them a comparison byte for byte would fail.
    return "filters\n" + std::string(filters) + "\nend\n";
}

/// `depth` groups around `inside`, as the filter file is written.
std::string Nested(int depth, std::string_view inside)
{
    // `inside` brings its own leading blank: a depth of 2 around " x" gives " ( ( x ) )".
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += " (";
    text += inside;
    for (int level = 0; level < depth; ++level)
        text += " )";
    return text;
}

ComPtr<ToStructureDa> CacheOf(std::wstring_view storeText)
{
    // A failed load is reported but does not stop the test, so the cache is returned in either
    // case and the load error stands in the test's output.
    ComPtr<ToStructureDa> cache = MakeObject<ToStructureDa>();
    EXPECT_EQ(cache->LoadText(storeText), DataCache::eOkDa) << Exact(cache->GetLoadError());
    return cache;
}

/// The control over a small store, with a filter file in force.
class ItemBrowser : public HostedBrowser
{
public:
    // Takes only the body of the filter file and wraps it with FilterFile; the constructor below
    // takes the whole text, for files that are laid out in another way.
    ItemBrowser(const char* definition, std::string_view filters)
        : ItemBrowser(MakeCache(kItems), definition, FilterFile(filters))
    {
    }

    ItemBrowser(ComPtr<ToStructureDa> cache, std::string_view definition, std::string_view fileText)
        : m_items(std::move(cache)), m_definition(definition), file(fileText)
    {
        // The store is opened before the filter file is named, and the root is expanded last, so
        // the rows that a test reads first are already filtered. Naming a file also switches the
        // filter on, which is why tests that want it off have to say so afterwards.
        EXPECT_EQ(Control()->OpenStore(m_store.get(), Bstr(m_definition.Path()).get()), S_OK);
        Control()->put_FilterFileName(Bstr(file.Path()).get());
        Click(ButtonOf(kRoot, 0));
    }

    /// As a host does that opens the store again; the root is expanded only when asked.
    void OpenAgain(bool expand)
    {
        // Opening the store leaves the root closed, so without the click the tree shows no items.
        EXPECT_EQ(Control()->OpenStore(m_store.get(), Bstr(m_definition.Path()).get()), S_OK);
        if (expand)
            Click(ButtonOf(kRoot, 0));
    }

    void Filter(const std::function<void(const DialogUser&)>& use, int button = IDOK)
    {
        // Both expectations must stand before the right click, because the click opens the menu
        // and the menu's command opens the dialog. `use` runs while the dialog is open, and
        // `button` then ends it; tests whose OK is refused pass IDCANCEL.
        const auto dialog = ExpectUser(kFilterTitle, use, button);
        const ExpectedMenu menu(L"Filter...");
        RightClick(LabelOf(kRoot));
    }

private:
    // Members are initialized in the order of their declaration: the store is made from the cache,
    // so the cache has to stay above it.
    const ComPtr<ToStructureDa> m_items;
    const ComPtr<IRuntimeStore> m_store = MakeStore(m_items);
    const TemporaryFile m_definition;

public:
    // Public, because tests compare its text after each OK. It is the file named at the start;
    // after a load or a Save As the control may be working with another one.
    const TemporaryFile file;
};

/// Each of what the dialog cannot show, alone, and the items that it lets through, worked out by hand.
struct Unshown
{
    // The body between "filters" and "end", in the exact form in which the dialog writes it, so
    // that it serves both as the input and as the expected output.
    const char* filters;
    // The names of the items that pass, with a blank between them; an empty text means that none
    // does.
    const wchar_t* shown;
};

// The first case compares with case, so `not s = "abc"` lets ABC and xyz through: b and c. In the
// second, c fails `i32 > 0` with -1 but passes by `d = 0`, so all three are shown. In the last, a
// passes `i32 < 10` but has no u32, which leaves c. The filter on Other says nothing about items,
// so there only `i32 > 0` decides: a and b.
constexpr Unshown kUnshown[] = {
    {"\nfilter Item {\n    not s = string \"abc\"\n}\n", L"b c"},
    {"\nfilter Item {\n    i32 > int32 0\n    or d = double 0\n}\n", L"a b c"},
    {"\nfilter Item {\n    owner.city = string \"Berlin\"\n}\n", L"a"},
    {"\nfilter Other {\n    name = string \"o\"\n}\n\nfilter Item {\n    i32 > int32 0\n}\n", L"a b"},
    // The dialog lists no attribute of these types.
    {"\nfilter Item {\n    i8 = int8 -128\n}\n", L"a"},
    {"\nfilter Item {\n    u64 = uint64 18446744073709551615\n    and i32 > int32 0\n}\n", L"b"},
    {"\nfilter Item {\n    i32 < int32 10\n    and u32 > int64 0\n}\n", L"c"},
};

/// Besides each of those, what the dialog shows only in part or as another text.
constexpr Unshown kPartlyShown[] = {
    {"\nfilter Item {\n    i32 > int32 0\n    and i32 < int32 10\n}\n", L"a"},
    {"\nfilter Item {\n    s = string \"abc\" nocase\n    and name = string \"b\"\n}\n", L"b"},
    {"\nfilter Item {\n    i32 > int32 0\n    and s = string \"ABC\" nocase\n}\n", L"a b"},
    // No item has an empty text, nor a missing one.
    {"\nfilter Item {\n    s = string \"\"\n}\n", L""},
    {"\nfilter Item {\n    s <> string \"\"\n    and i32 > int32 0\n}\n", L"a b"},
    {"\nfilter Item {\n    i32 = int32 NoValue\n}\n", L""},
    {"\nfilter Item {\n    d = double NoValue\n}\n", L""},
    // A list shows a text only up to a NUL.
    {"\nfilter Item {\n    s = string \"a\\u0000b\"\n}\n", L""},
};

std::string ReadFileText(const String& path)
{
    // The bytes are copied into the string one for one, without decoding, so a text outside ASCII
    // compares as the UTF-8 it is stored in.
    const std::vector<std::uint8_t> bytes = hv::qar::osdep::ReadWholeFile(path);
    return {bytes.begin(), bytes.end()};
}

/// Confirms the filter dialog three times without an edit; each time the file must read `expected`, and the tree show
/// the items `shown`, unless that is left out.
void ExpectKeptThroughOks(ItemBrowser& browser, const std::string& expected, const std::optional<std::wstring>& shown)
{
    // Each round starts from what the round before left in force. A condition that is written
    // correctly once, but is dropped from what the control keeps in memory, would be missing in
    // the second round, and one round alone would not show it.
    for (int round = 1; round <= 3; ++round)
    {
        browser.Filter([](const DialogUser&) {});
        EXPECT_EQ(browser.file.Read(), expected) << "after OK " << round;
        if (shown)
        {
            // The rows are compared as well as the file, as a file can be right while the filter
            // in force has lost a condition.
            EXPECT_EQ(browser.WalkRows(), *shown) << "after OK " << round;
        }
    }
}

// The test framework makes a new fixture object for each test, so what one test leaves in the
// registry is not there for the next.
class FilterFileRoundTrip : public testing::Test
{
protected:
    /// Keeps the dialog's place out of the user's profile.
    ScratchRegistry registry{HKEY_CURRENT_USER};
};

// In the groups kept beside a shown condition, `s = "abc"` leaves only a, which then passes by `d
// = 0`. `weather = "sun"` holds for a and c, and `i32 < 10` keeps both, with 5 and -1; `name <>
// "a"` then takes a away and leaves c.
TEST_F(FilterFileRoundTrip, OkWithoutAnEditKeepsWhatTheDialogCannotShowThroughAnyNumberOfOks)
{
    // Besides those, what the dialog shows beside what it cannot show, and a group as deep as a file may nest.
    const Unshown kBeside[] = {
        {"\nfilter Item {\n    s = string \"abc\"\n    and ( d = double 0\n    or f = float 0 )\n}\n", L"a"},
        {"\nfilter Item {\n    s = string \"abc\"\n    and ( ( d = double 0\n    or f = float 0 ) )\n}\n", L"a"},
        // Only some items have the attribute, which the dialog does not list.
        {"\nfilter Item {\n    weather = string \"sun\"\n}\n", L"a c"},
        {"\nfilter Item {\n    weather = string \"sun\"\n    and i32 < int32 10\n}\n", L"a c"},
        {"\nfilter Item {\n    i32 < int32 10\n    and weather = string \"sun\"\n    and name <> string \"a\"\n}\n",
         L"c"},
    };
    // This case is built at run time, so it cannot stand in the arrays of literals; the pairs own
    // their strings for that reason. Two hundred groups are the most that a filter may nest, as
    // the complaint about one more says elsewhere in these tests.
    std::vector<std::pair<std::string, std::wstring>> files = {{"\nfilter Item {\n    s = string \"abc\"\n    and" +
                                                                    Nested(200, " d = double 0\n    or f = float 0") +
                                                                    "\n}\n",
                                                                L"a"}};
    // The arrays differ in length and so in type; as spans they can go through one loop.
    for (const std::span<const Unshown> cases :
         {std::span<const Unshown>(kUnshown), std::span<const Unshown>(kPartlyShown),
          std::span<const Unshown>(kBeside)})
    {
        for (const Unshown& entry : cases)
            files.emplace_back(entry.filters, entry.shown);
    }
    for (const auto& [filters, shown] : files)
    {
        // The trace is cut at 120 characters, because the case with two hundred groups would fill
        // the output.
        SCOPED_TRACE(filters.substr(0, 120));
        // A new browser for each file, so that nothing kept from the case before can make this one
        // pass.
        ItemBrowser browser(kItemsOnly, filters);
        // Written as the dialog writes them, so that they come back byte for byte.
        ExpectKeptThroughOks(browser, FilterFile(filters), shown);
    }
}

// The definition lists only Item, so the filter on Other has no place in the dialog and has to be
// kept on the side. Each case then does something between two OKs that could make the control
// forget it, such as opening the store again.
TEST_F(FilterFileRoundTrip, OkKeepsTheFilterOfAnEntityThatTheTreeDoesNotListWhateverTheHostDoesBetween)
{
    const std::string filters = "\nfilter Other {\n    name = string \"o\"\n}\n\nfilter Item {\n    i32 > int32 0\n}\n";
    struct Between
    {
        const char* what;
        // Runs after the checks of a round, so its effect is first seen in the next one.
        std::function<void(ItemBrowser&)> act;
        /// The items that the tree shows after the next OK: none while the root is closed.
        const wchar_t* shown;
    };
    const Between kBetween[] = {
        {"OpenStore and the expand", [](ItemBrowser& browser) { browser.OpenAgain(true); }, L"a b"},
        {"OpenStore alone", [](ItemBrowser& browser) { browser.OpenAgain(false); }, L""},
        {"OpenStore twice, then the expand",
         [](ItemBrowser& browser) {
             browser.OpenAgain(false);
             browser.OpenAgain(true);
         },
         L"a b"},
        {"Refresh", [](ItemBrowser& browser) { EXPECT_EQ(browser.Control()->RefreshAll(), S_OK); }, L"a b"},
        {"a selection", [](ItemBrowser& browser) { Click(browser.LabelOf(1)); }, L"a b"},
        {"filter off and on",
         [](ItemBrowser& browser) {
             browser.Control()->put_FilterActive(0);
             browser.Control()->put_FilterActive(1);
         },
         L"a b"},
    };
    for (const Between& between : kBetween)
    {
        SCOPED_TRACE(between.what);
        ItemBrowser browser(kItemsOnly, filters);
        // The expected rows differ only from the second round on. In the first, the root is still
        // expanded by the constructor and a and b are shown; after "OpenStore alone" the root is
        // closed, so rounds two and three expect an empty text although the file is still kept
        // whole.
        for (int round = 1; round <= 3; ++round)
        {
            browser.Filter([](const DialogUser&) {});
            EXPECT_EQ(browser.file.Read(), FilterFile(filters)) << "after OK " << round;
            EXPECT_EQ(browser.WalkRows(), round == 1 ? L"a b" : between.shown) << "after OK " << round;
            between.act(browser);
        }
    }
}

// As above, but the filter may be off while the store is opened, the file is named or the settings
// are put back. What is kept for the dialog then has to survive without being applied to the tree.
TEST_F(FilterFileRoundTrip, OkWithTheFilterOffKeepsTheFilterOfAnEntityThatTheTreeDoesNotList)
{
    const std::string filters = "\nfilter Other {\n    name = string \"o\"\n}\n\nfilter Item {\n    i32 > int32 0\n}\n";
    struct Between
    {
        const char* what;
        std::function<void(ItemBrowser&)> act;
    };
    const Between kBetween[] = {
        {"OpenStore and the expand", [](ItemBrowser& browser) { browser.OpenAgain(true); }},
        {"OpenStore alone", [](ItemBrowser& browser) { browser.OpenAgain(false); }},
        {"the same file named again",
         [](ItemBrowser& browser) {
             // Naming the file that is already in force must not lose what was read from it.
             EXPECT_EQ(browser.Control()->put_FilterFileName(Bstr(browser.file.Path()).get()), S_OK);
         }},
        {"the settings read and put back",
         [](ItemBrowser& browser) {
             // The lambda is called at once, so that the settings can be a constant although
             // get_UserSettings fills in an out parameter.
             const Bstr settings = [&] {
                 Bstr text;
                 EXPECT_EQ(browser.Control()->get_UserSettings(text.put()), S_OK);
                 return text;
             }();
             EXPECT_EQ(browser.Control()->put_UserSettings(settings.get()), S_OK);
         }},
    };
    // Each case runs twice, with the filter off before the step and with it left on, because the
    // control may keep the conditions along different paths.
    for (const bool offBefore : {true, false})
    {
        for (const Between& between : kBetween)
        {
            SCOPED_TRACE(std::string(between.what) + (offBefore ? ", the filter off" : ", the filter on"));
            ItemBrowser browser(kItemsOnly, filters);
            for (int round = 1; round <= 3; ++round)
            {
                // Needed in each round and not just once, since the OK that ended the round before
                // has switched the filter on again.
                if (offBefore)
                    browser.Control()->put_FilterActive(0);
                between.act(browser);
                // What was kept for the dialog does not switch the filter on.
                if (offBefore)
                {
                    EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterActive), 0) << "round " << round;
                }
                browser.Filter([&](const DialogUser& user) {
                    // The item's condition is shown; the other entity's is kept unseen.
                    EXPECT_EQ(user.right.Rows().substr(0, 7), L"i32 > 0") << "round " << round;
                    // The address of the first case is compared, so that one picture is taken and
                    // not one for each case and round.
                    if (offBefore && round == 2 && &between == kBetween)
                        Photograph(L"filter-off-after-open-store");
                });
                EXPECT_EQ(browser.file.Read(), FilterFile(filters)) << "after OK " << round;
            }
            // The dialog's OK switches the filter on.
            browser.OpenAgain(true);
            // The store was opened again with the root expanded because some cases leave it
            // closed. With the filter off, c would be listed too; its absence shows that the
            // filter is on.
            EXPECT_EQ(browser.WalkRows(), L"a b");
        }
    }
}

// The browser starts with a filter that shows only c, and the loaded file lets other items through
// in each case, so the rows tell which of the two files is in force after OK.
TEST_F(FilterFileRoundTrip, OkAfterLoadingAFileKeepsWhatTheDialogCannotShow)
{
    const char* start = "\nfilter Item {\n    name = string \"c\"\n}\n";
    for (const Unshown& entry : kUnshown)
    {
        SCOPED_TRACE(entry.filters);
        ItemBrowser browser(kItemsOnly, start);
        const TemporaryFile loaded(FilterFile(entry.filters));
        browser.Filter([&](const DialogUser& user) {
            // The expectation for the file dialog must be in place before the button is pressed,
            // as the press opens that dialog.
            const ExpectedDialog load(L"Load filter", [&](HWND files) { ChooseFile(files, loaded.Path()); });
            user.Press(IDC_QUERY_LOAD);
            // The dialog already names the loaded file here, while the control takes the name over
            // with OK.
            EXPECT_EQ(ItemText(user.dialog, IDC_QUERY_FILE_NAME), loaded.Path().c_str());
        });
        // Loading moves the control to the other file: OK leaves the loaded one with the same
        // text, and the one from before is not written to.
        EXPECT_EQ(loaded.Read(), FilterFile(entry.filters));
        EXPECT_EQ(browser.file.Read(), FilterFile(start));
        EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterFileName), Exact(loaded.Path()));
        EXPECT_EQ(browser.WalkRows(), entry.shown);
    }
}

// Save As writes its file at once, before the dialog is closed, and the control goes on with the
// new name after OK. What the dialog cannot show has to be in that file as well, not only in the
// one it came from.
TEST_F(FilterFileRoundTrip, SaveAsWritesWhatTheDialogCannotShowToTheNewFile)
{
    for (const Unshown& entry : kUnshown)
    {
        SCOPED_TRACE(entry.filters);
        ItemBrowser browser(kItemsOnly, entry.filters);
        const TempFolder folder;
        // The extension is given so that the path compared below is the one that the file dialog
        // hands back.
        const String saved = folder.Path(L"saved.tsf");
        browser.Filter([&](const DialogUser& user) {
            const ExpectedDialog save(L"Select new filter filename", [&](HWND files) { ChooseFile(files, saved); });
            user.Press(IDC_QUERY_SAVE_AS);
            EXPECT_EQ(ItemText(user.dialog, IDC_QUERY_FILE_NAME), saved.c_str());
            // Checked inside the callback, because after OK a second write could hide that the
            // first one was incomplete.
            EXPECT_EQ(ReadFileText(saved), FilterFile(entry.filters)) << "before OK";
        });
        EXPECT_EQ(ReadFileText(saved), FilterFile(entry.filters));
        EXPECT_EQ(browser.file.Read(), FilterFile(entry.filters));
        EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterFileName), Exact(saved));
        EXPECT_EQ(browser.WalkRows(), entry.shown);
    }
}

// An edit is made before the file dialog is cancelled. The cancel must leave the old name and file
// alone, but must not throw the edit away either, since OK still has to write it.
TEST_F(FilterFileRoundTrip, ASaveAsCancelledAtTheFileDialogWritesNothingAndLosesNothing)
{
    const char* filters = "\nfilter Other {\n    name = string \"o\"\n}\n\n"
                          "filter Item {\n    not s = string \"abc\"\n    and name > string \"a\"\n}\n";
    ItemBrowser browser(kItemsOnly, filters);
    browser.Filter([&](const DialogUser& user) {
        user.Enter(L"i32", L">", L"0");
        const ExpectedDialog save(L"Select new filter filename", [](HWND files) { ClickItem(files, IDCANCEL); });
        user.Press(IDC_QUERY_SAVE_AS);
        EXPECT_EQ(ItemText(user.dialog, IDC_QUERY_FILE_NAME), browser.file.Path().c_str());
        // Read while the dialog is still open: the edit so far exists only in its rows.
        EXPECT_EQ(browser.file.Read(), FilterFile(filters)) << "nothing is written yet";
    });
    EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterFileName), Exact(browser.file.Path()));
    // The new condition is joined with `and` after those that were there, and the unshown `not`
    // keeps its place. Item a fails on s and c on i32 = -1, which leaves b.
    EXPECT_EQ(browser.file.Read(), FilterFile("\nfilter Other {\n    name = string \"o\"\n}\n\n"
                                              "filter Item {\n    not s = string \"abc\"\n    and name > string \"a\"\n"
                                              "    and i32 > int32 0\n}\n"));
    EXPECT_EQ(browser.WalkRows(), L"b");
}

// The empty operand makes the row read "s <>", just two cells. Entering an empty operator clears
// the row, and the condition is then gone from the file, so only `name > "a"` remains and b and c
// pass.
TEST_F(FilterFileRoundTrip, AConditionOnAnEmptyTextShowsAsOneUntilItsRowIsEdited)
{
    ItemBrowser browser(kItemsOnly, "\nfilter Item {\n    s <> string \"\"\n    and name > string \"a\"\n}\n");
    browser.Filter([](const DialogUser& user) {
        EXPECT_EQ(user.right.Rows(), L"name > a, s <>");
        user.Enter(L"s", L"", L"");
    });
    EXPECT_EQ(browser.file.Read(), FilterFile("\nfilter Item {\n    name > string \"a\"\n}\n"));
    EXPECT_EQ(browser.WalkRows(), L"b c");
}

// The short list shows "i32" and "name", and the unshown `not s = "abc"` has no row. There is no
// row for d yet, so Enter extends the list before it fills it in. The file must then hold the kept
// condition first, the changed one in its old place and the new one at the end. Only b passes:
// ABC, 20 and 1.
TEST_F(FilterFileRoundTrip, AnEditChangesOnlyWhatWasEdited)
{
    ItemBrowser browser(kItemsOnly, "\nfilter Item {\n    not s = string \"abc\"\n    and i32 > int32 0\n}\n");
    browser.Filter([](const DialogUser& user) {
        EXPECT_EQ(user.right.Rows(), L"i32 > 0, name");
        user.Enter(L"i32", L">", L"3");
        user.Enter(L"d", L">", L"0");
    });
    EXPECT_EQ(
        browser.file.Read(),
        FilterFile("\nfilter Item {\n    not s = string \"abc\"\n    and i32 > int32 3\n    and d > double 0\n}\n"));
    EXPECT_EQ(browser.WalkRows(), L"b");
}

/// Replaces the operand of a row by typing, as the cell's editor opens with all of it selected.
void TypeOperand(const DialogUser& user, std::wstring_view attribute, std::wstring_view operand)
{
    // Unlike DialogUser::Enter, this leaves the operator as it is and does not extend the list, so
    // the row has to be listed already; otherwise looking up the cell throws.
    Click(user.right.Cell(attribute, DialogUser::kOperand));
    TypeText(operand);
    PressKey(VK_RETURN);
}

// At first only a passes, as 5 lies in [1, 5], 0 lies outside [0.25, 0.5] and abc is listed.
// Moving the lower end of the range to -1 lets c in with its -1 and xyz. The d and s rows are not
// touched by that edit and must keep both of their values.
TEST_F(FilterFileRoundTrip, EveryOperandShowsInItsCellAndAnEditOfOneRowKeepsTheOthersWhole)
{
    ItemBrowser browser(kItemsOnly,
                        "\nfilter Item {\n    i32 within int32 [1, 5]\n    and d outside double [0.25, 0.5]\n"
                        "    and s = string [\"abc\", \"xyz\"]\n}\n");
    EXPECT_EQ(browser.WalkRows(), L"a");
    browser.Filter([](const DialogUser& user) {
        // "[]" stands for within and "][" for outside, and a list of values is joined by a comma
        // and a blank.
        EXPECT_EQ(user.right.Rows(), L"s = abc, xyz, d ][ 0.25, 0.5, i32 [] 1, 5, name");
        Photograph(L"filter-every-operand");
        TypeOperand(user, L"i32", L"-1, 5");
        EXPECT_EQ(user.right.Text(user.right.Row(L"i32"), DialogUser::kOperand), L"-1, 5");
    });
    EXPECT_EQ(browser.file.Read(), FilterFile("\nfilter Item {\n    i32 within int32 [-1, 5]\n"
                                              "    and d outside double [0.25, 0.5]\n"
                                              "    and s = string [\"abc\", \"xyz\"]\n}\n"));
    EXPECT_EQ(browser.WalkRows(), L"a c");

    // A list of texts, each as the file has it, whatever commas, quotes and blanks it holds.
    browser.Filter(
        [](const DialogUser& user) { TypeOperand(user, L"s", LR"("a, b", " x ", "", """q""", p"q, 1,5, xyz)"); });
    // The typed text holds seven values. Quotes are needed around "a, b" for its comma and blank,
    // around " x " and the empty text, and around one that begins with a quote, whose own quotes
    // are doubled. `p"q` and `1,5` go without: the quote is inside, and no blank follows the
    // comma. The edited row is written with `like`, the rows left alone with the operators they
    // had.
    const std::string listed = FilterFile("\nfilter Item {\n    i32 within int32 [-1, 5]\n"
                                          "    and d outside double [0.25, 0.5]\n"
                                          "    and s like string [\"a, b\", \" x \", \"\", \"\\\"q\\\"\", \"p\\\"q\", "
                                          "\"1,5\", \"xyz\"]\n}\n");
    EXPECT_EQ(browser.file.Read(), listed);
    EXPECT_EQ(browser.WalkRows(), L"c");
    browser.Filter([](const DialogUser& user) {
        // The same text comes back from the file, so what is shown can be read in again.
        EXPECT_EQ(user.right.Text(user.right.Row(L"s"), DialogUser::kOperand),
                  LR"("a, b", " x ", "", """q""", p"q, 1,5, xyz)");
        // Another value at the end: the shown ones read back as they were.
        Click(user.right.Cell(L"s", DialogUser::kOperand));
        // The editor opens with all its text selected; End puts the caret behind it, so that the
        // typing adds to the list and does not replace it.
        PressKey(VK_END);
        TypeText(L", abc");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(browser.file.Read(),
              FilterFile("\nfilter Item {\n    i32 within int32 [-1, 5]\n"
                         "    and d outside double [0.25, 0.5]\n"
                         "    and s like string [\"a, b\", \" x \", \"\", \"\\\"q\\\"\", \"p\\\"q\", "
                         "\"1,5\", \"xyz\", \"abc\"]\n}\n"));
    // With abc added the list matches a again, next to c with its xyz.
    EXPECT_EQ(browser.WalkRows(), L"a c");
}

// A refused operand must neither be written nor be lost: the dialog stays open with the row
// selected, and both OK and Save As complain before any file is touched.
TEST_F(FilterFileRoundTrip, AnOperandThatDoesNotFitItsOperatorIsRefusedWithAMessageAndTheDialogStaysOpen)
{
    // The message for a wrong number of values. The other one, below, is for text that cannot be
    // split into values at all, and each case names the one it expects.
    constexpr wchar_t kCount[] = L"does not fit its operator. A range, [] or ][, takes two values, its ends; <, <=, > "
                                 L"and >= take one; = and <> take one or more. Values are separated by a comma and a "
                                 L"blank, as in \"1, 5\".";
    constexpr wchar_t kUnreadable[] =
        L"cannot be read as a list of values. Values are separated by a comma and a blank; "
        L"a value that holds a comma and a blank, or begins with a quote, goes in quotes, "
        L"with each of its own quotes doubled.";
    struct Refused
    {
        const wchar_t* attribute;
        // Null means that the row's operator stays as the file has it, and only the operand is
        // typed.
        const wchar_t* operatorText;
        const wchar_t* operand;
        // The row as the message quotes it, its name and operator without the operand.
        const wchar_t* row;
        const wchar_t* reason;
    };
    // The first cases give a range one or three values instead of two, and then a comparison two
    // instead of one. Of the unreadable ones, the first lacks its closing quote, the second has
    // text after a closing quote, and the last two have nothing where a value should stand,
    // between two commas or at the end.
    const Refused kRefused[] = {
        // The edit that made "from 2 to 5" into "equals 2".
        {L"i32", nullptr, L"2", L"i32 []", kCount},
        {L"i32", nullptr, L"1, 2, 3", L"i32 []", kCount},
        {L"d", nullptr, L"0", L"d ][", kCount},
        {L"name", L"<", L"a, b", L"name <", kCount},
        {L"name", L">=", L"\"a\", \"b\"", L"name >=", kCount},
        {L"s", nullptr, L"\"abc", L"s =", kUnreadable},
        {L"s", nullptr, L"\"abc\" x, y", L"s =", kUnreadable},
        {L"s", nullptr, L"abc, , xyz", L"s =", kUnreadable},
        {L"s", nullptr, L"abc, ", L"s =", kUnreadable},
    };
    const char* filters = "\nfilter Item {\n    i32 within int32 [1, 5]\n    and d outside double [0, 1]\n"
                          "    and s = string [\"a\", \"b\"]\n}\n";
    for (const Refused& refused : kRefused)
    {
        SCOPED_TRACE(refused.operand);
        // This definition follows the relation to the owners, so the left list has a second entity
        // that the test can try to move to.
        ItemBrowser browser(kItemsAndOwners, filters);
        browser.Filter(
            [&](const DialogUser& user) {
                // The left list is switched first so that both entities are in it when Owner is
                // chosen below.
                user.Toggle(user.left);
                if (refused.operatorText)
                    user.Enter(refused.attribute, refused.operatorText, refused.operand);
                else
                    TypeOperand(user, refused.attribute, refused.operand);
                for (const int button : {IDOK, IDC_QUERY_SAVE_AS})
                {
                    ExpectedMessageBox complaint(IDOK, L"filter-operand-refused");
                    // No file dialog should come. If one does, it is recorded as a failure and
                    // cancelled, so that the test goes on and does not wait for it.
                    ExpectedDialog noFileYet(L"Select new filter filename", [](HWND files) {
                        ADD_FAILURE() << "the file is asked for";
                        ClickItem(files, IDCANCEL);
                    });
                    noFileYet.MayStayAway();
                    // The press opens the complaint, so its expectation and the one above have to
                    // be alive here; both end with each pass of the loop.
                    user.Press(button);
                    EXPECT_EQ(complaint.Caption(), L"Set filter parameters");
                    EXPECT_EQ(complaint.Text(),
                              L"The operand of \"" + std::wstring(refused.row) + L"\" " + refused.reason);
                    EXPECT_TRUE(IsWindowVisible(user.dialog)) << "the dialog stays open";
                    // The refused row is selected and its list has the focus, so that the user is
                    // where the correction is made.
                    EXPECT_EQ(user.right.Selected(), refused.attribute);
                    EXPECT_EQ(GetFocus(), user.right.Handle());
                }
                // Another entity waits too, as it does for any operand that is not taken.
                user.Choose(L"Owner");
                EXPECT_EQ(user.left.Selected(), L"Item");
                EXPECT_EQ(user.right.Selected(), refused.attribute);
            },
            IDCANCEL);
        EXPECT_EQ(browser.file.Read(), FilterFile(filters));
    }
}

// The box is one setting for the whole filter. Changing it must reach the conditions that have no
// row, and a kept condition alone is enough to set it.
TEST_F(FilterFileRoundTrip, TheCaseBoxGovernsEveryConditionOnTextsThatTheFilterHoldsShownOrNot)
{
    // Besides a shown condition or none: one over a relation, one on an attribute that the dialog does not list, one of
    // an entity that it does not list, and one on numbers, to which case means nothing and which is left as it is.
    const auto filters = [](std::string_view shown, std::string_view nocase, std::string_view added) {
        // `shown` goes in front of the kept conditions, `added` behind them, and `nocase` after
        // each kept one on a text. `u64 > uint64 0` takes no suffix in any case, as it compares
        // numbers.
        const std::string suffix(nocase);
        return "\nfilter Other {\n    name = string \"o\"" + suffix + "\n}\n\nfilter Item {\n    " +
               std::string(shown) + "owner.city = string \"Berlin\"" + suffix + "\n    and weather = string \"sun\"" +
               suffix + "\n    and u64 > uint64 0" + std::string(added) + "\n}\n";
    };
    struct Case
    {
        const char* description;
        std::string given;
        // Whether the box is checked when the dialog opens, which means that case counts.
        bool checked;
        // Whether the user presses the box, which is checked in the case that does so.
        bool clear;
        std::string written;
    };
    // In the third case the kept conditions are given without "nocase", but the shown one has it
    // and comes first. The box opens cleared, and OK then writes "nocase" to the kept conditions
    // as well, not only to the new one on `name`.
    const Case kCases[] = {
        {"the kept conditions set the box, and a new one follows them", filters("", "", ""), true, false,
         filters("", "", "\n    and name <> string \"q\"")},
        {"cleared by the user", filters("", "", ""), true, true,
         filters("", " nocase", "\n    and name <> string \"q\" nocase")},
        {"cleared by the shown condition that comes first", filters("s = string \"abc\" nocase\n    and ", "", ""),
         false, false,
         filters("s = string \"abc\" nocase\n    and ", " nocase", "\n    and name <> string \"q\" nocase")},
    };
    for (const Case& entry : kCases)
    {
        SCOPED_TRACE(entry.description);
        ItemBrowser browser(kItemsOnly, entry.given);
        browser.Filter([&](const DialogUser& user) {
            EXPECT_EQ(user.IsChecked(IDC_QUERY_CASE_SENSITIVE), entry.checked);
            if (entry.clear)
                user.Press(IDC_QUERY_CASE_SENSITIVE);
            // The new condition is entered after the box was pressed, so it shows which setting a
            // condition gets when it is written.
            user.Enter(L"name", L"<>", L"q");
        });
        EXPECT_EQ(browser.file.Read(), FilterFile(entry.written));
    }
}

// Both the floating and the integer operand read "NoValue" in their cells. The edit of another row
// makes OK write a changed file, in which the two must still stand as the bare word with their
// types, not as a quoted text or a number.
TEST_F(FilterFileRoundTrip, AMissingFloatingValueShowsAsTheNoValueText)
{
    ItemBrowser browser(kItemsOnly, "\nfilter Item {\n    d = double NoValue\n    and i32 = int32 NoValue\n}\n");
    browser.Filter([](const DialogUser& user) {
        EXPECT_EQ(user.right.Rows(), L"d = NoValue, i32 = NoValue, name");
        Photograph(L"filter-no-value-operands");
        user.Enter(L"name", L"=", L"b");
    });
    EXPECT_EQ(browser.file.Read(), FilterFile("\nfilter Item {\n    d = double NoValue\n    and i32 = int32 NoValue\n"
                                              "    and name like string \"b\"\n}\n"));
}

// The cell shows "INF" where the file has "inf", and "-INF" typed into it is written as "-inf".
// Every d of the store is finite, so `< inf` and `> -inf` let all three items through, and `<=
// -inf` none.
TEST_F(FilterFileRoundTrip, AnInfiniteOperandShowsAsTheTextThatReadsBackAsIt)
{
    ItemBrowser browser(kItemsOnly, "\nfilter Item {\n    d < double inf\n}\n");
    EXPECT_EQ(browser.WalkRows(), L"a b c");
    browser.Filter([](const DialogUser& user) {
        EXPECT_EQ(user.right.Rows(), L"d < INF, name");
        user.Enter(L"d", L">", L"-INF");
    });
    EXPECT_EQ(browser.file.Read(), FilterFile("\nfilter Item {\n    d > double -inf\n}\n"));
    EXPECT_EQ(browser.WalkRows(), L"a b c");

    browser.Filter([](const DialogUser& user) {
        EXPECT_EQ(user.right.Rows(), L"d > -INF, name");
        user.Enter(L"d", L"<=", L"-INF");
    });
    EXPECT_EQ(browser.file.Read(), FilterFile("\nfilter Item {\n    d <= double -inf\n}\n"));
    EXPECT_EQ(browser.WalkRows(), L"");
}

// The dialog asks before it drops a condition that has no row. The answer is cancel, and after it
// the dialog must still be open, with the file and the tree as they were.
TEST_F(FilterFileRoundTrip, WhatCombiningWouldReplaceIsAskedForAndCancelKeepsTheFile)
{
    // Combining carries the owner's condition to the item, and leaves there no room for the item's own path: over
    // another relation, or over the same one to another operand than the one carried.
    const Unshown kOwnPaths[] = {
        {"\nfilter Owner {\n    city = string Berlin\n}\n\nfilter Item {\n    other.name = string o\n}\n", L"a"},
        {"\nfilter Owner {\n    city = string Berlin\n}\n\nfilter Item {\n    owner.city = string Rome\n}\n", L"b"},
    };
    for (const Unshown& entry : kOwnPaths)
    {
        SCOPED_TRACE(entry.filters);
        ItemBrowser browser(kItemsAndOwners, entry.filters);
        browser.Filter(
            [](const DialogUser& user) {
                // The box is already checked when the dialog opens, so a plain OK is enough to
                // bring up the question.
                EXPECT_TRUE(user.IsChecked(IDC_QUERY_COMBINE));
                const ExpectedMessageBox question(IDCANCEL);
                user.Press(IDOK);
                EXPECT_EQ(question.Caption(), L"Save filter");
                EXPECT_EQ(question.Text(), L"Combining the parameters replaces conditions of the filter file that the "
                                           L"dialog does not show. Save the filter anyway?");
                EXPECT_TRUE(IsWindowVisible(user.dialog)) << "the dialog stays open";
            },
            IDCANCEL);
        // The texts in these files stand without quotes, while the dialog writes them with quotes.
        // The unchanged text therefore shows that nothing was written at all, not even the same
        // conditions.
        EXPECT_EQ(browser.file.Read(), FilterFile(entry.filters));
        EXPECT_EQ(browser.WalkRows(), entry.shown);
    }
}

// Here the question comes after a file has been chosen. Cancelling it must not leave the chosen
// file behind, nor move the dialog or the control to its name.
TEST_F(FilterFileRoundTrip, ASaveAsThatIsNotWantedWhereCombiningReplacesKeepsTheFile)
{
    const char* filters =
        "\nfilter Owner {\n    city = string Berlin\n}\n\nfilter Item {\n    other.name = string o\n}\n";
    ItemBrowser browser(kItemsAndOwners, filters);
    const TempFolder folder;
    const String saved = folder.Path(L"saved.tsf");
    browser.Filter(
        [&](const DialogUser& user) {
            // Two dialogs follow from one press, the choice of a file and then the question, so
            // both expectations are set up before it.
            const ExpectedDialog save(L"Select new filter filename", [&](HWND files) { ChooseFile(files, saved); });
            const ExpectedMessageBox question(IDCANCEL);
            user.Press(IDC_QUERY_SAVE_AS);
            EXPECT_EQ(question.Caption(), L"Save filter");
            EXPECT_FALSE(std::filesystem::exists(saved.c_str()));
            EXPECT_EQ(ItemText(user.dialog, IDC_QUERY_FILE_NAME), browser.file.Path().c_str());
        },
        IDCANCEL);
    EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterFileName), Exact(browser.file.Path()));
    EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterActive), 1);
    EXPECT_EQ(browser.file.Read(), FilterFile(filters));
    EXPECT_EQ(browser.WalkRows(), L"a");
}

// The path has the same form as a carried condition, and the combine box is checked. Were it taken
// for a carried one, it would be dropped as having no source, since there is no filter on Owner.
TEST_F(FilterFileRoundTrip, APathOverAFollowedRelationIsTheFilesUnlessItWasCarried)
{
    // Nothing is carried over "owner" while the owners have no filter, so the path is the file's own.
    const char* own = "\nfilter Item {\n    owner.city = string \"Berlin\"\n}\n";
    ItemBrowser browser(kItemsAndOwners, own);
    // The second OK starts from what the first one left, where a path wrongly remembered as
    // carried would be lost.
    for (int round = 0; round < 2; ++round)
    {
        browser.Filter([](const DialogUser& user) { EXPECT_TRUE(user.IsChecked(IDC_QUERY_COMBINE)); });
        EXPECT_EQ(browser.file.Read(), FilterFile(own));
        EXPECT_EQ(browser.WalkRows(), L"a");
    }
}

// Pressing the combine box writes Owner's condition a second time, as a path from Item. When the
// source changes from Berlin to Rome, the copy has to follow it and not stay beside it, so the
// file still has one condition for each entity.
TEST_F(FilterFileRoundTrip, ACarriedConditionIsCarriedAnewWhenItsSourceChanges)
{
    ItemBrowser browser(kItemsAndOwners, "\nfilter Owner {\n    city = string Berlin\n}\n");
    browser.Filter([](const DialogUser& user) { user.Press(IDC_QUERY_COMBINE); });
    EXPECT_EQ(browser.file.Read(), FilterFile("\nfilter Owner {\n    city = string \"Berlin\"\n}\n\n"
                                              "filter Item {\n    owner.city = string \"Berlin\"\n}\n"));
    EXPECT_EQ(browser.WalkRows(), L"a");

    browser.Filter([](const DialogUser& user) {
        EXPECT_TRUE(user.IsChecked(IDC_QUERY_COMBINE));
        // The change is made on the owner alone; the item's row is not edited.
        user.Choose(L"Owner");
        user.Enter(L"city", L"=", L"Rome");
    });
    // An edited "=" is written as `like`, in the copy as well as in the source. Rome is the city
    // of b's owner, so the tree goes from a to b.
    EXPECT_EQ(browser.file.Read(), FilterFile("\nfilter Owner {\n    city like string \"Rome\"\n}\n\n"
                                              "filter Item {\n    owner.city like string \"Rome\"\n}\n"));
    EXPECT_EQ(browser.WalkRows(), L"b");
}

// The search dialog shares its rows with the filter dialog, but a condition that it does not show
// must not narrow the search behind the user's back. With the filter off, `name = *` has to find
// all three; if `not s = "abc"` were still joined to it, a would be missing.
TEST_F(FilterFileRoundTrip, ASearchWithTheFilterOffMeetsOnlyTheConditionsItShows)
{
    ItemBrowser browser(kItemsOnly, "\nfilter Item {\n    not s = string \"abc\"\n}\n");
    EXPECT_EQ(browser.WalkRows(), L"b c");
    browser.Control()->put_FilterActive(0);
    const auto dialog = ExpectUser(L"Set search parameters", [](const DialogUser& user) {
        // Only the empty "name" row is there, with no trace of the kept condition.
        EXPECT_EQ(user.right.Rows(), L"name");
        user.Enter(L"name", L"=", L"*");
    });
    const ExpectedMenu menu(L"Find...");
    RightClick(CenterOf(browser.WindowOf(Pane::SearchList)));
    EXPECT_EQ(SeenList(browser.WindowOf(Pane::SearchList)).Rows(1), L"a, b, c");
}

/// The store of the file formats' page, for its filter file.
constexpr wchar_t kDocumentStore[] = LR"(schema "Workshop"
property type "ATF"
entity Named { id: int64  name: string }
entity Test : Named { keywords: string[]  children: ref[] (Measurement) inverse test }
entity Measurement : Named { started: time  test: ref (Test) }
Test@1 { name = "Brake fade"  keywords = [brakes, thermal] }
Measurement@1 { name = "Cold stop"  test = @1  started = "2024-03-04 09:02:13" }
Measurement@2 { name = "Hot stop"  test = @1  weather: string = "light rain" }
end
)";

// The first OK turns this into the text below, and the further ones have to leave that text as it
// is. The bare word `brakes` gets quotes, and the date 2024-03-01 becomes a full time at midnight.
constexpr char kDocumentFilters[] = R"(filters
filter Measurement {
    name like string "*stop" nocase
    and ( started >= time 2024-03-01 or not test.keywords = string brakes )
}
end
)";

/// The file of the document as the dialog writes it back: texts and times quoted, times in full, each joined criterion
/// on a line of its own.
constexpr char kDocumentFiltersWritten[] = R"(filters

filter Measurement {
    name like string "*stop" nocase
    and ( started >= time "2024-03-01 00:00:00"
    or not test.keywords = string "brakes" )
}

end
)";

/// The workshop's filters as written back; the filters come in the order of the store's entities.
constexpr char kWorkshopFiltersWritten[] = R"(filters

filter Test {
    priority < byte 3
    or id like string "1*"
    or children.count outside int32 [0, 2]
}

filter Measurement {
    name like string "*o%d" nocase wildcards "?*%"
    and ( started >= time "2024-03-01 00:00:00"
    or not test.keywords = string ["brakes", "wet"] )
    or speed within double [1, 2.5]
    and groups.channels.serial <> uint64 17
}

end
)";

/// Those of the data cache's own tests that it takes, over the small archive, and the body of the filter written back.
struct ArchiveExpression
{
    const char* entity;
    // What stands between the braces of the given file, written loosely: on one line, with texts
    // and dates without quotes.
    const char* expression;
    const char* written;
};

// The type of an operand belongs to the condition and is kept even where it differs from the
// attribute's, as in `speed >= string "1,5"`. The layout does change: a date gets its time of day,
// texts get quotes, a quoted attribute name loses them, and each `and` or `or` begins a new line.
// Groups and each `not` stay where they were.
constexpr ArchiveExpression kArchiveExpressions[] = {
    {"Measurement", "speed = double 1.5", "speed = double 1.5"},
    {"Measurement", "speed <> int32 80", "speed <> int32 80"},
    {"Measurement", "speed < int32 80", "speed < int32 80"},
    {"Measurement", "speed <= int32 80", "speed <= int32 80"},
    {"Measurement", "speed > double 1.5", "speed > double 1.5"},
    {"Measurement", "speed >= string \"1,5\"", "speed >= string \"1,5\""},
    {"Measurement", "id within int32 [2, 3]", "id within int32 [2, 3]"},
    {"Measurement", "id outside int32 [2, 2]", "id outside int32 [2, 2]"},
    {"Measurement", "id < double 1.5", "id < double 1.5"},
    {"Measurement", "started > time 2008-01-01", "started > time \"2008-01-01 00:00:00\""},
    {"Measurement", "name = string [Cold, Hot]", "name = string [\"Cold\", \"Hot\"]"},
    {"Measurement", "name = string cold nocase", "name = string \"cold\" nocase"},
    {"Measurement", "name > string d nocase", "name > string \"d\" nocase"},
    {"Measurement", "tags = string night", "tags = string \"night\""},
    {"Measurement", "speed like string 8?", "speed like string \"8?\""},
    {"Measurement", "name = string Hot", "name = string \"Hot\""},
    {"Measurement", "name = string None", "name = string \"None\""},
    {"Test", "name = string Axle", "name = string \"Axle\""},
    {"Test", "name = string Engine", "name = string \"Engine\""},
    {"Test", "children.channels.name = string Torque", "children.channels.name = string \"Torque\""},
    {"Channel", "( id = int32 1 or id = int32 3 ) and name = string Torque",
     "( id = int32 1\n    or id = int32 3 )\n    and name = string \"Torque\""},
    {"Channel", "not id = int32 1 and not ( name like string T* )",
     "not id = int32 1\n    and not ( name like string \"T*\" )"},
    {"Channel", "measurement.test.children.name = string Hot", "measurement.test.children.name = string \"Hot\""},
    {"Channel", "measurement.id = int64 1 and name like string F*",
     "measurement.id = int64 1\n    and name like string \"F*\""},
    {"Channel", "measurement.id = int64 1 or id = int32 3", "measurement.id = int64 1\n    or id = int32 3"},
    {"Channel", "id = int32 1 or id = int32 3", "id = int32 1\n    or id = int32 3"},
    {"Measurement", R"(not ( "name" like string "i\"%" nocase wildcards "_%!" or
        started within time [2008-01-01, "2009-01-01 00:00:00.5"] ) and test.name <> string "and")",
     R"(not ( name like string "i\"%" nocase wildcards "_%!"
    or started within time ["2008-01-01 00:00:00", "2009-01-01 00:00:00.5"] )
    and test.name <> string "and")"},
};

/// A file of one filter as the dialog writes it.
std::string WrittenFile(std::string_view entity, std::string_view body)
{
    // WrittenFile("Test", "name = string \"Axle\"") gives the filter in the layout that the dialog
    // uses, with four blanks before the body and a blank line around the filter. Any further lines
    // of the body have to bring their own indent.
    return "filters\n\nfilter " + std::string(entity) + " {\n    " + std::string(body) + "\n}\n\nend\n";
}

std::string Negated(int nots, std::string_view criterion)
{
    // With two `nots` and the criterion "x" the result is "not not x".
    std::string text;
    for (int i = 0; i < nots; ++i)
        text += "not ";
    return text + std::string(criterion);
}

// What is given and what is expected differ here, unlike in the tests over the items. The first OK
// rewrites the file in the dialog's layout, and the second and third check that this layout reads
// back to the same filter.
TEST_F(FilterFileRoundTrip, OkWithoutAnEditKeepsTheFilterFilesOfOtherStoresThroughAnyNumberOfOks)
{
    // Over the stores they were written for, the entity of their first filter listed.
    struct OtherFile
    {
        // A function, so that each case builds its own cache when its turn comes and shares no
        // state with the others.
        std::function<ComPtr<ToStructureDa>()> store;
        // The entity that the tree lists. It has to be one with a filter in the file, or the
        // dialog would have nothing of it to keep.
        const char* listed;
        // Owned strings, since several of the files are put together at run time.
        std::string text;
        std::string written;
    };
    // The last of these puts `not` two hundred times before one criterion; none may be dropped or
    // cancelled out against another, although an even number of them changes nothing in the
    // result.
    std::vector<OtherFile> others = {
        {[] { return CacheOf(kDocumentStore); }, "Measurement", kDocumentFilters, kDocumentFiltersWritten},
        {[] { return CacheOf(kWorkshopStore); }, "Measurement", hv::qar::NarrowString(kWorkshopFilters).c_str(),
         kWorkshopFiltersWritten},
        {[] { return MakeCache(kArchiveBody); }, "Measurement",
         "filters\nfilter Measurement { " + Negated(200, "name = string Hot") + " }\nend\n",
         WrittenFile("Measurement", Negated(200, "name = string \"Hot\""))},
    };
    for (const auto& [entity, expression, written] : kArchiveExpressions)
    {
        // The whole file is given on one line here, so the line breaks of the expected text come
        // from the dialog.
        others.push_back({[] { return MakeCache(kArchiveBody); }, entity,
                          "filters filter " + std::string(entity) + " { " + expression + " } end",
                          WrittenFile(entity, written)});
    }
    for (const OtherFile& other : others)
    {
        SCOPED_TRACE(other.text.substr(0, 120));
        ItemBrowser browser(other.store(), ListingOnly(other.listed), other.text);
        // No rows are passed, because for these stores only the text of the file is compared.
        ExpectKeptThroughOks(browser, other.written, std::nullopt);
    }
}

// The filter is at the limit as given: two hundred groups, then `or`. To add `and i32 > 0` to all
// of it, the alternative has to be put in a group of its own, which makes 201. The edit is refused
// as a whole and nothing is written.
TEST_F(FilterFileRoundTrip, AnEditThatWouldNestTooDeeplySaysSoAndKeepsTheFile)
{
    // Joined to a new condition, the alternative needs one group more than a file may hold.
    const std::string filters =
        "\nfilter Item {\n   " + Nested(200, " d = double 1") + "\n    or s = string \"xyz\"\n}\n";
    ItemBrowser browser(kItemsOnly, filters);
    // Asserted, because the rest means nothing if the filter was not read: b passes with d = 1 and
    // c with xyz.
    ASSERT_EQ(browser.WalkRows(), L"b c");
    browser.Filter(
        [](const DialogUser& user) {
            // Entering the condition raises no complaint yet; that comes with OK, when the
            // conditions are put together.
            user.Enter(L"i32", L">", L"0");
            ExpectedMessageBox complaint(IDOK, L"filter-nests-too-deeply");
            user.Press(IDOK);
            EXPECT_EQ(complaint.Caption(), L"Save filter");
            EXPECT_EQ(complaint.Text(), L"The conditions for Item would nest more than 200 levels deep, which no "
                                        L"filter may, and are not taken.");
            EXPECT_TRUE(IsWindowVisible(user.dialog)) << "the dialog stays open";
        },
        IDCANCEL);
    EXPECT_EQ(browser.file.Read(), FilterFile(filters));
    EXPECT_EQ(browser.WalkRows(), L"b c");
}

// A load changes only what the dialog shows until OK. After a cancel the control must have its old
// name, switch and filter, and not those of the loaded file.
TEST_F(FilterFileRoundTrip, CancelAfterLoadingKeepsTheFileAndTheFilterFromBefore)
{
    const char* start = "\nfilter Item {\n    name = string \"c\"\n}\n";
    ItemBrowser browser(kItemsOnly, start);
    const TemporaryFile loaded(FilterFile("\nfilter Item {\n    i32 > int32 0\n}\n"));
    browser.Filter(
        [&](const DialogUser& user) {
            const ExpectedDialog load(L"Load filter", [&](HWND files) { ChooseFile(files, loaded.Path()); });
            user.Press(IDC_QUERY_LOAD);
            // The loaded condition is on show before the cancel, so the load did take place.
            EXPECT_EQ(user.right.Rows(), L"i32 > 0, name");
        },
        IDCANCEL);
    EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterFileName), Exact(browser.file.Path()));
    EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterActive), 1);
    EXPECT_EQ(browser.WalkRows(), L"c");

    // What is in force is what OK writes back, to the file from before.
    browser.Filter([](const DialogUser& user) { EXPECT_EQ(user.right.Rows(), L"name = c"); });
    EXPECT_EQ(browser.file.Read(), FilterFile(start));
    // The second dialog wrote to the file from before, so the loaded one must still have its own
    // text.
    EXPECT_EQ(loaded.Read(), FilterFile("\nfilter Item {\n    i32 > int32 0\n}\n"));
    EXPECT_EQ(browser.WalkRows(), L"c");
}

/// Each number type at its limits, and texts that the file format must escape.
constexpr wchar_t kLimits[] = LR"(
entity Item { name: string  i8: int8  u8: byte  i16: int16  u16: uint16  i32: int32  u32: uint32  i64: int64
              u64: uint64  f: float  d: double  s: string }
Item@1 { name = lo  i8 = -128  u8 = 0  i16 = -32768  u16 = 0  i32 = -2147483648  u32 = 0  i64 = -9223372036854775808
         u64 = 0  f = -3.4028235e38  d = -1.7976931348623157e308  s = "q\"b\\c" }
Item@2 { name = hi  i8 = 127  u8 = 255  i16 = 32767  u16 = 65535  i32 = 2147483647  u32 = 4294967295
         i64 = 9223372036854775807  u64 = 18446744073709551615  f = 3.4028235e38  d = 1.7976931348623157e308
         s = "\r\n\t#{}[]():@=<>" }
Item@3 { name = mid  u64 = 9223372036854775808  f = 1e-45  d = 5e-324  s = "\ud83d\ude00"  i64 = 9007199254740993 }
Item@4 { name = zero  f = -0  d = -0  s = "\ufffd"  i64 = 0 }
Item@5 { name = top  s = "\uffff"  d = inf  f = -inf }
Item@6 { name = lone  s = "\ud800"  d = NoValue }
Item@7 { name = word  s = "NoValue" }
)";

TEST_F(FilterFileRoundTrip, OkWithoutAnEditKeepsLimitsOfEachTypeAndAwkwardTexts)
{
    // The expected names are in alphabetical order, so "hi" comes before "lo" although the store
    // has them the other way round. Only `mid` has 9007199254740993, which a double cannot hold:
    // the search for ...992 must find nothing, where a comparison through doubles would find
    // `mid`. In the same way u64 above 9223372036854775807 finds 9223372036854775808, which no
    // signed 64-bit number can be.
    const Unshown kCases[] = {
        {"\nfilter Item {\n    i8 = int8 -128\n}\n", L"lo"},
        {"\nfilter Item {\n    u8 = byte 255\n}\n", L"hi"},
        {"\nfilter Item {\n    i16 within int16 [-32768, 32767]\n}\n", L"hi lo"},
        {"\nfilter Item {\n    u16 = uint16 65535\n}\n", L"hi"},
        {"\nfilter Item {\n    i32 = int32 -2147483648\n}\n", L"lo"},
        {"\nfilter Item {\n    u32 = uint32 4294967295\n}\n", L"hi"},
        {"\nfilter Item {\n    i64 = int64 -9223372036854775808\n}\n", L"lo"},
        {"\nfilter Item {\n    i64 = int64 9007199254740993\n}\n", L"mid"},
        {"\nfilter Item {\n    i64 = int64 9007199254740992\n}\n", L""},
        {"\nfilter Item {\n    u64 = uint64 18446744073709551615\n}\n", L"hi"},
        {"\nfilter Item {\n    u64 > uint64 9223372036854775807\n}\n", L"hi mid"},
        {"\nfilter Item {\n    u64 like string \"1844*\"\n}\n", L"hi"},
        {"\nfilter Item {\n    i64 like string \"-9223*\"\n}\n", L"lo"},
        {"\nfilter Item {\n    u32 like string \"4294*\"\n}\n", L"hi"},
        {"\nfilter Item {\n    i8 like string \"-12?\"\n}\n", L"lo"},
        {"\nfilter Item {\n    u16 > int32 65534\n}\n", L"hi"},
        {"\nfilter Item {\n    u32 >= double 4294967295\n}\n", L"hi"},
        {"\nfilter Item {\n    i8 < int8 -127\n}\n", L"lo"},
        {"\nfilter Item {\n    f = float 3.4028235e+38\n}\n", L"hi"},
        {"\nfilter Item {\n    d = double -1.7976931348623157e+308\n}\n", L"lo"},
        {"\nfilter Item {\n    d = double 5e-324\n}\n", L"mid"},
        {"\nfilter Item {\n    d = double -0\n}\n", L"zero"},
        {"\nfilter Item {\n    f < float -inf\n}\n", L""},
        {"\nfilter Item {\n    d >= double inf\n}\n", L"top"},
        {"\nfilter Item {\n    s = string \"q\\\"b\\\\c\"\n}\n", L"lo"},
        {"\nfilter Item {\n    s = string \"\\r\\n\\t#{}[]():@=<>\"\n}\n", L"hi"},
        {"\nfilter Item {\n    s like string \"?\"\n}\n", L"lone mid top zero"},
        // Written as UTF-8, as the file is.
        {"\nfilter Item {\n    s > string \"\xEF\xBF\xBD\"\n}\n", L"mid top"},
        {"\nfilter Item {\n    s = string \"\xEF\xBF\xBF\"\n}\n", L"top"},
        {"\nfilter Item {\n    s = string \"\\ud83d\\ude00\"\n}\n", L"mid"},
        {"\nfilter Item {\n    s = string \"\\ud800\"\n}\n", L"lone"},
        {"\nfilter Item {\n    s = string NoValue\n}\n", L""},
        {"\nfilter Item {\n    s = string \"NoValue\"\n}\n", L"word"},
        {"\nfilter Item {\n    s <> string NoValue\n}\n", L"hi lo lone mid top word zero"},
        {"\nfilter Item {\n    d < double NoValue\n}\n", L""},
        {"\nfilter Item {\n    not d < double NoValue\n}\n", L"hi lo lone mid top word zero"},
    };
    // Texts are ordered by code point here: U+1F600 of `mid` counts as greater than U+FFFD,
    // although its first UTF-16 unit, D83D, is smaller. The pattern "?" also takes that pair as
    // one character. A missing value meets no comparison, so `d < NoValue` finds nothing and its
    // negation finds all seven items.
    for (const Unshown& entry : kCases)
    {
        SCOPED_TRACE(entry.filters);
        ItemBrowser browser(MakeCache(kLimits), ListingOnly("Item"), FilterFile(entry.filters));
        ExpectKeptThroughOks(browser, FilterFile(entry.filters), std::wstring(entry.shown));
    }
}

TEST_F(FilterFileRoundTrip, OkWithoutAnEditKeepsHowCriteriaAreJoinedAndGrouped)
{
    // `and` binds more tightly than `or`. In the first case c passes by `d = 0` alone, beside a;
    // in the second `i32 > 0` is enough for b, whatever d is. Groups and double negations that
    // change nothing in the result are still written back, as the file is compared to the byte. In
    // the case with `not ( s = "abc" and d = 0 )`, a is shut out, b passes, and c comes in by its
    // name.
    const Unshown kCases[] = {
        {"\nfilter Item {\n    i32 > int32 0\n    and s = string \"abc\"\n    or d = double 0\n}\n", L"a c"},
        {"\nfilter Item {\n    i32 > int32 0\n    or s = string \"abc\"\n    and d = double 0\n}\n", L"a b"},
        {"\nfilter Item {\n    not ( i32 > int32 0\n    or s = string \"abc\" )\n}\n", L"c"},
        {"\nfilter Item {\n    ( i32 > int32 0\n    or s = string \"abc\" )\n    and ( d = double 0\n    or f = float "
         "0 )\n}\n",
         L"a b"},
        {"\nfilter Item {\n    not not i32 > int32 0\n}\n", L"a b"},
        {"\nfilter Item {\n    not ( not ( i32 > int32 0 ) )\n}\n", L"a b"},
        {"\nfilter Item {\n    ( i32 > int32 0 )\n}\n", L"a b"},
        {"\nfilter Item {\n    i32 > int32 0\n    and ( s = string \"abc\" )\n}\n", L"a"},
        {"\nfilter Item {\n    i32 > int32 0\n    and not ( s = string \"abc\"\n    and d = double 0 )\n    or name = "
         "string \"c\"\n}\n",
         L"b c"},
        {"\nfilter Item {\n    s = string [\"abc\", \"ABC\"] nocase\n}\n", L"a b"},
        {"\nfilter Item {\n    s like string \"a!%\" wildcards \"_%!\"\n}\n", L""},
        {"\nfilter Item {\n    i32 within int32 [0, 10]\n    and i32 outside double [-1, 3]\n}\n", L"a"},
        {"\nfilter Item {\n    i32 = int32 [5, NoValue]\n}\n", L"a"},
    };
    for (const Unshown& entry : kCases)
    {
        SCOPED_TRACE(entry.filters);
        // A case that reads correctly but is regrouped on writing would fail on the text first,
        // and one that is read wrongly would fail on the rows.
        ItemBrowser browser(kItemsOnly, entry.filters);
        ExpectKeptThroughOks(browser, FilterFile(entry.filters), std::wstring(entry.shown));
    }
}

TEST_F(FilterFileRoundTrip, TypedLimitsAndEscapedTextsAreWrittenSoThatTheyReadBack)
{
    // One row filled in by hand, the criterion that the file should then have, without its
    // "nocase", and the items that pass.
    struct Typed
    {
        const wchar_t* attribute;
        const wchar_t* operatorText;
        const wchar_t* text;
        const char* criterion;
        const wchar_t* shown;
    };
    // "=" matches the typed text as a pattern; the kept condition clears the case box, and its setting goes with every
    // new condition.
    const Typed kTyped[] = {
        {L"i64", L"=", L"-9223372036854775808", "i64 like string \"-9223372036854775808\"", L"lo"},
        {L"i64", L"=", L"9007199254740993", "i64 like string \"9007199254740993\"", L"mid"},
        {L"i64", L">", L"9223372036854775806", "i64 > int64 9223372036854775806", L"hi"},
        {L"i64", L">=", L"9007199254740993", "i64 >= int64 9007199254740993", L"hi mid"},
        {L"i64", L">", L"9007199254740993", "i64 > int64 9007199254740993", L"hi"},
        {L"i64", L"<=", L"-9223372036854775808", "i64 <= int64 -9223372036854775808", L"lo"},
        {L"u8", L"=", L"255", "u8 like string \"255\"", L"hi"},
        {L"i16", L"<", L"-32767", "i16 < int16 -32767", L"lo"},
        {L"d", L"=", L"-0", "d like string \"-0\"", L"zero"},
        {L"d", L"=", L"nan", "d like string \"nan\"", L""},
        {L"d", L"<", L"-1.7976931348623157e308", "d < double -1.7976931348623157e+308", L""},
        {L"d", L"<", L"5e-324", "d < double 5e-324", L"lo zero"},
        {L"f", L">", L"3.4e38", "f > float 3.4e+38", L"hi"},
        {L"s", L"=", L"q\"b\\c", "s like string \"q\\\"b\\\\c\"", L"lo"},
        {L"s", L"=", L"#{}[]():@=<>", "s like string \"#{}[]():@=<>\"", L""},
        {L"s", L"=", L"NoValue", "s like string NoValue", L""},
    };
    // The kept condition is true of every item, as no text in the store is "x", so the rows depend
    // on the typed condition alone.
    const char* start = "\nfilter Item {\n    not s = string \"x\" nocase\n}\n";
    for (const Typed& typed : kTyped)
    {
        SCOPED_TRACE(typed.text);
        ItemBrowser browser(MakeCache(kLimits), ListingOnly("Item"), FilterFile(start));
        browser.Filter([&](const DialogUser& user) { user.Enter(typed.attribute, typed.operatorText, typed.text); });
        // The suffix is put after each typed criterion, those on numbers too, because the setting
        // goes with the condition when it is entered.
        const std::string written =
            FilterFile(std::string("\nfilter Item {\n    not s = string \"x\" nocase\n    and ") + typed.criterion +
                       " nocase\n}\n");
        EXPECT_EQ(browser.file.Read(), written);
        EXPECT_EQ(browser.WalkRows(), typed.shown);
        // What was typed is now read back from the file's form, and three more OKs must not change
        // it.
        ExpectKeptThroughOks(browser, written, std::wstring(typed.shown));
    }
}

TEST_F(FilterFileRoundTrip, AnEditOfOneRowKeepsTheRowsThatShowTheirConditionsOnlyInPart)
{
    // Each of these has something that a cell cannot tell apart or show whole: a range or a list,
    // other wildcards, line breaks and tabs, blanks at the ends, a number type that is not the
    // attribute's, or the quoted text "NoValue" beside the missing value. Rewriting such a row
    // from its cell could change the condition, so a row that is not edited has to be kept from
    // the file.
    const std::string kFiles[] = {
        "\nfilter Item {\n    i32 = int32 [5, 20]\n}\n",
        "\nfilter Item {\n    i32 within int32 [0, 100]\n}\n",
        "\nfilter Item {\n    i32 outside int32 [0, 10]\n}\n",
        "\nfilter Item {\n    i32 = int32 [5, NoValue]\n}\n",
        "\nfilter Item {\n    s like string \"a!%\" wildcards \"_%!\"\n}\n",
        "\nfilter Item {\n    i32 > int32 0\n    and s like string \"a*\" nocase\n}\n",
        "\nfilter Item {\n    s = string \"a\\r\\nb\\tc\"\n}\n",
        "\nfilter Item {\n    s = string \"  abc \"\n}\n",
        "\nfilter Item {\n    d = double 123456789012\n}\n",
        "\nfilter Item {\n    d = float 0.1\n}\n",
        "\nfilter Item {\n    i32 > double 4.5\n}\n",
        "\nfilter Item {\n    i32 = string \"5\"\n}\n",
        "\nfilter Item {\n    s = string \"NoValue\"\n}\n",
    };
    for (const std::string& filters : kFiles)
    {
        SCOPED_TRACE(filters);
        ItemBrowser browser(kItemsOnly, filters);
        // An edit elsewhere is what matters here: with no edit at all the file could be kept
        // without looking at the single rows.
        browser.Filter([&](const DialogUser& user) { user.Enter(L"name", L"<>", L"q"); });
        // The new condition is on a text, as the one that says "nocase" is.
        const std::string added = filters.find("nocase") != std::string::npos ? " nocase" : "";
        // Taking off the last three characters removes the line break, the closing brace and the
        // final line break. The new condition then goes in before the brace, which is put back
        // after it.
        EXPECT_EQ(browser.file.Read(), FilterFile(filters.substr(0, filters.size() - 3) +
                                                  "\n    and name <> string \"q\"" + added + "\n}\n"));
    }
}

// With 201 groups the file is one level over the limit. The failed load must leave the dialog with
// the name and the rows that it had, so that the OK after it writes the old filter to the old
// file.
TEST_F(FilterFileRoundTrip, LoadingAFileThatNestsTooDeeplyNamesItsLineAndKeepsWhatWasThere)
{
    const char* start = "\nfilter Item {\n    name = string \"c\"\n}\n";
    ItemBrowser browser(kItemsOnly, start);
    const TemporaryFile deep(FilterFile("\nfilter Item {\n   " + Nested(201, " d = double 1") + "\n}\n"));
    browser.Filter(
        [&](const DialogUser& user) {
            // The complaint comes after the file has been chosen, still during the same press, so
            // both expectations are made before it.
            ExpectedMessageBox complaint;
            const ExpectedDialog load(L"Load filter", [&](HWND files) { ChooseFile(files, deep.Path()); });
            user.Press(IDC_QUERY_LOAD);
            EXPECT_EQ(complaint.Caption(), L"Load filter");
            // The condition stands on the fourth line of the file: "filters", a blank line, the
            // filter's heading, and then the groups.
            EXPECT_EQ(complaint.Text(), L"Error while loading filter file.\n" + std::wstring(deep.Path().view()) +
                                            L"\nline 4: the filter nests more than 200 levels deep");
            EXPECT_EQ(ItemText(user.dialog, IDC_QUERY_FILE_NAME), browser.file.Path().c_str());
            EXPECT_EQ(user.right.Rows(), L"name = c");
        },
        IDOK);
    EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterFileName), Exact(browser.file.Path()));
    EXPECT_EQ(browser.file.Read(), FilterFile(start));
    EXPECT_EQ(browser.WalkRows(), L"c");
}

// The file chosen in Save As is the one already in force. The question about replacing it is
// answered with yes, and the edit must reach the file at once, with the unshown condition still in
// it.
TEST_F(FilterFileRoundTrip, SaveAsOverTheFileInForceAsksAndWritesTheEdit)
{
    ItemBrowser browser(kItemsOnly, "\nfilter Item {\n    i32 > int32 0\n    and not s = string \"x\"\n}\n");
    const TempFolder folder;
    // With the extension that the file dialog gives a name without one.
    const String same = folder.Path(L"same.tsf");
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the control is given its name.
    std::ofstream(same.c_str()) << browser.file.Read();
    browser.Control()->put_FilterFileName(Bstr(same).get());
    const std::string edited = FilterFile("\nfilter Item {\n    i32 > int32 3\n    and not s = string \"x\"\n}\n");
    browser.Filter([&](const DialogUser& user) {
        user.Enter(L"i32", L">", L"3");
        const ExpectedMessageBox overwrite(IDYES);
        const ExpectedDialog save(L"Select new filter filename", [&](HWND files) { ChooseFile(files, same); });
        user.Press(IDC_QUERY_SAVE_AS);
        EXPECT_EQ(overwrite.Text(), L"File already exists.\nDo you want to replace it?");
        EXPECT_EQ(ReadFileText(same), edited) << "before OK";
    });
    EXPECT_EQ(ReadFileText(same), edited);
    EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterFileName), Exact(same));
    // Both a with 5 and b with 20 are above 3, and neither text is "x".
    EXPECT_EQ(browser.WalkRows(), L"a b");
}

// The host closes the control while the message about a broken file is still open, so the code
// below that message returns into a dialog whose control is gone. The dialog must still end in an
// orderly way, and its OK must write nothing.
TEST_F(FilterFileRoundTrip, ClosingTheHostUnderTheLoadMessageEndsTheDialogWithoutHarm)
{
    const char* start = "\nfilter Item {\n    name = string \"c\"\n}\n";
    ItemBrowser browser(kItemsOnly, start);
    // The text ends in the middle of a condition, so loading it has to fail and bring up the
    // message.
    const TemporaryFile broken("filters\nfilter Item { name = string\n");
    bool closed = false;
    const MessageBoxesAnsweredByTheTest closing;
    const IdleTimer closer([&] {
        // The file dialog may have the same class and title as the message box, so finding a
        // window is not enough; the text of its children decides which one it is. Once the control
        // is closed, the search is skipped.
        const HWND box = closed ? nullptr : FindWindowW(L"#32770", L"Load filter");
        bool isMessage = false;
        for (HWND child = box ? GetWindow(box, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT))
        {
            std::array<wchar_t, 64> text{};
            GetWindowTextW(child, text.data(), static_cast<int>(text.size()));
            // One child with the message's first words is enough; the others, such as the button,
            // must not undo that.
            isMessage = isMessage || std::wstring_view(text.data()).starts_with(L"Error while loading filter file.");
        }
        if (!isMessage)
            return;
        // Set before closing, so that a call of this function that comes in while the control is
        // being closed does not close it a second time.
        closed = true;
        browser.host.CloseControl();
        // Posted and not sent, so this function returns before the message box handles the OK.
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    browser.Filter([&](const DialogUser& user) {
        const ExpectedDialog load(L"Load filter", [&](HWND files) { ChooseFile(files, broken.Path()); });
        user.Press(IDC_QUERY_LOAD);
        // Shows that the close happened during the press; otherwise the checks after it would pass
        // without having tested anything.
        EXPECT_TRUE(closed);
        Photograph(L"filter-dialog-after-host-closed");
        EXPECT_EQ(user.right.Rows(), L"name = c");
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(browser.file.Read(), FilterFile(start)) << "the control is gone, and writes nothing";
}

// Cancel has to undo any number of loads, failed ones among them, whether the filter was named,
// on, or off before. OK after a good load and a failed one takes the good one.
TEST_F(FilterFileRoundTrip, LoadsAndAFailedLoadThenCancelLeaveTheNameTheSwitchAndTheFilterAsTheyWere)
{
    const char* start = "\nfilter Item {\n    name = string \"c\"\n}\n";
    const TemporaryFile loaded(FilterFile("\nfilter Item {\n    i32 > int32 0\n}\n"));
    const TemporaryFile broken("filters\nfilter Item { name = string\n");
    const auto load = [](const DialogUser& user, const TemporaryFile& file, bool fails) {
        // The expectation is optional because a complaint must be expected only where the load
        // fails; it has to be alive while the button is pressed.
        std::optional<ExpectedMessageBox> complaint;
        if (fails)
            complaint.emplace();
        const ExpectedDialog files(L"Load filter", [&](HWND dialog) { ChooseFile(dialog, file.Path()); });
        user.Press(IDC_QUERY_LOAD);
    };
    struct Before
    {
        bool named;
        long active;
        const wchar_t* shown;
    };
    // With no file named or with the filter off, all three items are shown; with the start file in
    // force, only c.
    for (const Before& before : {Before{false, 0, L"a b c"}, Before{true, 0, L"a b c"}, Before{true, 1, L"c"}})
    {
        SCOPED_TRACE(testing::Message() << "named " << before.named << ", active " << before.active);
        ItemBrowser browser(kItemsOnly, start);
        if (!before.named)
            browser.Control()->put_FilterFileName(Bstr(L"").get());
        // Comes after the name, since naming a file switches the filter on.
        browser.Control()->put_FilterActive(before.active);
        const std::wstring name = before.named ? std::wstring(browser.file.Path().view()) : L"";
        // The first pass loads the good file, the second the good and the broken one, and the
        // third the good one once more at the end. Each is cancelled, so each pass starts from the
        // same state and expects the same results.
        for (int loads = 1; loads <= 3; ++loads)
        {
            browser.Filter(
                [&](const DialogUser& user) {
                    load(user, loaded, false);
                    if (loads >= 2)
                        load(user, broken, true);
                    if (loads >= 3)
                        load(user, loaded, false);
                },
                IDCANCEL);
            EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterFileName), name) << loads << " loads";
            EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterActive), before.active) << loads;
            EXPECT_EQ(browser.WalkRows(), before.shown) << loads;
        }
        // A failed load after a good one leaves the good one to OK.
        browser.Filter([&](const DialogUser& user) {
            load(user, loaded, false);
            load(user, broken, true);
        });
        // The name is that of the good file, though the broken one was chosen last.
        EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterFileName), Exact(loaded.Path()));
        // OK switches the filter on, also in the two cases where it was off before.
        EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterActive), 1);
        EXPECT_EQ(browser.WalkRows(), L"a b");
        EXPECT_EQ(loaded.Read(), FilterFile("\nfilter Item {\n    i32 > int32 0\n}\n"));
        EXPECT_EQ(browser.file.Read(), FilterFile(start));
    }
}

// A cell has to show enough digits that the values left alone read back as the same number,
// because an edit of one value sends the whole text of the cell through the reader again.
TEST_F(FilterFileRoundTrip, AnEditOfOneFloatingOperandKeepsTheOthersToTheirLastDigit)
{
    struct Edit
    {
        const char* given;
        const wchar_t* attribute;
        const wchar_t* shown;
        /// Typed over the last character of the operand, or, when null, the operator is changed to "<>".
        const wchar_t* last;
        const char* written;
    };
    // The float -3.4028235e+38 is shown with the digits of a double, -3.4028234663852886e+38, and
    // must still be written in the short form of a float. An edited "=" becomes `like` with its
    // values as texts, so there the shown digits themselves go to the file, while "<>" and the
    // ranges keep the number type.
    const Edit kEdits[] = {
        {"d outside double [0.123456789, 1]", L"d", L"0.123456789, 1", L"2", "d outside double [0.123456789, 2]"},
        {"d = double [1.7976931348623157e+308, 5e-324, 1]", L"d", L"1.7976931348623157e+308, 5e-324, 1", L"2",
         "d like string [\"1.7976931348623157e+308\", \"5e-324\", \"2\"]"},
        {"d = double 123456789012", L"d", L"123456789012", nullptr, "d <> double 123456789012"},
        {"f within float [-3.4028235e+38, 0.5]", L"f", L"-3.4028234663852886e+38, 0.5", L"7",
         "f within float [-3.4028235e+38, 0.7]"},
        {"f = float 1e-45", L"f", L"1e-45", nullptr, "f <> float 1e-45"},
    };
    for (const Edit& edit : kEdits)
    {
        SCOPED_TRACE(edit.given);
        ItemBrowser browser(MakeCache(kLimits), ListingOnly("Item"),
                            FilterFile("\nfilter Item {\n    " + std::string(edit.given) + "\n}\n"));
        browser.Filter([&](const DialogUser& user) {
            const std::wstring shown = user.right.Text(user.right.Row(edit.attribute), DialogUser::kOperand);
            EXPECT_EQ(shown, edit.shown);
            // With no character to type, the operand is entered again exactly as shown and only
            // the operator changes. The function called returns nothing, so `return` here just
            // ends the callback.
            if (!edit.last)
                return user.Enter(edit.attribute, L"<>", shown);
            Click(user.right.Cell(edit.attribute, DialogUser::kOperand));
            // End drops the selection, so Backspace takes away one character and not the whole
            // list: "0.123456789, 1" becomes "0.123456789, 2".
            PressKey(VK_END);
            PressKey(VK_BACK);
            TypeText(edit.last);
            PressKey(VK_RETURN);
        });
        EXPECT_EQ(browser.file.Read(), FilterFile("\nfilter Item {\n    " + std::string(edit.written) + "\n}\n"));
    }
}

/// Times at the ends of the years that a filter file can hold, and one between seconds.
constexpr wchar_t kTimes[] = LR"(
entity Item { name: string  t: time }
Item@1 { name = first  t = "0001-01-01 00:00:00" }
Item@2 { name = last  t = "9999-12-31 23:59:59" }
Item@3 { name = half  t = "2008-12-31 23:59:59.5" }
)";

// Opening a cell and leaving it again is not an edit. The value must not be taken from the editor
// in that case, since the editor might not hold all of it, such as the half second of 23:59:59.5.
TEST_F(FilterFileRoundTrip, ATimeThatIsOnlyLookedAtInItsEditorStaysAsItWas)
{
    const Unshown kLooked[] = {
        {"\nfilter Item {\n    t = time \"0001-01-01 00:00:00\"\n}\n", L"first"},
        {"\nfilter Item {\n    t = time \"9999-12-31 23:59:59\"\n}\n", L"last"},
        {"\nfilter Item {\n    t = time \"2008-12-31 23:59:59.5\"\n}\n", L"half"},
        {"\nfilter Item {\n    t within time [\"0001-01-01 00:00:00\", \"9999-12-31 23:59:59\"]\n}\n",
         L"first half last"},
    };
    for (const Unshown& looked : kLooked)
    {
        SCOPED_TRACE(looked.filters);
        ItemBrowser browser(MakeCache(kTimes), ListingOnly("Item"), FilterFile(looked.filters));
        // Asserted, so that a time that was not read correctly is reported here and not as a
        // change made by the editor.
        ASSERT_EQ(browser.WalkRows(), looked.shown);
        // Away by a click, by Enter and by Tab.
        for (const WORD leave : {WORD{0}, WORD{VK_RETURN}, WORD{VK_TAB}})
        {
            browser.Filter([&](const DialogUser& user) {
                Click(user.right.Cell(L"t", DialogUser::kOperand));
                // Zero stands for no key; the cell is then left by a click on another row.
                if (leave)
                    PressKey(leave);
                else
                    Click(user.right.Cell(L"name"));
            });
            // The three ways of leaving follow one another in the same browser, so each also
            // starts from what the OK before it wrote.
            EXPECT_EQ(browser.file.Read(), FilterFile(looked.filters)) << "left by " << leave;
            EXPECT_EQ(browser.WalkRows(), looked.shown) << "left by " << leave;
        }
    }
}

TEST_F(FilterFileRoundTrip, AValueTypedAfterAVeryLongListOfOperandsIsTaken)
{
    // More characters than an edit box takes by default.
    std::string list;
    // Each value is 96 letters and a number from 1000 to 1319, so exactly 100 characters, and no
    // two are the same. The first has no separator before it. Together they come to 32,000
    // characters without the separators.
    for (int value = 0; value < 320; ++value)
        list += (value ? ", \"" : "\"") + std::string(96, 'a') + std::to_string(1000 + value) + "\"";
    ItemBrowser browser(MakeCache(kLimits), ListingOnly("Item"),
                        FilterFile("\nfilter Item {\n    s = string [" + list + "]\n}\n"));
    browser.Filter([](const DialogUser& user) {
        Click(user.right.Cell(L"s", DialogUser::kOperand));
        // Without End the typed text would replace the selected list.
        PressKey(VK_END);
        TypeText(L", z");
        PressKey(VK_RETURN);
    });
    // All 320 values must come back with the new one behind them; if the editor had cut the text
    // off or refused the typing, "z" would be missing. The operator is `like` because the row was
    // edited.
    EXPECT_EQ(browser.file.Read(), FilterFile("\nfilter Item {\n    s like string [" + list + ", \"z\"]\n}\n"));
}

} // namespace
