/*
 * Checks what a branch shows once it is expanded: pages with a Continue node at the end, and the
 * type, value and icon of attributes. A page counts the instances that are read, so a full one is
 * followed by Continue even if nothing is left, and a filter can leave fewer on screen. Meta nodes
 * stay part of the structure while they are hidden, which lets the view show or hide them without
 * losing marks, selection or open branches.
 */
#include "ViewTest.h"

#include "resources/browser/Images.h"
#include "support/Screen.h"

#include <span>

class ViewPaging : public ViewTest
{
protected:
    // Makes 1.5 and 80 appear without trailing zeros. The setting belongs to this cache, so a test
    // that replaces the cache starts without it.
    ViewPaging() { cache->SetFormatString(DataCache::eR64Da, L"%g"); }

    /// An attribute's row of the upper tree, by its path, as the Type and Value columns and the icon show it.
    struct AttributeRow
    {
        const wchar_t* path;
        const wchar_t* type;
        const wchar_t* value;
        int image;
    };

    /// Opens the store with every attribute of an instance below it, and its type and value shown.
    void OpenWithAttributeRows()
    {
        view->ToggleMetaInfo();
        view->SetShowTypeInfo(true);
        view->SetShowValueInfo(true);
        Open(L"", {.global = L"globaloptions = SHOW_ALL_ATTRIBUTES_RECURSIVE"});
    }

    void ExpectAttributeRows(std::span<const AttributeRow> rows)
    {
        const widgets::TreeColumns& columns = Tree().Columns();
        for (const AttributeRow& expected : rows)
        {
            const std::wstring_view path = expected.path;
            // The node exists only after its parent has been expanded: for E/max/u this opens
            // E/max. A path without a slash would be expanded itself, as rfind then gives npos.
            Expand(path.substr(0, path.rfind(L'/')));
            const CTreeNodeRecord& record = *Node(path)->record;
            const widgets::TreeItem item = record.In(Pane::UpperTree).item;
            EXPECT_EQ(Tree().GetItemText(item, columns.Find(CInstTree::eTypeColumn)), std::wstring_view(expected.type))
                << expected.path;
            EXPECT_EQ(Tree().GetItemText(item, columns.Find(CInstTree::eValueColumn)),
                      std::wstring_view(expected.value))
                << expected.path;
            EXPECT_EQ(record.image, expected.image) << expected.path;
        }
    }
};

namespace
{

constexpr wchar_t kMeasurements[] = L"browseroot@1 { name = Measurement  browsetype = Entity }";

} // namespace

TEST_F(ViewPaging, EachPageJoinsTheSortedList)
{
    AddMeasurements(2);
    Open(kMeasurements, {.pageSize = 2});
    Expand(L"");
    EXPECT_EQ(Shown(), L"Cold Hot Continue...");
    EXPECT_EQ(Node(L"Continue...")->position, 3);

    ClickItem(L"Continue...");
    EXPECT_EQ(Shown(), L"Cold Hot Idle m4 Continue...");

    // End reaches the Continue row, and the space bar works on it like a click. One instance is
    // left, less than a page, so no further Continue follows.
    PressKey(VK_END);
    PressKey(VK_SPACE);
    EXPECT_EQ(Shown(), L"Cold Hot Idle m4 m5");
    Expand(L"", Pane::LowerTree);
    EXPECT_EQ(Shown(Pane::LowerTree), Shown());
}

// Brake has exactly two measurements. A full page does not tell that it was the last, so Continue
// appears, and using it adds nothing and removes it. The end of the root list differs between the
// two definitions, hence the comparison of the beginning.
TEST_F(ViewPaging, AFullLastPageEndsWithAContinueThatReadsNothing)
{
    for (const wchar_t* definition : {kChain, kTwoWays})
    {
        Open(definition, {.pageSize = 2});
        Expand(L"Brake");
        EXPECT_EQ(Node(L"Brake/Continue...")->secondText, L"Measurement");
        ClickItem(L"Brake/Continue...");
        EXPECT_TRUE(Shown().starts_with(L"Brake(Cold Hot) Engine Continue...")) << Shown();
    }
}

