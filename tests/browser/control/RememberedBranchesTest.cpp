// The open branches that a browser's `UserSettings` hand to the next browser over the same store.

#include "browser/control/HostedBrowser.h"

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

constexpr char kEscapedNamesBrowse[] = R"(schema "InstanceBrowserConfigurationVer_0_2"
browseroot@1 { name = "T#x"  browsetype = Entity  browsechildren = @1 }
browseroot@2 { name = "T%23x"  browsetype = Entity  browsechildren = @1 }
browseroot@3 { name = "50%"  browsetype = Entity  browsechildren = @1 }
browseelement@1 { name = parts  browsetype = RelAttribute }
globalconfiguration@1 { globalresultconfig = @1  globaltreeconfig = @1  globalattiblistconfig = @1 }
resultconfiguration@1 { resulttype = Part }
treeconfiguration@1 { rootname = Parts }
attriblistconfiguration@1 { listtype = Part }
end
)";

/// Tests and their runs, with the `id` that `withIds` gives them or without; the store has no type.
std::wstring TestsAndRuns(bool withIds)
{
    const std::wstring id = withIds ? L"id: int64  " : L"";
    return L"entity Test { " + id + L"name: string  runs: ref[] (Run) inverse test }\n" + L"entity Run { " + id +
           L"name: string  test: ref (Test) }\n" + LR"(Test@1 { name = Brake }  Test@2 { name = Engine }
               Run@1 { name = Cold  test = @1 }  Run@2 { name = Idle  test = @2 })";
}

constexpr char kTestsAndRunsBrowse[] = R"(schema "InstanceBrowserConfigurationVer_0_2"
browseroot@1 { name = Test  browsetype = Entity  browsechildren = @1 }
browseelement@1 { name = runs  browsetype = RelAttribute }
globalconfiguration@1 { globalresultconfig = @1  globaltreeconfig = @1  globalattiblistconfig = @1 }
resultconfiguration@1 { resulttype = Run }
treeconfiguration@1 { rootname = Runs }
attriblistconfiguration@1 { listtype = Run }
end
)";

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
