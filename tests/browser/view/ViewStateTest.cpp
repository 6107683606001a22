/*
 * Checks that a view can write its state as text and take it back: which items are expanded, which
 * one is current, the column widths and the meta setting. Most tests open the view, bring it to
 * some state by expanding, clicking or setting text, and compare what it reports or shows. The
 * state texts nest keys between "#(" and "#)", so the later tests try vanished keys, broken or
 * endless nesting and names that contain those signs.
 */
#include "ViewTest.h"

#include "browser/view/StateText.h"

class ViewState : public ViewTest
{
protected:
    ViewState()
    {
        cache->SetProperty(L"type", L"ATF");
        // Turns the meta levels on, so paths in these tests start with the entity: "Test/Brake"
        // where other tests would say "Brake".
        view->ToggleMetaInfo();
    }

    // Null when the tree has no current item.
    CBrowseNode* Current(Pane tree) const { return view->GetTreeController().GetCaretNode(tree); }
};

TEST_F(ViewState, TheTextsNameWhatIsExpandedAndCurrent)
{
    Open();
    EXPECT_EQ(Exact(view->GetScrollState()), L"tree1#(#)tree2#(#)");
    EXPECT_EQ(Exact(view->GetExpansionState()), L"tree1#(#)tree2#(#)");

    Expand(L"Test/Brake");
    Expand(L"Test/Engine/children");
    Expand(L"", Pane::LowerTree);
    ClickItem(L"Test/Brake");
    // The scroll text follows the one path to the current item, and the lower tree has none. The
    // expansion text branches instead: "Test 1" (Brake) and "Test 2" (Engine) stand side by side
    // under "Test", and the lower tree appears although nothing in it is current.
    EXPECT_EQ(Exact(view->GetScrollState()), L"tree1#(root#(Test#(Test 1#(#)#)#)#)tree2#(#)");
    EXPECT_EQ(Exact(view->GetExpansionState()), L"tree1#(root#(Test#(Test 1#)#(Test 2#(children#)#)#)#)tree2#(root#)");
}

TEST_F(ViewState, TheUserSettingsBringTheTreesBack)
{
    // The new name holds both bracket signs of the state texts, so an unescaped key would break
    // the nesting.
    Rename(L"Test", 1, L"Run #(1#)#");
    for (const wchar_t* storeType : {L"ATF", L"CSV"})
    {
        for (const bool meta : {true, false})
        {
            cache->SetProperty(L"type", storeType);
            view->GetConfig()->SetShowMetaInfo(meta);
            Open();
            const std::wstring cold = meta ? L"Test/Run #(1#)#/children/Cold" : L"Run #(1#)#/Cold";
            const std::wstring speed = cold + (meta ? L"/channels/Speed" : L"/Speed");
            Expand(speed);
            Expand(meta ? L"Test/Engine" : L"Engine", Pane::LowerTree);
            ClickItem(speed);
            const std::wstring shown = Shown() + Shown(Pane::LowerTree);
            const String settings = view->GetUserSettings();

            // Reopening with the opposite meta setting makes sure the settings have something to
            // restore. If they left the meta level wrong, the path in `speed` would not exist and
            // Node would throw.
            view->ToggleMetaInfo();
            Open();
            EXPECT_EQ(view->SetUserSettings(settings), S_OK);
            EXPECT_EQ(Shown() + Shown(Pane::LowerTree), shown);
            EXPECT_EQ(Current(Pane::UpperTree), Node(speed));
        }
    }
}

TEST_F(ViewState, TheUserSettingsBringAllColumnWidthsBack)
{
    Open();
    for (const ColumnList list : {ColumnList::AttributeList, ColumnList::SearchList})
        view->SetListColumns(list, {500, {L"speed"}, {250}});
    view->ActivateFilter(true);
    const ListColumns columns = view->GetListColumns(ColumnList::SearchList);
    // A width may come back up to 3 off the 500 that was set, so the checks below compare with the
    // columns read here.
    EXPECT_NEAR(columns.zeroWidth, 500, 3);
    const String settings = view->GetUserSettings();

    Open();
    EXPECT_EQ(view->SetUserSettings(settings), S_OK);
    EXPECT_EQ(view->GetListColumns(ColumnList::AttributeList), columns);
    EXPECT_EQ(view->GetListColumns(ColumnList::SearchList), columns);
}

