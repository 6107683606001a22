/*
 * Checks how attribute paths and lists are written as text, and the tree of attributes that a
 * browse configuration yields for its list type. The tests without a fixture call the parsing,
 * escaping and joining functions directly. The others go through `Build`, which configures first
 * and then hands the new tree to `selection`. That tree stays in place until the next `Build`, so
 * a test can build several times and look at each result through `Outline`, `FindItem` or the text
 * of the marks.
 */
#include "browser/model/AttributeSelection.h"

#include "ConfigFixture.h"
#include "browser/model/AttributePath.h"

namespace
{

TEST(AttributePath, SplitsAtTheFirstDot)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* relation;
        const wchar_t* attribute;
    };
    // The relation is unescaped once, but an attribute that follows a relation stays escaped
    // because it can be a path itself: "a%2eb.c%2ed" gives "a.b" and "c%2ed". Without a relation
    // the attribute is unescaped once, so "a%252eb" gives "a%2eb". Dots with nothing before or
    // after them make no relation, and a "%" that starts no escape stays as it is.
    const Case cases[] = {
        {L"name", L"", L"name"},     {L"a.b.c", L"a", L"b.c"}, {L"name.", L"", L"name"},
        {L"..name", L"", L"name"},   {L"", L"", L""},          {L"a%2eb.c%2ed", L"a.b", L"c%2ed"},
        {L"a%252eb", L"", L"a%2eb"}, {L"50%", L"", L"50%"},
    };
    for (const auto& [text, relation, attribute] : cases)
    {
        const CAttributePath path = ParseAttributePath(text);
        EXPECT_EQ(Exact(path.GetRelation()), relation) << text;
        EXPECT_EQ(Exact(path.GetAttribute()), attribute) << text;
        EXPECT_EQ(path.HasRelation(), *relation != 0) << text;
    }
}

TEST(AttributePath, AnyNameSurvivesAPathInAList)
{
    // The percent sign has to be escaped along with the dot, or a name that contains "%2e" would
    // come back with a dot.
    EXPECT_EQ(Exact(EscapePathPart(L"x.y 50%")), L"x%2ey 50%25");
    EXPECT_EQ(Exact(JoinEscapedList(std::vector<String>{L"a,b", L"c;d"})), L"a%2cb,c%3bd");
    // Empty entries are dropped, so ",,a," holds one entry and not four.
    EXPECT_EQ(SplitEscapedList(L",,a,"), std::vector<String>{L"a"});

    // Two layers are undone in turn: splitting the list reverses the join, and parsing the path
    // reverses `EscapePathPart`. The names include texts that look like escapes themselves;
    // "a%2cb" must not return as "a,b", nor "." be taken for a separator.
    for (const wchar_t* name : {L"x.y", L"50%", L"a%2eb", L"a%2cb", L",;", L"%25", L"."})
    {
        const std::vector<String> list = SplitEscapedList(JoinEscapedList(std::vector{EscapePathPart(name)}));
        ASSERT_EQ(list.size(), 1u) << name;
        EXPECT_EQ(Exact(ParseAttributePath(list[0]).GetAttribute()), name);
    }
}

TEST(AttributePath, IntegerListsKeepTheirFirstApart)
{
    int first = 0;
    std::vector<int> rest;
    // An entry that is no number reads as 0 and keeps its place, so 40 stays the third of `rest`.
    ParseIntList(L"120,-80,x,40", first, rest);
    EXPECT_EQ(Exact(JoinIntList(first, rest)), L"120,-80,0,40");
    // An empty text gives -1 as the first number. The variables still hold the values from above,
    // so this also shows that `rest` is emptied.
    ParseIntList(L"", first, rest);
    EXPECT_EQ(Exact(JoinIntList(first, rest)), L"-1");
}

class AttributeSelection : public ConfigFixture
{
protected:
    // The order matters, as the tree is built from what `Configure` has just read. Without a list
    // type the selection ends up with no nodes.
    void Build(std::wstring_view definition, const Globals& globals)
    {
        Configure(definition, globals);
        selection.SetRoot(config->BuildAttributeSelection());
    }