TEST_F(ViewPaging, WithoutPagingAllComeAtOnce)
{
    view->SetMaxDataActive(false);
    // Three instances would fill this page and leave a Continue if paging were on.
    Open(kMeasurements, {.pageSize = 3});
    Expand(L"");
    EXPECT_EQ(Shown(), L"Cold Hot Idle");
}

TEST_F(ViewPaging, APageThatAFilterShortenedGoesOn)
{
    AddMeasurements(20);
    ASSERT_EQ(cache->GetEntityByName(L"Measurement")->SetFilter(MakeFilter(L"name", L"m*2*")), DataCache::eOkDa);
    DisableFiltering(*cache);
    view->SetSortBehavior(false);
    Open(kTwoWays, {.pageSize = 4});
    Expand(L"Engine");

    const CBrowseNode& engine = *Node(L"Engine");
    // These are m12 and Continue. The first two pages of four, from Idle to m10, hold no match, so
    // reading goes on to the third instead of showing an empty list.
    EXPECT_EQ(engine.GetChildren().size(), 2u);
    while (engine.GetChildren().back()->IsContinue())
        view->ContinuePage(engine.GetChildren().back());
    EXPECT_TRUE(Shown().starts_with(L"Brake Engine(m12 m20 m21 m22 m23) ")) << Shown();
}

TEST_F(ViewPaging, WhatTheStoreLacksIsLeftOut)
{
    Open(L"browseroot@1 { name = Nothing  browsetype = Entity }");
    EXPECT_EQ(view->GetChildren(view->GetRoot()).status, eBrowserEmptyRoot);

    Open(LR"(browseroot@1 { name = Nothing  browsetype = Entity  browseoptions = SHOW_META_INFO }
             browseroot@2 { name = Measurement  browsetype = Entity  representedby = speed  browsechildren = [@1, @2] }
             browseelement@1 { name = missing  browsetype = RelAttribute }
             browseelement@2 { name = channels  browsetype = RelAttribute })");
    // The speed names the instances, so Hot appears as 80, while Idle has no speed and falls back
    // to its name.
    Expand(L"80");
    Expand(L"Idle");
    EXPECT_EQ(Shown(), L"1.5 80(Torque) Idle");
    EXPECT_FALSE(Node(L"Idle")->record->hasChildren);
}

TEST_F(ViewPaging, TheDefaultDefinitionShowsEveryAttribute)
{
    view->ToggleMetaInfo();
    view->SetSortBehavior(false);
    Open(L"", {.global = L"globaloptions = SHOW_ALL_ATTRIBUTES_RECURSIVE"});
    Expand(L"Measurement/Cold/test/Brake");
    const std::wstring shown = L"aotest aomeasurement Test Measurement(Cold(id name test(Brake(id name children)) "
                               L"speed started tags channels) Hot Idle) Channel";
    EXPECT_EQ(Shown(), shown);

    struct Case
    {
        const wchar_t* path;
        const wchar_t* type;
        const wchar_t* value;
        int image;
        bool hasChildren;
    };
    const Case cases[] = {
        {L"aotest", L"Entity", L"", eImageEntity, false},
        {L"Measurement", L"aomeasurement", L"", eImageEntity, true},
        {L"Measurement/Cold", L"Measurement", L"", eImageInstance, true},
        {L"Measurement/Cold/speed", L"eR64Da", L"1.5", eImageReal64, false},
        {L"Measurement/Cold/tags", L"eStringDa[]", L"(wet ,night)", eImageString, false},
        {L"Measurement/Cold/channels", L"Channel[]", L"", eImageReference, true},
    };
    for (const Case& expected : cases)
    {
        const CTreeNodeRecord& record = *Node(expected.path)->record;
        EXPECT_EQ(std::tie(record.typeText, record.valueText, record.image, record.hasChildren),
                  std::tie(expected.type, expected.value, expected.image, expected.hasChildren));
    }

    view->UpdateBranch(nullptr);
    EXPECT_EQ(Shown(), shown);
}

