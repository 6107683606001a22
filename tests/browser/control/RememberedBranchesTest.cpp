// The open branches that a browser's `UserSettings` hand to the next browser over the same store.

#include "browser/control/HostedBrowser.h"
#include "support/TestCache.h"

namespace
{

using Browser = IORVTreeNodeBrowser;

/// No type, so instances are known by their entity and id. Three entities whose names differ only in what the
/// settings escape, each with one instance "a", "b" or "c" and, below it, one part.
constexpr wchar_t kEscapedNames[] = LR"(
entity "T#x" { id: int64  name: string  parts: ref[] (Part) }
entity "T%23x" { id: int64  name: string  parts: ref[] (Part) }
entity "50%" { id: int64  name: string  parts: ref[] (Part) }
entity Part {
    id: int64  name: string
    hash: ref ("T#x") inverse parts  escaped: ref ("T%23x") inverse parts  percent: ref ("50%") inverse parts
}
"T#x"@1 { name = a }
"T%23x"@1 { name = b }
"50%"@1 { name = c }
Part@1 { name = p  hash = @1 }
Part@2 { name = q  escaped = @1 }
Part@3 { name = r  percent = @1 }
)";

const std::string kEscapedNamesBrowse =
    BrowseFile(R"(browseroot@1 { name = "T#x"  browsetype = Entity  browsechildren = @1 }
browseroot@2 { name = "T%23x"  browsetype = Entity  browsechildren = @1 }
browseroot@3 { name = "50%"  browsetype = Entity  browsechildren = @1 }
browseelement@1 { name = parts  browsetype = RelAttribute }
)",
               "Part", "Parts");

/// Tests and their runs, with the `id` that `withIds` gives them or without; the store has no type.
std::wstring TestsAndRuns(bool withIds)
{
    const std::wstring id = withIds ? L"id: int64  " : L"";
    return L"entity Test { " + id + L"name: string  runs: ref[] (Run) inverse test }\n" + L"entity Run { " + id +
           L"name: string  test: ref (Test) }\n" + LR"(Test@1 { name = Brake }  Test@2 { name = Engine }
               Run@1 { name = Cold  test = @1 }  Run@2 { name = Idle  test = @2 })";
}

const std::string kTestsAndRunsBrowse =
    BrowseFile(R"(browseroot@1 { name = Test  browsetype = Entity  browsechildren = @1 }
browseelement@1 { name = runs  browsetype = RelAttribute }
)",
               "Run", "Runs");

/// A browser over a store of its own, with meta information off: the instances stand right below the root.
class StoreBrowser : public HostedBrowser
{
public:
    StoreBrowser(const ComPtr<IRuntimeStore>& store, const TemporaryFile& definition)
    {
        EXPECT_EQ(Control()->OpenStore(store.get(), Bstr(definition.Path()).get()), S_OK);
    }

    std::wstring Settings() const { return Read(Control(), &Browser::get_UserSettings); }
    void PutSettings(const std::wstring& settings) const
    {
        EXPECT_EQ(Control()->put_UserSettings(Bstr(settings).get()), S_OK);
    }
};

/// The settings that hold only the branches that are open.
std::wstring ExpansionOnly(std::wstring_view state)
{
    return L"<?xml version='1.0' encoding='UTF-16'?><TNBUserSettings Version='1.0'><BrowseTree>"
           L"<ExpansionState format='ibx'>" +
           std::wstring(state) + L"</ExpansionState></BrowseTree></TNBUserSettings>";
}

std::wstring ExpansionStateIn(const std::wstring& settings)
{
    const std::wstring start = L"<ExpansionState format='ibx'>";
    const std::size_t from = settings.find(start) + start.size();
    return settings.substr(from, settings.find(L"</ExpansionState>") - from);
}

} // namespace

