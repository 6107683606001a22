/*
 * Opens the view from a file, a store, a server or a configuration alone, and checks what is
 * shown, which status comes back and what remains of the former contents. A view needs both a
 * configuration and a store before it counts as connected. A failed OpenStore leaves it empty, and
 * a store that opens brings new nodes, so that marks, selection and lists of the old one end with
 * its nodes. Titles, marks and open branches that were set before Attach, in contrast, are there
 * in the new parent window.
 */
#include "ViewTest.h"

#include "base/ScopeExit.h"
#include "main/Paths.h"
#include "module/environment/Runtime.h"
#include "support/Screen.h"
#include "support/TemporaryFile.h"

using Area = widgets::TreeHit::Area;

class ViewOpening : public ViewTest
{
protected:
    const String sampleBrowse = SourcePath(L"examples\\data\\sample.browse");
};

TEST_F(ViewOpening, BrowsesTheSampleWithTheMouse)
{
    view->ToggleMetaInfo();
    view->SetShowTypeInfo(true);
    ASSERT_EQ(view->OpenStore(OpenSampleStore().get(), sampleBrowse), eBrowserOk);
    for (const Pane tree : kTrees)
    {
        ASSERT_EQ(Tree(tree).Items().RowCount(), 1);
        EXPECT_EQ(Tree(tree).GetItemText(Tree(tree).Items().ItemAt(0), 0), L"Test bench archive");
        EXPECT_EQ(Tree(tree).GetItemText(Tree(tree).Items().ItemAt(0), 1), L"Data store");
    }

    // The trees share their nodes, but a branch opened in the lower one stays closed in the upper.
    Click(PointOf(L"", Area::Button, Pane::LowerTree));
    EXPECT_EQ(Shown(Pane::LowerTree), L"Event Test");
    EXPECT_EQ(Shown(Pane::UpperTree), L"");

    Click(PointOf(L"Event", Area::Button, Pane::LowerTree));
    // A page of 100 and its Continue node. The click below swaps that node for the next 100 and a
    // new Continue, hence 201.
    EXPECT_EQ(Node(L"Event")->GetChildren().size(), 101u);
    ClickItem(L"Event/Continue...", {}, Pane::LowerTree);
    EXPECT_EQ(Node(L"Event")->GetChildren().size(), 201u);

    Expand(L"Test");
    const std::wstring test = L"Test/" + Node(L"Test")->GetChildren().front()->text + L"/children";
    Expand(test);
    const std::wstring measurement = Node(test)->GetChildren().front()->text;
    ClickItem(test + L"/" + measurement);
    EXPECT_EQ(Rows(), measurement);
    EXPECT_NE(List(Pane::AttributeList).GetItemText(0, 1), L"");
    Photograph(L"view-sample");
}

TEST_F(ViewOpening, AMissingNameShowsAsTheListsShowIt)
{
    Rename(L"Measurement", 2, L"NoValue");
    Open();
    Expand(L"Brake");
    EXPECT_EQ(Shown(), L"Brake(Cold NOVALUE) Engine");
    // Written in other letters than before: the value is recognised whatever its case and is shown
    // as NOVALUE.
    Rename(L"Test", 2, L"novalue");
    EXPECT_EQ(view->UpdateBranch(nullptr), eBrowserOk);
    EXPECT_EQ(Shown(), L"Brake(Cold NOVALUE) NOVALUE");
}

TEST_F(ViewOpening, AFailureLeavesTheViewEmpty)
{
    const TemporaryFile withoutGlobals("schema InstanceBrowserConfigurationVer_0_2 end");
    const std::pair<String, int> cases[] = {
        {L"", eBrowserBadConfigurationFile},
        {SourcePath(L"examples\\data\\sample.store"), eBrowserWrongSchema},
        {withoutGlobals.Path(), eBrowserNoGlobalConfiguration},
    };
    for (const auto& [path, status] : cases)
    {
        // Connected anew in each round, so that the failure has contents to clear.
        Open();
        EXPECT_EQ(view->OpenStore(OpenSampleStore().get(), path), status);
        EXPECT_FALSE(view->IsConnected());
        EXPECT_TRUE(Tree().Items().IsEmpty());
    }
    EXPECT_EQ(view->GetConfig()->GetStructure(), nullptr);
}