TEST_F(ViewPaging, A64BitIntegerShowsItsOwnDigitsTypeAndIcon)
{
    // 18446744073709551615 is the largest unsigned value, and 9223372036854775808 would turn
    // negative in a signed type. 9007199254740993 is 2 to the power of 53 plus 1, which a double
    // would round to an even neighbour.
    cache = MakeCache(LR"(entity E { name: string  u: uint64  i: int64 }
        E@1 { name = max  u = 18446744073709551615  i = 9007199254740993 }
        E@2 { name = half  u = 9223372036854775808  i = -9223372036854775808 }
        E@3 { name = seven  u = 7  i = -7 }
        E@4 { name = none  u = NoValue  i = NoValue })");
    OpenWithAttributeRows();
    const AttributeRow cases[] = {
        {L"E/max/u", L"eU64Da", L"18446744073709551615", eImageInt64},
        {L"E/max/i", L"eI64Da", L"9007199254740993", eImageInt64},
        {L"E/half/u", L"eU64Da", L"9223372036854775808", eImageInt64},
        {L"E/half/i", L"eI64Da", L"-9223372036854775808", eImageInt64},
        {L"E/seven/u", L"eU64Da", L"7", eImageInt64},
        {L"E/none/u", L"eU64Da", L"NOVALUE", eImageInt64},
    };
    ExpectAttributeRows(cases);
    Photograph(L"view-64-bit-integers");
}

TEST_F(ViewPaging, MetaInformationComesAndGoesAroundTheInstances)
{
    Open();
    Expand(L"Brake/Cold");
    ClickCheckBox(L"Brake/Cold");
    ClickItem(L"Brake/Hot");

    view->ToggleMetaInfo();
    // The node children appears partly marked although it was hidden when Cold was marked: the
    // state is kept for hidden nodes too.
    EXPECT_EQ(Shown(), L"Test(Brake(children~(Cold+(channels(Force Speed)) Hot*)) Engine)");
    view->ToggleMetaInfo();
    EXPECT_EQ(Shown(), L"Brake(Cold+(Force Speed) Hot*) Engine");
    EXPECT_EQ(Shown(Pane::LowerTree), L"");
}

TEST_F(ViewPaging, AMetaNodeThatIsHiddenUnreadIsReadInTime)
{
    view->ToggleMetaInfo();
    Open();
    Expand(L"");
    // Hidden before its own list was read, the meta node has nothing to put in its place, so
    // nothing is shown until the next Expand reads that list.
    view->ToggleMetaInfo();
    EXPECT_EQ(Shown(), L"");
    Expand(L"");
    EXPECT_EQ(Shown(), L"Brake Engine");

    view->ToggleMetaInfo();
    Open(kTwoWays);
    Expand(L"");
    EXPECT_EQ(Shown(), L"Brake Engine Measurement");
    // Here the root list stays open, so the instances of Measurement are read at once to fill its
    // place.
    view->ToggleMetaInfo();
    EXPECT_EQ(Shown(), L"Brake Engine Cold Hot Idle");
}

TEST_F(ViewPaging, EveryNarrowIntegerShowsItsValueTypeAndIcon)
{
    // These are limits of the types: 65535 and 4294967295 would appear as -1 if taken as signed,
    // and 127 must come out as a number, not as a character.
    cache = MakeCache(LR"(entity E { name: string  a: int8  b: uint16  c: uint32 }
        E@1 { name = max  a = 127  b = 65535  c = 4294967295 }
        E@2 { name = min  a = -128  b = 0  c = 0 })");
    OpenWithAttributeRows();
    const AttributeRow cases[] = {
        {L"E/max/a", L"eI8Da", L"127", eImageByte},          {L"E/min/a", L"eI8Da", L"-128", eImageByte},
        {L"E/max/b", L"eU16Da", L"65535", eImageInt16},      {L"E/min/b", L"eU16Da", L"0", eImageInt16},
        {L"E/max/c", L"eU32Da", L"4294967295", eImageInt32},
    };
    ExpectAttributeRows(cases);
    Photograph(L"view-narrow-integers");
}