TEST_F(ViewState, WhatIsNoLongerThereIsPassedOver)
{
    Open();
    // "Gone" is skipped with all below it, "test" is found despite its case, and the missing "Test
    // 9" does not stop "Test 2" after it from opening. The lower tree's "other" does not match its
    // root, so nothing opens there.
    view->SetExpansionState(L"tree1#(root#(Gone#(Test#)#)#(test#(Test 9#(children#)#)#(Test 2#)#)#)tree2#(other#)");
    EXPECT_EQ(Shown(), L"Test(Brake Engine(children))");
    EXPECT_EQ(Shown(Pane::LowerTree), L"");

    // "Measurement 9" does not exist, so the deepest item found on the way, "children", becomes
    // current.
    view->SetScrollState(L"tree1#(#)tree2#(root#(Test#(Test 1#(children#(Measurement 9#(#)#)#)#)#)#)");
    EXPECT_EQ(Current(Pane::UpperTree), nullptr);
    EXPECT_EQ(Current(Pane::LowerTree), Node(L"Test/Brake/children"));
}

TEST_F(ViewState, AChannelOfAFileIsNamedByItsNumber)
{
    // Numbers and ids differ on purpose: Force has id 2 but number 8, and 8 is the key expected
    // below.
    cache = MakeCache(LR"(property type CSV
        entity quokanal { name: string  channelnumber: int32 }  entity Trace : quokanal { }
        Trace@1 { name = Time  channelnumber = 7 }  Trace@2 { name = Force  channelnumber = 8 })");
    Open(L"browseroot@1 { name = Trace  browsetype = Entity }");
    for (const wchar_t* key : {L"8", L"force"})
    {
        // Moves the current item back to the root, so the second key cannot pass on the result of
        // the first.
        view->SetScrollState(L"tree1#(root#(#)#)");
        view->SetScrollState(String(L"tree1#(root#(") + key + L"#(#)#)#)");
        EXPECT_EQ(Exact(view->GetScrollState()), L"tree1#(root#(8#(#)#)#)tree2#(#)");
    }
}

TEST_F(ViewState, NoTextHarmsTheReaders)
{
    Open(L"", {.global = L"globaloptions = SHOW_ALL_ATTRIBUTES_RECURSIVE"});
    const std::wstring sound = L"tree1#(root#(Test#(Test 1#(children#)#)#)#)tree2#(root#)";
    std::vector<std::wstring> texts{L"#", L"#)#)#(#(", L"tree1#(root#x#(Test##)", L"tree1#(root#(#(#(#)"};
    // Cuts the sound text at each position, from the empty text to all but its last character.
    for (std::size_t length = 0; length < sound.size(); ++length)
        texts.push_back(sound.substr(0, length));

    // Every key of this one is found, round and round.
    std::wstring& endless = texts.emplace_back(L"tree1#(root#(Test");
    // Each round nests four more keys and closes none, which makes 200,000 levels. The list must
    // not grow while this reference is in use.
    for (int round = 0; round < 50'000; ++round)
        endless += L"#(Test 1#(children#(Measurement 1#(test";

    for (const std::wstring& text : texts)
    {
        view->SetExpansionState(String(text));
        view->SetScrollState(String(text));
    }

    // The endless text was read last, so the current item comes from it. Its depth, counted with
    // the root, must stop at the limit.
    std::size_t depth = 0;
    for (const CBrowseNode* node = Current(Pane::UpperTree); node; node = node->GetParent())
        ++depth;
    EXPECT_EQ(depth, kMaxStateDepth);
    EXPECT_EQ(view->UpdateBranch(nullptr), eBrowserOk);
}

TEST_F(ViewState, EveryKeyReadsBackAsItWasAndOlderKeysAsTheyMeant)
{
    // "T%23x" shows why "%" needs escaping too: with "#" alone escaped, it would read back as
    // "T#x".
    for (const wchar_t* text : {L"T#x", L"T%23x", L"50%", L"%25#%", L"#(#)", L""})
    {
        EXPECT_EQ(EscapeStateKey(text).find(L'#'), std::wstring::npos) << text;
        EXPECT_EQ(UnescapeStateKey(EscapeStateKey(text)), text);
    }
    // Earlier versions wrote "#" as "%23" and left "%" alone.
    const std::pair<const wchar_t*, const wchar_t*> kOlder[] = {
        {L"T%23x", L"T#x"}, {L"50%", L"50%"}, {L"%2", L"%2"}, {L"%%23", L"%#"}, {L"a%2eb", L"a%2eb"}, {L"%", L"%"},
    };
    for (const auto& [written, meant] : kOlder)
        EXPECT_EQ(UnescapeStateKey(written), meant) << written;
}