    /// Each node with a blank for each level, and a star when it is expanded.
    std::vector<std::wstring> Outline() const
    {
        std::vector<std::wstring> lines;
        for (const CAttributeSelectionNode* node : selection.GetAllNodes())
            lines.push_back(std::wstring(node->GetLevel(), L' ') + Exact(FormatAttributeDisplayName(*node)) +
                            (node->IsExpanded() ? L"*" : L""));
        return lines;
    }

    using Lines = std::vector<std::wstring>;
    CAttributeSelection selection;
};

TEST_F(AttributeSelection, FollowsReferencesAndExpandsTheWayToTheRoots)
{
    // The only browse root is reached from Channel through both references, so each node on that
    // way is expanded. Below, Channel is the root itself: the way ends there, and the nodes
    // beneath it stay closed.
    Build(kChain, {.list = L"listtype = Channel"});
    EXPECT_EQ(Outline(), (Lines{L"Channel*", L" Measurement (measurement)*", L"  Test (test)*"}));
    EXPECT_EQ(selection.GetAllNodes()[1]->GetIcon(), 19);

    Build(L"browseroot@1 { name = Channel  browsetype = Entity  browseoptions = LIST_TYPE }", {});
    EXPECT_EQ(Outline(), (Lines{L"Channel*", L" Measurement (measurement)", L"  Test (test)"}));
}

TEST_F(AttributeSelection, NeedsAListTypeButNoElementOfIt)
{
    Build(kChain, {});
    EXPECT_EQ(Outline(), Lines{});
    EXPECT_EQ(selection.FindItem(L"name"), nullptr);
    EXPECT_TRUE(selection.GetMarkedPathsText().empty());

    // Neither definition has an element for Measurement. The tree is still built from the store's
    // references, but Test is not expanded because no browse root lies that way.
    for (const wchar_t* definition : {L"", L"browseroot@1 { browseoptions = SHOW_ALL_ATTRIBUTES_RECURSIVE }"})
    {
        Build(definition, {.list = L"listtype = Measurement"});
        EXPECT_EQ(Outline(), (Lines{L"Measurement*", L" Test (test)"})) << definition;
    }
}

TEST_F(AttributeSelection, EndsAtAnEntityOnTheWayAndAtTheDepthLimit)
{
    // A reference back to an entity already on the way gets a node, but is not followed further.
    // `all` gets none, as it refers to many instances. The nodes do not come in the order of
    // declaration.
    Open(L"entity Part { up: ref (Part)  Next: ref (Part)  all: ref[] (Part) }");
    Build(L"", {.list = L"listtype = Part"});
    EXPECT_EQ(Outline(), (Lines{L"Part*", L" Part (Next)", L" Part (up)"}));

    // From e30 down to e0 the levels would run from 0 to 30. Each entity has one reference, so the
    // last node is also the deepest, and its level shows where the limit cuts.
    std::wstring chain = L"entity e0 {}";
    for (int index = 1; index <= 30; ++index)
        chain += FormatString(L" entity e%d { next: ref (e%d) }", index, index - 1).view();
    Open(chain);
    Build(L"", {.list = L"listtype = e30"});
    EXPECT_EQ(selection.GetAllNodes().back()->GetLevel(), 21);
}

TEST_F(AttributeSelection, MarksTravelAsPaths)
{
    Build(kChain, {.list = L"listtype = Measurement  attributestolist = [TEST.name, speed, Name, nowhere.name]"});
    // The selection must answer from its own data once the configuration is reset and the store
    // closed. `TEST.name` comes back as "test.name", while `Name` and `nowhere.name` leave no
    // mark.
    config->Reset();
    dataBase.Close();
    EXPECT_EQ(Exact(selection.GetMarkedPathsText()), L"speed,test.name");
    // Counts the root's own items: `speed` is one of them, `test.name` belongs to the node below.
    EXPECT_EQ(selection.GetRoot()->CountMarked(), 1);

    selection.ClearMarks();
    selection.MarkPaths(SplitEscapedList(L"test.id,started"));
    EXPECT_EQ(Exact(selection.GetMarkedPathsText()), L"started,test.id");
}

