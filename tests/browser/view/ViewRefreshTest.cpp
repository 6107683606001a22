/*
 * Changes the store behind an open view and checks what UpdateBranch, sorting, filters and
 * searches make of the nodes on screen. A refresh merges by instance: a node whose instance is
 * still in an open list stays the same object under its new name, and one whose instance is gone
 * disappears. Nodes that left the trees live on while a mark, the selection or a search result
 * holds them. In the usual data, Brake has the measurements Cold and Hot, Engine has Idle, and
 * added ones appear below Engine as m4, m5 and so on.
 */
#include "ViewTest.h"

#include "support/Popups.h"
#include "support/TemporaryFile.h"

using ViewRefresh = ViewTest;
using ViewSearch = ViewTest;

TEST_F(ViewRefresh, MergesTheStoreIntoWhatIsExpanded)
{
    for (const bool meta : {false, true})
    {
        cache = MakeCache(kArchiveBody);
        Open();
        Expand(L"Brake/Cold");
        Expand(L"Engine", Pane::LowerTree);
        view->MarkElement(Node(L"Brake/Hot"));
        view->MarkElement(Node(L"Engine/Idle"));
        ClickItem(L"Brake/Cold");
        const CNodeRef cold = Node(L"Brake/Cold");
        if (meta)
            view->ToggleMetaInfo();

        Rename(L"Measurement", 1, L"Warm");
        cache->DeleteInstance(&InstanceOf(*cache, L"Measurement", 2));
        AddMeasurements(1);
        // Drops the reports of the set-up, so that the last check can show that the refresh itself
        // stays silent, even though it removes the marked Hot.
        host.Take();
        EXPECT_EQ(view->UpdateBranch(nullptr), eBrowserOk);

        if (meta)
            view->ToggleMetaInfo();
        EXPECT_EQ(Shown(), L"Brake(Warm*(Force Speed)) Engine");
        // "Idle" was all that "Engine" had, so their meta node is marked: where that is seen, the newcomer follows it.
        EXPECT_EQ(Shown(Pane::LowerTree), meta ? L"Brake Engine(Idle+ m4+)" : L"Brake Engine(Idle+ m4)");
        EXPECT_EQ(Rows(), meta ? L"Warm Idle+ m4+" : L"Warm Idle+");
        EXPECT_EQ(view->GetTreeController().GetCaretNode(Pane::UpperTree), cold.get());
        EXPECT_EQ(host.Take(), Reports());
    }
}

TEST_F(ViewRefresh, ACollapsedBranchGoesButItsMarksAndSelectionStay)
{
    Open(kTwoWays);
    view->ToggleMetaInfo();
    Expand(L"Brake");
    view->MarkElement(Node(L"Brake/Cold"));
    ClickItem(L"Brake/Hot");
    const CNodeRef cold = Node(L"Brake/Cold");
    const CNodeRef hot = Node(L"Brake/Hot");
    Collapse(L"Brake");
    view->UpdateBranch(nullptr);

    // An update does not reread a closed branch but forgets its list; the mark and the selection
    // keep the two nodes.
    EXPECT_TRUE(Node(L"Brake")->GetChildren().empty());
    EXPECT_EQ(Marked() + L" " + Selected(), L"Cold Hot");
    EXPECT_EQ(Rows(), L"Hot Cold+");

    Expand(L"Brake");
    EXPECT_EQ(Shown(), L"Brake(Cold+ Hot*) Engine Measurement");
    ClickCheckBox(L"Brake/Cold");
    ClickItem(L"Engine");
    EXPECT_EQ(Marked() + Selected() + Rows(), L"");
    // Brake shows new nodes for both instances by now. The old ones were held by the mark and the
    // selection, which have just ended.
    EXPECT_FALSE(cold.get() || hot.get());
}

TEST_F(ViewRefresh, AMarkThatTheHostRemovedDoesNotComeBackWithItsBranch)
{
    Open();
    Expand(L"Brake");
    view->MarkElement(Node(L"Brake/Cold"));
    view->MarkElement(Node(L"Brake/Hot"));
    Collapse(L"Brake");
    view->UpdateBranch(nullptr);

    // The instance has no node in a tree at this point, so the removal must also hold for the node
    // that Expand reads next.
    view->UnmarkElement(view->GetMarkedInstance(0));
    Expand(L"Brake");
    EXPECT_EQ(Shown(), L"Brake(Cold Hot+) Engine");
}