TEST(RememberedBranches, KeysThatDifferOnlyInAnEscapeBringEachBranchBack)
{
    const ComPtr<IRuntimeStore> store = MakeStore(MakeCache(kEscapedNames));
    const TemporaryFile definition(kEscapedNamesBrowse);
    std::wstring settings;
    {
        StoreBrowser first(store, definition);
        // The rows, from the root: a b c; each click opens the instance in that row.
        Click(first.ButtonOf(0, 0));
        Click(first.ButtonOf(1, 1));
        Click(first.ButtonOf(3, 1));
        Click(first.ButtonOf(5, 1));
        ASSERT_EQ(first.WalkRows(), L"a p b q c r");
        Click(first.LabelOf(2));
        settings = first.Settings();
    }
    EXPECT_EQ(ExpansionStateIn(settings), L"tree1#(root#(T%23x 1#)#(T%2523x 1#)#(50%25 1#)#)tree2#(#)");

    StoreBrowser next(store, definition);
    next.PutSettings(settings);
    // The row after the current one, "p".
    SetFocus(next.WindowOf(Pane::UpperTree));
    PressKey(VK_DOWN);
    EXPECT_EQ(NameOf(next.Last(BrowserEvent::FocusChanged)[0].pdispVal), L"b");
    EXPECT_EQ(next.WalkRows(), L"a p b q c r");
}

TEST(RememberedBranches, WhatEarlierVersionsWroteIsReadWhereItIsUnambiguous)
{
    const ComPtr<IRuntimeStore> store = MakeStore(MakeCache(kEscapedNames));
    const TemporaryFile definition(kEscapedNamesBrowse);
    // They wrote "#" as "%23" and "%" as it is. "T%23x 1" could name the instance of either
    // entity; it is taken for that of "T#x".
    const struct
    {
        const wchar_t* state;
        const wchar_t* shown;
    } kWritten[] = {
        {L"tree1#(root#(50% 1#)#)tree2#(#)", L"a b c r"},
        {L"tree1#(root#(T%23x 1#)#)tree2#(#)", L"a p b c"},
        {L"tree1#(root#(T%23x 1#)#(50% 1#)#)tree2#(#)", L"a p b c r"},
    };
    for (const auto& [state, shown] : kWritten)
    {
        SCOPED_TRACE(state);
        StoreBrowser browser(store, definition);
        browser.PutSettings(ExpansionOnly(state));
        EXPECT_EQ(browser.WalkRows(), shown);
    }
}

TEST(RememberedBranches, InstancesOfAStoreWithoutATypeComeBackWithOrWithoutIds)
{
    const TemporaryFile definition(kTestsAndRunsBrowse);
    for (const bool withIds : {true, false})
    {
        SCOPED_TRACE(withIds ? "with ids" : "without ids");
        const ComPtr<IRuntimeStore> store = MakeStore(MakeCache(TestsAndRuns(withIds)));
        std::wstring settings;
        {
            StoreBrowser first(store, definition);
            Click(first.ButtonOf(0, 0));
            Click(first.ButtonOf(2, 1));
            ASSERT_EQ(first.WalkRows(), L"Brake Engine Idle");
            settings = first.Settings();
        }
        EXPECT_EQ(ExpansionStateIn(settings),
                  withIds ? L"tree1#(root#(Test 2#)#)tree2#(#)" : L"tree1#(root#(Engine#)#)tree2#(#)");

        StoreBrowser next(store, definition);
        next.PutSettings(settings);
        EXPECT_EQ(next.WalkRows(), L"Brake Engine Idle");
    }
}

