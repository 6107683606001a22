// The filter dialog over a filter file: what the user does not change is written back as the file had it.

#include "browser/control/HostedBrowser.h"
#include "browser/query/DialogUser.h"
#include "resources/query/Ids.h"
#include "support/ScratchRegistry.h"

#include <span>

namespace
{

constexpr wchar_t kFilterTitle[] = L"Set filter parameters";

constexpr wchar_t kItems[] = LR"(
entity Other { name: string }
entity Owner { name: string  city: string  items: ref[] (Item) inverse owner }
entity Item {
    name: string  s: string  i32: int32  d: double  owner: ref (Owner)  other: ref (Other)
    i8: int8  u32: uint32  u64: uint64
}

Other@1 { name = o }
Owner@1 { name = Anna  city = Berlin }
Owner@2 { name = Bert  city = Rome }
Item@1 { name = a  s = abc  i32 = 5   d = 0  owner = @1  other = @1  i8 = -128 }
Item@2 { name = b  s = ABC  i32 = 20  d = 1  owner = @2  u64 = 18446744073709551615 }
Item@3 { name = c  s = xyz  i32 = -1  d = 0  u32 = 4294967295 }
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

std::string FilterFile(std::string_view filters)
{
    return "filters\n" + std::string(filters) + "\nend\n";
}

/// The control over the small store, with a filter file in force.
class ItemBrowser : public HostedBrowser
{
public:
    ItemBrowser(const char* definition, std::string_view filters) : m_definition(definition), file(FilterFile(filters))
    {
        EXPECT_EQ(Control()->OpenStore(m_store.get(), Bstr(m_definition.Path()).get()), S_OK);
        Control()->put_FilterFileName(Bstr(file.Path()).get());
        Click(ButtonOf(kRoot, 0));
    }

    void Filter(const std::function<void(const DialogUser&)>& use, int button = IDOK)
    {
        const auto dialog = ExpectUser(kFilterTitle, use, button);
        const ExpectedMenu menu(L"Filter...");
        RightClick(LabelOf(kRoot));
    }

private:
    const ComPtr<ToStructureDa> m_items = MakeCache(kItems);
    const ComPtr<IRuntimeStore> m_store = MakeStore(m_items);
    const TemporaryFile m_definition;

public:
    const TemporaryFile file;
};

/// Each of what the dialog cannot show, alone, and the items that it lets through, worked out by hand.
struct Unshown
{
    const char* filters;
    const wchar_t* shown;
};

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

std::string ReadFileText(const String& path)
{
    const std::vector<std::uint8_t> bytes = hv::qar::osdep::ReadWholeFile(path);
    return {bytes.begin(), bytes.end()};
}

class FilterFileRoundTrip : public testing::Test
{
protected:
    /// Keeps the dialog's place out of the user's profile.
    ScratchRegistry registry{HKEY_CURRENT_USER};
};

TEST_F(FilterFileRoundTrip, OkWithoutAnEditKeepsWhatTheDialogCannotShow)
{
    // Besides each of those, what the dialog shows only in part or as another text.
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
    for (const std::span<const Unshown> cases :
         {std::span<const Unshown>(kUnshown), std::span<const Unshown>(kPartlyShown)})
    {
        for (const Unshown& entry : cases)
        {
            ItemBrowser browser(kItemsOnly, entry.filters);
            browser.Filter([](const DialogUser&) {});
            EXPECT_EQ(browser.file.Read(), FilterFile(entry.filters));
            EXPECT_EQ(browser.WalkRows(), entry.shown) << entry.filters;
        }
    }
}

TEST_F(FilterFileRoundTrip, OkAfterLoadingAFileKeepsWhatTheDialogCannotShow)
{
    const char* start = "\nfilter Item {\n    name = string \"c\"\n}\n";
    for (const Unshown& entry : kUnshown)
    {
        SCOPED_TRACE(entry.filters);
        ItemBrowser browser(kItemsOnly, start);
        const TemporaryFile loaded(FilterFile(entry.filters));
        browser.Filter([&](const DialogUser& user) {
            const ExpectedDialog load(L"Load filter", [&](HWND files) { ChooseFile(files, loaded.Path()); });
            user.Press(IDC_QUERY_LOAD);
            EXPECT_EQ(ItemText(user.dialog, IDC_QUERY_FILE_NAME), loaded.Path().c_str());
        });
        EXPECT_EQ(loaded.Read(), FilterFile(entry.filters));
        EXPECT_EQ(browser.file.Read(), FilterFile(start));
        EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterFileName), Exact(loaded.Path()));
        EXPECT_EQ(browser.WalkRows(), entry.shown);
    }
}