TEST_F(ViewRefresh, MarksOnALaterPageStayWhileTheirInstancesDo)
{
    AddMeasurements(3);
    Open(kChain, {.pageSize = 3});
    Expand(L"Engine");
    view->ContinuePage(Node(L"Engine/Continue..."));
    view->MarkElement(Node(L"Engine/m6"));

    // The refresh reads the first page again, so m6 is no longer in the tree, but its instance
    // still exists and keeps the mark.
    view->UpdateBranch(Node(L"Engine"));
    EXPECT_EQ(Shown(), L"Brake Engine(Idle m4 m5 Continue...)");
    EXPECT_EQ(Marked(), L"m6");

    cache->DeleteInstance(&InstanceOf(*cache, L"Measurement", 6));
    view->UpdateBranch(nullptr);
    EXPECT_EQ(Marked() + Rows(), L"");
}

TEST_F(ViewRefresh, ATwinTakesOverFromANodeThatGoes)
{
    view->ToggleMetaInfo();
    Open(kTwoWays);
    Expand(L"Brake");
    Expand(L"Measurement");
    view->MarkElement(Node(L"Brake/Cold"));
    view->SelectElement(Node(L"Brake/Cold"));

    // Takes Cold out of Brake without deleting it. The mark, the selection and the row in the
    // list, which were set through that node, have to pass to the twin below Measurement.
    ASSERT_EQ(InstanceOf(*cache, L"Measurement", 1).SetValues(L"test", {}), DataCache::eOkDa);
    view->UpdateBranch(nullptr);
    EXPECT_EQ(Shown(), L"Brake(Hot) Engine Measurement~(Cold+* Hot Idle)");
    EXPECT_EQ(view->GetMarkedInstance(0), Node(L"Measurement/Cold"));
    EXPECT_EQ(view->GetSelectedInstance(0), Node(L"Measurement/Cold"));
    EXPECT_EQ(Rows(), L"Cold+");
}

TEST_F(ViewRefresh, UpdateBranchOfTheMenuLeavesTheRestAlone)
{
    Open();
    Expand(L"Brake");
    Expand(L"Engine");
    Rename(L"Test", 1, L"Clutch");
    Rename(L"Measurement", 1, L"Warm");
    Rename(L"Measurement", 3, L"Full");

    const ExpectedMenu menu(L"Update branch");
    RightClick(PointOf(L"Brake"));
    // Brake is read anew with its list, which is sorted again by the new name. Engine was not part
    // of the branch, so Idle keeps its old name.
    EXPECT_EQ(Shown(), L"Clutch(Hot Warm) Engine(Idle)");
}

TEST_F(ViewRefresh, UpdatingADeletedInstanceRemovesItAndItsShareOfTheMark)
{
    view->ToggleMetaInfo();
    Open();
    Expand(L"Test/Brake/children");
    view->MarkElement(Node(L"Test/Brake/children/Cold"));

    cache->DeleteInstance(&InstanceOf(*cache, L"Measurement", 1));
    EXPECT_EQ(view->UpdateBranch(Node(L"Test/Brake/children/Cold")), eBrowserOk);
    EXPECT_EQ(Shown(), L"Test(Brake(children(Hot)) Engine)");
    EXPECT_EQ(Marked() + Rows(), L"");
}

TEST_F(ViewRefresh, ThePropertiesAreShownAnew)
{
    Open();
    Expand(L"");
    CListController& lists = view->GetListController();
    lists.ShowProperties(Node(L"Brake"));
    CWnd& grid = *lists.GetListView().GetPropertyList().GetWnd();
    // Completes the pending painting, so that an update region found after the refresh can come
    // from the refresh alone.
    grid.UpdateWindow();

    view->UpdateBranch(nullptr);
    EXPECT_TRUE(GetUpdateRect(grid.Handle(), nullptr, FALSE));
}

TEST_F(ViewRefresh, SortingCanBeSwitched)
{
    Open();
    Expand(L"Brake/Cold");
    view->MarkElement(Node(L"Brake/Hot"));
    // Without sorting the order is that of the store, where Speed comes before Force. The open
    // branch and the mark have to survive the change.
    view->SetSortBehavior(false);
    EXPECT_EQ(Shown(), L"Brake(Cold(Speed Force) Hot+) Engine");
    view->SetSortBehavior(true);
    EXPECT_EQ(Shown(), L"Brake(Cold(Force Speed) Hot+) Engine");
}