TEST_F(ViewOpening, AConfigurationAloneDoesNotConnect)
{
    EXPECT_EQ(view->OpenStore(nullptr, sampleBrowse), eBrowserOk);
    EXPECT_FALSE(view->IsConnected());
    EXPECT_EQ(view->GetLoadedFileName(), sampleBrowse);

    Open();
    // Loading a configuration this way also ends the connection that Open made, so the calls below
    // meet a view with settings but no data.
    EXPECT_EQ(view->OpenConfigFile(sampleBrowse, false), eBrowserOk);
    EXPECT_FALSE(view->IsConnected());

    EXPECT_EQ(view->UpdateBranch(nullptr), eBrowserEmptyRoot);
    EXPECT_EQ(view->MarkElement(nullptr), eBrowserNotConnected);
    EXPECT_EQ(view->SetSelectType(L"Test"), eBrowserNotConnected);
    EXPECT_EQ(view->LoadSaveFilterFile(true), eBrowserNoDataCache);
    EXPECT_EQ(view->SetUserSettings(L"<TNBUserSettings/>"), eBrowserNotConnected);
    EXPECT_EQ(view->GetUserSettings(), L"");
}

TEST_F(ViewOpening, AnotherStoreEndsTheNodesOfTheFirst)
{
    Open();
    Expand(L"Brake");
    ClickCheckBox(L"Brake/Cold");
    ClickItem(L"Brake/Hot");
    Find(L"Idle");
    const CNodeRef cold = Node(L"Brake/Cold");
    // The raw pointer outlives its node. This reference keeps the address from being given to a
    // new node, which would make the pointer look known again when it is passed to the view below.
    const CNodeRef holdsTheAddress = Node(L"Brake/Hot");
    CBrowseNode* const hot = holdsTheAddress.get();

    // The new store holds equal data, so names cannot tell old nodes from new ones; the view has
    // to go by the node itself.
    cache = MakeCache(kArchiveBody);
    Open();
    Expand(L"Brake");
    EXPECT_EQ(cold.get(), nullptr);
    EXPECT_EQ(view->UnmarkElement(hot), eBrowserUnknownNode);
    EXPECT_EQ(view->UpdateBranch(hot), eBrowserUnknownNode);
    EXPECT_EQ(Shown(), L"Brake(Cold Hot) Engine");
    EXPECT_EQ(Marked() + Selected() + Rows() + Rows(Pane::SearchList), L"");
}

TEST_F(ViewOpening, TheFurtherOpeningsKeepTheConfiguration)
{
    const String sampleStore = SourcePath(L"examples\\data\\sample.store");
    EXPECT_EQ(view->OpenAtfFile(sampleStore, true), eBrowserNoConfiguration);
    EXPECT_EQ(view->OpenConfigStructure(nullptr, true), eBrowserNoStructure);
    EXPECT_EQ(view->OpenConfigStructure(cache.get(), true), eBrowserWrongSchema);
    EXPECT_EQ(view->OpenConfigStructure(MakeBrowseCache(kChain).get(), true), eBrowserUnreadable);

    // Declared before the start-up call and before store, so the clean-up also runs when an ASSERT
    // leaves early, and it runs after store has been released.
    const ScopeExit cleanUp([] { porvCleanup(); });
    porvInit();
    Open();
    Expand(L"");
    EXPECT_NE(view->OpenAopServer(sampleStore, true), eBrowserOk);
    EXPECT_EQ(Shown(), L"Brake Engine");

    ASSERT_EQ(view->OpenAtfFile(sampleStore, true), eBrowserOk);
    // The configuration that was kept has to be bound to the entities of the new store, not to
    // those of the former one.
    EXPECT_EQ(&view->GetConfig()->GetListEntities().front()->GetDastru(), view->GetDataBase()->GetDataCache());

    const ComPtr<IRuntimeStore> store = MakeStore(cache);
    ASSERT_EQ(view->OpenInternalDatabase(store->GetDataSource(), true), eBrowserOk);
    Expand(L"");
    EXPECT_EQ(Shown(), L"Brake Engine");
}

TEST_F(ViewOpening, WhatIsSetWithoutAParentIsThereWithOne)
{
    view->Detach();
    view->ToggleMetaInfo();
    view->ToggleMetaInfo();
    view->SetShowValueInfo(true);
    Open();
    view->SetTitle(L"Bench");
    view->SetRootName(L"All");
    view->SetAttributeListCaption(L"Runs");
    view->SetSearchListCaption(L"Hits");
    Expand(L"Brake");
    view->MarkElement(Node(L"Brake/Cold"));

    TestWindow other;
    view->Attach(other.Handle(), {500, 300});
    ClickItem(L"Brake/Hot");
    EXPECT_EQ(Shown(), L"Brake(Cold+ Hot*) Engine");
    EXPECT_EQ(Tree().GetItemText(Tree().Items().ItemAt(0), 0), L"All");
    EXPECT_EQ(Tree().Columns().Heading(0), L"Bench");
    EXPECT_EQ(Tree().Columns().Heading(1), L"Value");
    EXPECT_EQ(List(Pane::AttributeList).GetColumnHeading(0), L"Runs");
    EXPECT_EQ(List(Pane::SearchList).GetColumnHeading(0), L"Hits");
    // The window is destroyed at the end of this scope, so the view leaves it first.
    view->Detach();
}