namespace
{

/// A quoted text of a store file.
std::wstring Quoted(std::wstring_view text)
{
    std::wstring quoted = L"\"";
    for (const wchar_t c : text)
    {
        if (c == L'"' || c == L'\\')
            quoted += {L'\\', c};
        else if (c < 0x20 || c >= 0x7f)
        {
            wchar_t escape[8];
            swprintf(escape, 8, L"\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        }
        else
            quoted += c;
    }
    return quoted + L"\"";
}

/// Tests without ids, in a store of the type `type` or without one, named `names`; each has one run, "r" and its number
/// from 1.
std::wstring NamedTests(const std::vector<std::wstring>& names, std::wstring_view type)
{
    std::wstring body;
    if (!type.empty())
        body.append(L"property type ").append(type).append(L"\n");
    body += L"entity Test { name: string  runs: ref[] (Run) inverse test }\n"
            L"entity Run { name: string  test: ref (Test) }\n";
    for (std::size_t i = 1; i <= names.size(); ++i)
    {
        const std::wstring n = std::to_wstring(i);
        body += L"Test@" + n + L" { name = " + Quoted(names[i - 1]) + L" }  Run@" + n + L" { name = r" + n +
                L"  test = @" + n + L" }\n";
    }
    return body;
}

} // namespace

TEST(RememberedBranches, InstancesWithAwkwardNamesComeBackThroughThreeRounds)
{
    // Besides the escape's own texts, what XML cannot hold, a line break, a pair of surrogates and each alone. The
    // system's comparison, which ignores case, takes U+FFFE and U+FFFF for the same text: they are not siblings here.
    const std::vector<std::vector<std::wstring>> kBatches = {
        {L"a\rb", L"x#y", L"50%", L"%23", L"%25", L"%2523", L"#(", L"#)", L"a;b=c"},
        {L"\U0001F600", std::wstring(1, wchar_t(0xD800)), std::wstring(1, wchar_t(0xDC00)) + L"z", L"\x01", L"\xFFFE",
         L"tab\there", std::wstring(3000, L'L')},
        {L"\xFFFF",
         L"\xE000"
         L"0041",
         L"%E000"},
    };
    const TemporaryFile definition(kTestsAndRunsBrowse);
    // Without a type, as with ids; and as a store of files.
    std::vector<std::pair<std::vector<std::wstring>, const wchar_t*>> cases;
    for (const auto& names : kBatches)
    {
        for (const wchar_t* type : {L"", L"CSV"})
            cases.emplace_back(names, type);
    }
    for (const auto& [names, type] : cases)
    {
        SCOPED_TRACE(type);
        const ComPtr<IRuntimeStore> store = MakeStore(MakeCache(NamedTests(names, type)));
        std::wstring open;
        std::wstring settings;
        {
            StoreBrowser first(store, definition);
            Click(first.ButtonOf(0, 0));
            // From the last, so that the rows above stay where they are.
            for (int row = static_cast<int>(names.size()); row >= 1; --row)
                Click(first.ButtonOf(row, 1));
            // In the tree's order, each test with its run below it.
            open = first.WalkRows();
            // The root is the current node, so that the next browser shows the rows from the top.
            PressKey(VK_HOME);
            for (std::size_t i = 1; i <= names.size(); ++i)
                ASSERT_NE((open + L" ").find(names[i - 1] + L" r" + std::to_wstring(i) + L" "), std::wstring::npos)
                    << i;
            settings = first.Settings();
        }
        for (int round = 1; round <= 3; ++round)
        {
            StoreBrowser next(store, definition);
            next.PutSettings(settings);
            EXPECT_EQ(next.Settings(), settings) << "round " << round;
            settings = next.Settings();
            EXPECT_EQ(next.WalkRows(), open) << "round " << round;
        }
    }
}

TEST(RememberedBranches, ABranchDeeperThanTheReaderFollowsOpensAsFarAsItGoesAndNoFurther)
{
    // A chain of 400 tests, each below the one before.
    std::wstring body = L"entity Test { name: string  next: ref (Test)  previous: ref (Test) inverse next }\n";
    constexpr int kChain = 400;
    for (int i = 1; i <= kChain; ++i)
    {
        body += L"Test@" + std::to_wstring(i) + L" { name = n" + std::to_wstring(i);
        if (i < kChain)
            body += L"  next = @" + std::to_wstring(i + 1);
        body += L" }\n";
    }
    const TemporaryFile definition(BrowseFile(R"(browseroot@1 { name = Test  browsetype = Entity  browsechildren = @1 }
browseelement@1 { name = next  browsetype = RelAttribute  browsechildren = @1 }
)",
                                              "Test", "Tests"));
    const ComPtr<IRuntimeStore> store = MakeStore(MakeCache(body));
    const auto chain = [](int depth) {
        std::wstring state = L"tree1#(root";
        for (int i = 1; i <= depth; ++i)
            state += L"#(n" + std::to_wstring(i);
        for (int i = 1; i <= depth; ++i)
            state += L"#)";
        return state + L"#)tree2#(#)";
    };
    // The reader follows a text 256 entries deep, the root's among them.
    for (const auto& [depth, opened] : {std::pair{10, 10}, {255, 255}, {256, 255}, {399, 255}})
    {
        StoreBrowser browser(store, definition);
        browser.PutSettings(ExpansionOnly(chain(depth)));
        EXPECT_EQ(ExpansionStateIn(browser.Settings()), chain(opened)) << depth;
    }
}