TEST_F(ViewRefresh, AFilterDropsWhatItDoesNotShow)
{
    EXPECT_EQ(view->FilterDialog(), E_FAIL);
    Open();
    Expand(L"Engine");
    Expand(L"Brake");
    for (const wchar_t* path : {L"Brake/Cold", L"Brake/Hot", L"Engine/Idle"})
        view->MarkElement(Node(path));
    // A closed branch must lose its marks to the filter just the same: Idle does not match H*.
    Collapse(L"Engine");

    view->dialog = [](CIBrowseXFilter&, QueryDialogData& data) { return ConfirmNamePattern(data, L"H*"); };
    EXPECT_EQ(view->FilterDialog(), S_OK);
    EXPECT_EQ(Shown(), L"Brake(Hot+) Engine");
    EXPECT_EQ(Marked(), L"Hot");
    EXPECT_EQ(Tree().Columns().Heading(0), L"(Filter enabled) Internal Database");

    const TemporaryFile file;
    view->SetFilterFileName(file.Path());
    EXPECT_EQ(view->LoadSaveFilterFile(false), eBrowserOk);
    view->ActivateFilter(false);
    // The first child of Brake is the hidden meta node children, so the two counted here are Cold
    // and Hot.
    EXPECT_EQ(Node(L"Brake")->GetChildren().front()->GetChildren().size(), 2u);
    EXPECT_EQ(Tree().Columns().Heading(0), L"Internal Database");

    cache = MakeCache(kArchiveBody);
    Open();
    Expand(L"Brake");
    view->ActivateFilter(true);
    EXPECT_EQ(Shown(), L"Brake(Hot) Engine");
}

TEST_F(ViewRefresh, TheDialogsConditionsComeIntoForceThoughTheirFileStillHoldsOthers)
{
    Open();
    Expand(L"Brake");
    const TemporaryFile file;
    view->SetFilterFileName(file.Path());
    // Saved before there is a condition. If the view took its conditions from this file after the
    // dialog, Cold would still be shown.
    ASSERT_EQ(view->LoadSaveFilterFile(false), eBrowserOk);

    // As when the dialog could not write the file.
    view->dialog = [](CIBrowseXFilter&, QueryDialogData& data) { return ConfirmNamePattern(data, L"H*"); };
    view->FilterDialog();
    EXPECT_EQ(Shown(), L"Brake(Hot) Engine");
}

TEST_F(ViewRefresh, AHostThatRefreshesInEveryEventCostsTheUserNoInput)
{
    Open();
    Expand(L"Brake");
    // Refreshes in the middle of the handling of clicks and keys, so that handling must not depend
    // on the tree staying untouched during a report.
    host.onReport = [&](std::wstring_view) { view->UpdateBranch(nullptr); };

    ClickItem(L"Brake/Cold");
    PressKey(VK_DOWN, {VK_CONTROL});
    host.Take();
    PressKey(VK_SPACE);
    EXPECT_EQ(Selected(), L"Cold Hot");
    EXPECT_EQ(Marked(), L"Cold Hot");
    EXPECT_EQ(host.Take(L"key"), Reports{L"key Hot"});

    DoubleClick(PointOf(L"Engine"));
    EXPECT_EQ(Shown(), L"Brake(Cold+ Hot+) Engine(Idle)");
}

TEST_F(ViewSearch, ResultsLastUntilTheNextSearch)
{
    Open();
    Expand(L"Brake");
    Find(L"*l*");
    EXPECT_EQ(Rows(Pane::SearchList), L"Cold Idle");
    EXPECT_TRUE(List(Pane::SearchList).IsWindowVisible());
    EXPECT_EQ(Node(L"Brake/Cold")->GetTwins().size(), 1u);

    Collapse(L"Brake");
    view->UpdateBranch(nullptr);
    Click(RowPoint(Pane::SearchList, 1, LVIR_BOUNDS));
    EXPECT_EQ(Rows(Pane::SearchList), L"Cold Idle+");

    Find(L"");
    EXPECT_EQ(Rows(Pane::SearchList), L"Cold Hot Idle+");
    Find(L"");
    EXPECT_EQ(Rows(Pane::SearchList), L"");
    // The search results are gone, so the mark alone keeps this node; removing the mark destroys
    // it.
    const CNodeRef idle = view->GetMarkedInstance(0);
    EXPECT_EQ(view->GetAddressText(*idle.get()), L"/[Measurement]Idle[]");
    view->UnmarkElement(idle.get());
    EXPECT_EQ(idle.get(), nullptr);
}