TEST_F(AttributeSelection, OffersTheListedAttributesUnlessToldToTakeAll)
{
    const std::pair<std::wstring_view, bool> cases[] = {
        {L"", false},
        {L"attriblistoptions = TAKE_ALL_ATTRIBUTES", true},
        {L"attriblistoptions = TAKE_APPL_ATTRIBUTES", true},
    };
    for (const auto& [options, offersAll] : cases)
    {
        Build(kChain, {.list = L"listtype = Measurement  listofattributes = [speed, test.id] " + Exact(options)});
        // Attributes that are not offered are hidden, not left out: `FindItem` must still return
        // them, as its result is used without a check.
        EXPECT_TRUE(selection.FindItem(L"speed")->GetVisible() && selection.FindItem(L"test.id")->GetVisible());
        EXPECT_EQ(selection.FindItem(L"name")->GetVisible(), offersAll);
        EXPECT_EQ(selection.FindItem(L"test.name")->GetVisible(), offersAll);
    }
}

TEST_F(AttributeSelection, ItemsHaveDisplayNamesAndLeaveOutWhatNoColumnCanShow)
{
    Open(LR"(
        entity Run { v: double  raw: blob  count: uint32 }
        entity name_map { entity_name: string  alias_names: string[]  attribute_mapping: ref[] (attribute_map) }
        entity attribute_map { attribute_name: string  alias_names: string[] }
        name_map@1 { entity_name = Run  alias_names = Trial  attribute_mapping = @1 }
        attribute_map@1 { attribute_name = v  alias_names = "Max. speed" }
    )");
    // The list type is given by its alias, and so is the attribute. The dot in "Max. speed" has to
    // be escaped, or the path would be split into a relation "Max" and an attribute " speed".
    Build(L"", {.global = L"globaloptions = ASAM_NAME_MAPPING",
                .list = L"listtype = Trial  attributestolist = \"Max%2e speed\""});
    ASSERT_EQ(Outline(), Lines{L"Trial*"});
    // `raw` and `count` are the ones left out, which leaves `v`.
    ASSERT_EQ(selection.GetRoot()->GetItems().size(), 1u);

    const CAttributeSelectionItem& item = selection.GetRoot()->GetItems()[0];
    EXPECT_EQ(Exact(item.GetDisplayText()), L"Max. speed (v)");
    EXPECT_EQ(item.GetTypeCode(), eTypeReal64);
    EXPECT_EQ(item.GetIcon(), 4);
    EXPECT_EQ(Exact(selection.GetMarkedPathsText()), L"Max%2e speed");
}

TEST_F(AttributeSelection, KeepsTheShortestWaysBetweenEntitiesThatAllReferToEachOther)
{
    // Each of the 14 entities refers to all of them, itself included. Without repeating an entity
    // there are 13 * 12 * 11 = 1716 ways of three references from A, and 154440 of five, so the
    // tree has to be cut.
    const std::wstring names = L"ABCDEFGHIJKLMN";
    String references;
    String body;
    for (const wchar_t name : names)
        references += FormatString(L" to%c: ref (%c)", name, name);
    for (const wchar_t name : names)
        body += FormatString(L"entity %c { name: string %s } ", name, references.c_str());

    Open(body);
    Build(L"", {.list = L"listtype = A"});
    // Both ways of three references are kept, though one takes the first entities and the other
    // the last: length decides, not order. The way of five is gone.
    EXPECT_TRUE(selection.FindItem(L"toB.toC.toD.name"));
    EXPECT_TRUE(selection.FindItem(L"toN.toM.toL.name"));
    EXPECT_FALSE(selection.FindItem(L"toB.toC.toD.toE.toF.name"));
}

} // namespace
