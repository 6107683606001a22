/*
 * Drives marks and selection through clicks, keys and calls from the host, and compares the trees,
 * the lists and the reports that the host receives. In the text of a tree, + stands for marked, ~
 * for partly marked and * for selected. Both states belong to the instance, so its nodes in
 * different places change together, while a meta node above them sums up their marks and passes
 * its own down. The two suites are aliases of one fixture and differ in name alone.
 */
#include "ViewTest.h"

#include "support/Popups.h"

using ViewMarks = ViewTest;
using ViewSelection = ViewTest;

TEST_F(ViewMarks, RunUpIntoTheParentAndDownFromIt)
{
    view->ToggleMetaInfo();
    Open();
    Expand(L"Test/Brake/children");

    view->MarkElement(Node(L"Test/Brake/children/Hot"));
    EXPECT_EQ(Shown(), L"Test(Brake(children~(Cold Hot+)) Engine)");
    view->MarkElement(Node(L"Test/Brake/children/Cold"));
    EXPECT_EQ(Shown(), L"Test(Brake(children+(Cold+ Hot+)) Engine)");
    // The meta node children is fully marked too, yet neither the host nor the list counts it:
    // marks are counted by instance, in the order in which they were made.
    EXPECT_EQ(Marked(), L"Hot Cold");
    EXPECT_EQ(Rows(), L"Hot+ Cold+");
    EXPECT_EQ(host.Take(), (Reports{L"marked Hot", L"marked Cold"}));

    ClickCheckBox(L"Test/Brake/children");
    EXPECT_EQ(Shown(), L"Test(Brake(children(Cold Hot)) Engine)");
    EXPECT_EQ(Marked() + Rows(), L"");
    EXPECT_EQ(host.Take(L"unmarked"), (Reports{L"unmarked Cold", L"unmarked Hot"}));
    EXPECT_EQ(view->MarkElement(Node(L"Test/Brake")), eBrowserNotMarkable);
}

// With pages of two, Idle is still unread. Marking the two visible instances singly therefore
// leaves the parent partly marked, whereas a mark on the parent itself is full and is handed to
// Idle when its page arrives.
TEST_F(ViewMarks, TheUnreadRestIsMarkedOnlyThroughTheParent)
{
    view->ToggleMetaInfo();
    Open(kTwoWays, {.pageSize = 2});
    Expand(L"Measurement");
    view->MarkElement(Node(L"Measurement/Cold"));
    view->MarkElement(Node(L"Measurement/Hot"));
    EXPECT_EQ(Node(L"Measurement")->GetMarkState(), MarkState::PartlyMarked);

    view->UnmarkElement(Node(L"Measurement"));
    view->MarkElement(Node(L"Measurement"));
    EXPECT_EQ(Shown(), L"Brake Engine Measurement+(Cold+ Hot+ Continue...) Continue...");
    view->ContinuePage(Node(L"Measurement/Continue..."));
    EXPECT_EQ(Marked(), L"Cold Hot Idle");
}

TEST_F(ViewMarks, BelongToTheInstanceWhereverItIsShown)
{
    view->ToggleMetaInfo();
    Open(kTwoWays);
    Find(L"Cold");
    // Marked from the search list before a tree has read the instance: the nodes that are read
    // later must take the mark over.
    Click(RowPoint(Pane::SearchList, 0, LVIR_BOUNDS));
    Expand(L"Brake");
    Expand(L"Measurement");
    EXPECT_EQ(Shown(), L"Brake(Cold+ Hot) Engine Measurement~(Cold+ Hot Idle)");

    view->MarkElement(Node(L"Brake/Hot"));
    view->UnmarkElement(Node(L"Measurement/Cold"));
    EXPECT_EQ(Shown(), L"Brake(Cold Hot+) Engine Measurement~(Cold Hot+ Idle)");
    EXPECT_EQ(Marked(), L"Hot");
    EXPECT_EQ(Rows(), L"Hot+");
    EXPECT_EQ(Rows(Pane::SearchList), L"Cold");
}

TEST_F(ViewMarks, WithoutMultipleSelectionANewMarkEndsTheOld)
{
    view->SetEnableMultipleSelection(false);
    Open();
    Expand(L"Brake");
    for (const wchar_t* path : {L"Brake/Cold", L"Brake/Hot", L"Brake/Hot"})
        view->MarkElement(Node(path));
    EXPECT_EQ(Shown(), L"Brake(Cold Hot+) Engine");
    // Three calls make three reports: the mark of Hot first ends that of Cold, and marking Hot
    // again changes nothing.
    EXPECT_EQ(host.Take(), (Reports{L"marked Cold", L"unmarked Cold", L"marked Hot"}));
}

TEST_F(ViewMarks, SurviveExpandingAndEndInCircles)
{
    cache = MakeCache(LR"(
        entity Part { id: int32  name: string  next: ref (Part)  spare: ref (Part) }
        Part@1 { name = A  next = @2 }  Part@2 { name = B  next = @1 }  Part@3 { name = C })");
    view->ToggleMetaInfo();
    Open(L"", {.markType = L"Part", .listType = L"Part", .global = L"globaloptions = SHOW_ALL_ATTRIBUTES_RECURSIVE"});
    Expand(L"Part");
    view->MarkElement(Node(L"Part/C"));
    Expand(L"Part/C");
    EXPECT_EQ(Marked(), L"C");

    Expand(L"Part/A/next/B/next/A");
    view->MarkElement(Node(L"Part/A/spare"));
    EXPECT_FALSE(Node(L"Part/A/next")->IsMarked());
    // A and B refer to each other, so the mark runs from A through next to B and stops where it
    // meets A again. Unmarking B takes A along for the same reason.
    view->MarkElement(Node(L"Part/A"));
    EXPECT_EQ(Marked(), L"C A B");
    view->UnmarkElement(Node(L"Part/B"));
    EXPECT_EQ(Marked(), L"C");
}

