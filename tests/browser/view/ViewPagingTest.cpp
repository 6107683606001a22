#include "ViewTest.h"

#include "resources/browser/Images.h"

class ViewPaging : public ViewTest
{
protected:
    ViewPaging() { cache->SetFormatString(DataCache::eR64Da, L"%g"); }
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

    PressKey(VK_END);
    PressKey(VK_SPACE);
    EXPECT_EQ(Shown(), L"Cold Hot Idle m4 m5");
    Expand(L"", Pane::LowerTree);
    EXPECT_EQ(Shown(Pane::LowerTree), Shown());
}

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

TEST_F(ViewPaging, AUint64AboveTheSignedRangeShowsItsOwnValue)
{
    cache = MakeCache(LR"(entity E { name: string  u: uint64 }
        E@1 { name = max  u = 18446744073709551615 }
        E@2 { name = half  u = 9223372036854775808 }
        E@3 { name = seven  u = 7 }
        E@4 { name = none  u = NoValue })");
    view->ToggleMetaInfo();
    Open(L"", {.global = L"globaloptions = SHOW_ALL_ATTRIBUTES_RECURSIVE"});

    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"E/max/u", L"18446744073709551616"},
        {L"E/half/u", L"9223372036854775808"},
        {L"E/seven/u", L"7"},
        {L"E/none/u", L"NOVALUE"},
    };
    for (const auto& [path, value] : cases)
    {
        Expand(std::wstring_view(path).substr(0, std::wstring_view(path).rfind(L'/')));
        EXPECT_EQ(Node(path)->record->valueText, value) << path;
    }
}

TEST_F(ViewPaging, MetaInformationComesAndGoesAroundTheInstances)
{
    Open();
    Expand(L"Brake/Cold");
    ClickCheckBox(L"Brake/Cold");
    ClickItem(L"Brake/Hot");

    view->ToggleMetaInfo();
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
    view->ToggleMetaInfo();
    EXPECT_EQ(Shown(), L"");
    Expand(L"");
    EXPECT_EQ(Shown(), L"Brake Engine");

    view->ToggleMetaInfo();
    Open(kTwoWays);
    Expand(L"");
    EXPECT_EQ(Shown(), L"Brake Engine Measurement");
    view->ToggleMetaInfo();
    EXPECT_EQ(Shown(), L"Brake Engine Cold Hot Idle");
}