TEST_F(FilterFileRoundTrip, SaveAsWritesWhatTheDialogCannotShowToTheNewFile)
{
    for (const Unshown& entry : kUnshown)
    {
        SCOPED_TRACE(entry.filters);
        ItemBrowser browser(kItemsOnly, entry.filters);
        const TempFolder folder;
        const String saved = folder.Path(L"saved.tsf");
        browser.Filter([&](const DialogUser& user) {
            const ExpectedDialog save(L"Select new filter filename", [&](HWND files) { ChooseFile(files, saved); });
            user.Press(IDC_QUERY_SAVE_AS);
            EXPECT_EQ(ItemText(user.dialog, IDC_QUERY_FILE_NAME), saved.c_str());
            EXPECT_EQ(ReadFileText(saved), FilterFile(entry.filters)) << "before OK";
        });
        EXPECT_EQ(ReadFileText(saved), FilterFile(entry.filters));
        EXPECT_EQ(browser.file.Read(), FilterFile(entry.filters));
        EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterFileName), Exact(saved));
        EXPECT_EQ(browser.WalkRows(), entry.shown);
    }
}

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
        EXPECT_EQ(browser.file.Read(), FilterFile(filters)) << "nothing is written yet";
    });
    EXPECT_EQ(Read(browser.Control(), &IORVTreeNodeBrowser::get_FilterFileName), Exact(browser.file.Path()));
    EXPECT_EQ(browser.file.Read(), FilterFile("\nfilter Other {\n    name = string \"o\"\n}\n\n"
                                              "filter Item {\n    not s = string \"abc\"\n    and name > string \"a\"\n"
                                              "    and i32 > int32 0\n}\n"));
    EXPECT_EQ(browser.WalkRows(), L"b");
}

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
}

TEST_F(FilterFileRoundTrip, WhatCombiningWouldReplaceIsAskedForAndCancelKeepsTheFile)
{
    // Combining carries the owner's condition to the item, and leaves there no room for the item's own path.
    const char* filters =
        "\nfilter Owner {\n    city = string Berlin\n}\n\nfilter Item {\n    other.name = string o\n}\n";
    ItemBrowser browser(kItemsAndOwners, filters);
    browser.Filter(
        [](const DialogUser& user) {
            EXPECT_TRUE(user.IsChecked(IDC_QUERY_COMBINE));
            const ExpectedMessageBox question(IDCANCEL);
            user.Press(IDOK);
            EXPECT_EQ(question.Caption(), L"Save filter");
            EXPECT_EQ(question.Text(), L"Combining the parameters replaces conditions of the filter file that the "
                                       L"dialog does not show. Save the filter anyway?");
            EXPECT_TRUE(IsWindowVisible(user.dialog)) << "the dialog stays open";
        },
        IDCANCEL);
    EXPECT_EQ(browser.file.Read(), FilterFile(filters));
    EXPECT_EQ(browser.WalkRows(), L"a");
}

TEST_F(FilterFileRoundTrip, ASaveAsThatIsNotWantedWhereCombiningReplacesKeepsTheFile)
{
    const char* filters =
        "\nfilter Owner {\n    city = string Berlin\n}\n\nfilter Item {\n    other.name = string o\n}\n";
    ItemBrowser browser(kItemsAndOwners, filters);
    const TempFolder folder;
    const String saved = folder.Path(L"saved.tsf");
    browser.Filter(
        [&](const DialogUser& user) {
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

TEST_F(FilterFileRoundTrip, APathOverAFollowedRelationIsTheFilesUnlessItWasCarried)
{
    // Nothing is carried over "owner" while the owners have no filter, so the path is the file's own.
    const char* own = "\nfilter Item {\n    owner.city = string \"Berlin\"\n}\n";
    ItemBrowser browser(kItemsAndOwners, own);
    for (int round = 0; round < 2; ++round)
    {
        browser.Filter([](const DialogUser& user) { EXPECT_TRUE(user.IsChecked(IDC_QUERY_COMBINE)); });
        EXPECT_EQ(browser.file.Read(), FilterFile(own));
        EXPECT_EQ(browser.WalkRows(), L"a");
    }
}

TEST_F(FilterFileRoundTrip, ACarriedConditionIsCarriedAnewWhenItsSourceChanges)
{
    ItemBrowser browser(kItemsAndOwners, "\nfilter Owner {\n    city = string Berlin\n}\n");
    browser.Filter([](const DialogUser& user) { user.Press(IDC_QUERY_COMBINE); });
    EXPECT_EQ(browser.file.Read(), FilterFile("\nfilter Owner {\n    city = string \"Berlin\"\n}\n\n"
                                              "filter Item {\n    owner.city = string \"Berlin\"\n}\n"));
    EXPECT_EQ(browser.WalkRows(), L"a");

    browser.Filter([](const DialogUser& user) {
        EXPECT_TRUE(user.IsChecked(IDC_QUERY_COMBINE));
        user.Choose(L"Owner");
        user.Enter(L"city", L"=", L"Rome");
    });
    EXPECT_EQ(browser.file.Read(), FilterFile("\nfilter Owner {\n    city like string \"Rome\"\n}\n\n"
                                              "filter Item {\n    owner.city like string \"Rome\"\n}\n"));
    EXPECT_EQ(browser.WalkRows(), L"b");
}

TEST_F(FilterFileRoundTrip, ASearchWithTheFilterOffMeetsOnlyTheConditionsItShows)
{
    ItemBrowser browser(kItemsOnly, "\nfilter Item {\n    not s = string \"abc\"\n}\n");
    EXPECT_EQ(browser.WalkRows(), L"b c");
    browser.Control()->put_FilterActive(0);
    const auto dialog = ExpectUser(L"Set search parameters", [](const DialogUser& user) {
        EXPECT_EQ(user.right.Rows(), L"name");
        user.Enter(L"name", L"=", L"*");
    });
    const ExpectedMenu menu(L"Find...");
    RightClick(CenterOf(browser.WindowOf(Pane::SearchList)));
    EXPECT_EQ(SeenList(browser.WindowOf(Pane::SearchList)).Rows(1), L"a, b, c");
}

} // namespace