TEST_F(ViewMarks, AnotherMarkTypeMovesTheCheckBoxes)
{
    Open();
    Expand(L"Brake/Cold");
    view->MarkElement(Node(L"Brake/Cold"));
    Find(L"Idle");
    // The same type in other letters changes nothing, so the search results stay. The step to
    // aomeasurement, which covers Measurement too, keeps the mark of Cold but empties the search
    // list.
    EXPECT_EQ(view->SetMarkType(L"MEASUREMENT"), eBrowserOk);
    EXPECT_EQ(Rows(Pane::SearchList), L"Idle");

    view->SetMarkType(L"aomeasurement");
    EXPECT_EQ(Marked(), L"Cold");
    EXPECT_EQ(Rows(Pane::SearchList), L"");

    view->SetMarkType(L"Channel");
    ClickCheckBox(L"Brake/Cold/Speed");
    EXPECT_EQ(Shown(), L"Brake(Cold(Force Speed+) Hot) Engine");
    EXPECT_FALSE(Node(L"Brake/Cold")->record->hasCheckBox);
    EXPECT_EQ(Marked(), L"Speed");
    EXPECT_EQ(Rows(), L"");
}

TEST_F(ViewSelection, ClicksFillTheListInTheirOrder)
{
    Open();
    Expand(L"Brake");
    Expand(L"Engine");
    ClickItem(L"Engine/Idle");
    ClickItem(L"Brake/Cold", {VK_CONTROL});
    ClickItem(L"Brake/Hot", {VK_CONTROL});
    EXPECT_EQ(Selected(), L"Idle Cold Hot");
    EXPECT_EQ(Rows(), L"Idle Cold Hot");
    EXPECT_EQ(host.Take(L"selected").size(), 3u);

    // This call changes the selection without a report to the host. The click on Engine below ends
    // two selections at once and reports the last of them, Hot.
    EXPECT_EQ(view->RemoveFromSelection(view->GetSelectedInstance(0)), eBrowserOk);
    EXPECT_EQ(Shown(), L"Brake(Cold* Hot*) Engine(Idle)");
    EXPECT_EQ(view->RemoveFromSelection(Node(L"Engine/Idle")), eBrowserNotListable);
    EXPECT_EQ(view->SelectElement(Node(L"Brake")), eBrowserNotListable);

    ClickItem(L"Engine");
    EXPECT_EQ(Selected() + Rows(), L"");
    EXPECT_EQ(host.Take(), (Reports{L"focus Engine", L"deselected Hot"}));
}

TEST_F(ViewSelection, TwinsAreHighlightedTogetherAndCountOnce)
{
    view->ToggleMetaInfo();
    Open(kTwoWays);
    Expand(L"Brake");
    ClickItem(L"Brake/Cold");
    Expand(L"Measurement");
    ClickItem(L"Measurement/Hot", {VK_CONTROL});
    EXPECT_EQ(Shown(), L"Brake(Cold* Hot*) Engine Measurement(Cold* Hot* Idle)");
    EXPECT_EQ(Selected(), L"Cold Hot");
    EXPECT_EQ(Rows(), L"Cold Hot");

    ClickItem(L"Measurement/Cold", {VK_CONTROL});
    EXPECT_EQ(Shown(), L"Brake(Cold Hot*) Engine Measurement(Cold Hot* Idle)");
    EXPECT_EQ(Selected(), L"Hot");
}

TEST_F(ViewSelection, MarkedInstancesAreListedUntilTheUserSaysOtherwise)
{
    Open();
    Expand(L"Brake");
    ClickItem(L"Brake/Cold");
    PressKey(VK_SPACE);
    PressKey(VK_DOWN);
    EXPECT_EQ(Rows(), L"Cold+ Hot");

    // The menu entry is a switch: the first use leaves the selected Hot alone in the list, the
    // second brings the marked Cold back, now behind it.
    for (const wchar_t* rows : {L"Hot", L"Hot Cold+"})
    {
        const ExpectedMenu menu(L"Display selected instances");
        RightClick(RowPoint(Pane::AttributeList, 0));
        EXPECT_EQ(Rows(), rows);
    }
}

TEST_F(ViewSelection, AnElementWithoutImagesGetsNoRow)
{
    Open(L"browseroot@1 { name = Measurement  browsetype = Entity }");
    Expand(L"");
    EXPECT_EQ(view->SelectElement(Node(L"Hot")), eBrowserOk);
    EXPECT_EQ(Selected(), L"Hot");
    EXPECT_EQ(Rows(), L"");
}

TEST_F(ViewSelection, AnotherListTypeEndsTheSelectionOfTheOld)
{
    view->ToggleMetaInfo();
    Open();
    Expand(L"Test/Brake/children");
    ClickItem(L"Test/Brake/children/Cold");

    EXPECT_EQ(view->SetSelectType(L"Test"), eBrowserOk);
    EXPECT_EQ(Shown(), L"Test(Brake(children(Cold Hot)) Engine)");
    EXPECT_EQ(Selected() + Rows(), L"");

    // The entity's own node can be selected now, but is none of the host's business.
    host.Take();
    ClickItem(L"Test");
    EXPECT_EQ(host.Take(), Reports{L"focus"});
    // Both nodes are highlighted now, but the selection counts the instance Engine and leaves out
    // the entity's node Test.
    ClickItem(L"Test/Engine", {VK_CONTROL});
    EXPECT_EQ(Shown(), L"Test*(Brake(children(Cold Hot)) Engine*)");
    EXPECT_EQ(Selected(), L"Engine");
}