TEST_F(ViewSearch, CoversTheSubEntitiesOfTheListType)
{
    Open(kChain, {.listType = L"aomeasurement"});
    Find(L"Hot");
    EXPECT_EQ(Rows(Pane::SearchList), L"Hot");
    // The name pattern of the search must not stay behind as a filter on the entity.
    EXPECT_EQ(cache->GetEntityByName(L"Measurement")->GetFilter(), nullptr);
}

TEST_F(ViewSearch, AResultIsShownInATreeWithoutReadingTheListsAroundIt)
{
    struct Case
    {
        const wchar_t* definition;
        bool meta;
        const wchar_t* list;
        const wchar_t* located;
        const wchar_t* paged;
    };
    // Locating Hot puts just the instances on the way to it into the lists and leaves a Continue
    // for the rest. Continuing then reads the list from its start: Cold joins in sorted order, and
    // Hot, already there, is not repeated.
    const Case cases[] = {
        {kChain, true, L"Test/Brake/children", L"Test(Brake(children(Hot* Continue...)) Continue...)",
         L"Test(Brake(children(Cold Hot*)) Continue...)"},
        {kChain, false, L"Brake", L"Brake(Hot* Continue...) Continue...", L"Brake(Cold Hot*) Continue..."},
        {kTwoWays, true, L"Brake", L"Brake(Hot* Continue...) Measurement Continue...",
         L"Brake(Cold Hot*) Measurement Continue..."},
    };
    for (const Case& expected : cases)
    {
        view->GetConfig()->SetShowMetaInfo(expected.meta);
        Open(expected.definition);
        Find(L"Hot");
        {
            const ExpectedMenu menu(L"Display in bottom tree");
            RightClick(RowPoint(Pane::SearchList, 0));
        }
        EXPECT_EQ(Shown(Pane::LowerTree), expected.located);
        EXPECT_EQ(Selected(), L"Hot");

        view->ContinuePage(Node(Exact(expected.list) + L"/Continue..."));
        EXPECT_EQ(Shown(Pane::LowerTree), expected.paged);
    }
}

TEST_F(ViewSearch, AResultFromALaterPageIsShownOnce)
{
    AddMeasurements(4);
    view->SetSortBehavior(false);
    Open(kChain, {.pageSize = 3});
    Expand(L"Engine");
    Find(L"m7");
    const ExpectedMenu menu(L"Display in top tree");
    RightClick(RowPoint(Pane::SearchList, 0));
    // The result stands out of turn before Continue. The next page brings m6 and skips m7, and
    // without sorting m6 is appended behind it.
    EXPECT_EQ(Shown(), L"Brake Engine(Idle m4 m5 m7* Continue...)");

    view->ContinuePage(Node(L"Engine/Continue..."));
    EXPECT_EQ(Shown(), L"Brake Engine(Idle m4 m5 m7* m6)");
}

TEST_F(ViewSearch, AResultWithoutASingleParentCannotBeShown)
{
    cache = MakeCache(LR"(
        entity Test { id: int32  name: string  children: ref[] (Measurement) inverse test }
        entity Measurement { id: int32  name: string  test: ref[] (Test) }
        Test@1 { name = Brake }  Test@2 { name = Engine }
        Measurement@1 { name = Shared  test = [@1, @2] }  Measurement@2 { name = Stray })");
    Open();
    Find(L"S*");
    // Shared has two parents and Stray has none, so neither has one clear path from the root. The
    // message has to appear, and the tree stays unread.
    for (const int row : {0, 1})
    {
        const ExpectedMenu menu(L"Display in top tree");
        const ExpectedMessageBox message;
        RightClick(RowPoint(Pane::SearchList, row));
        EXPECT_EQ(message.Text(), L"The instance could not be found in the tree.");
    }
    EXPECT_TRUE(view->GetRoot()->GetChildren().empty());
}
