/*
 * Checks what a browse definition says once it is read: the properties of its elements, the
 * entities it reaches, the list type, what can be marked, and the roots that a default definition
 * adds. A test usually opens a store of its own if it needs one, passes a definition and settings
 * to `Configure`, and then queries the shared `config`. Setters such as `SetListType` change later
 * answers without a new `Configure`, so the order of the calls within a test matters.
 */
#include "ConfigFixture.h"

namespace
{

class BrowseDefinition : public ConfigFixture
{
protected:
    // Keeps the order of the entities, so a comparison with the result checks the order too. No
    // entities give an empty text.
    std::wstring Names(std::span<ToEntityDa* const> entities) const
    {
        std::wstring names;
        for (const ToEntityDa* entity : entities)
            names += (names.empty() ? L"" : L" ") + Exact(entity->GetName());
        return names;
    }
};

TEST_F(BrowseDefinition, ReadsElementsAndAnswersForMissingOnes)
{
    // Type and options are written in lower case here and in capitals elsewhere; both are
    // understood. The children are listed as @2 before @1 so that their position can be told from
    // their id.
    Configure(LR"(
        browseroot@1 {
            name = Test  browsetype = entity  representedby = id  browseoptions = show_meta_info
            browseicon = 1  browseoverlay = 2  browsemetaicon = 3  browsechildren = [@2, @1]
        }
        browseelement@1 { name = NoValue }
        browseelement@2 { browsetype = RelAttribute  browseoptions = SHOW_ALL_ATTRIBUTES_RECURSIVE }
    )",
              {});
    // Puts every answer about one element into a single text, so that a null element can be
    // compared in the same way.
    const auto describe = [&](const ToInstDa* element) {
        return Exact(FormatString(L"[%s] by [%s] type %d icons %d %d %d children %d %d meta %d recursive %d",
                                  config->GetElementName(element).c_str(), config->GetRepresentedBy(element).c_str(),
                                  config->GetBrowseType(element), config->GetBrowseIcon(element),
                                  config->GetBrowseOverlay(element), config->GetBrowseMetaIcon(element),
                                  config->CountChildElements(element), config->HasChildElements(element),
                                  config->IsShowMetaInfo(element), config->IsShowAllAttributesRecursive(element)));
    };
    const ToInstDa* root = config->GetBrowseRoot(1);
    EXPECT_EQ(describe(root), L"[Test] by [id] type 100 icons 1 2 3 children 2 1 meta 1 recursive 0");
    EXPECT_EQ(describe(Element(1)), L"[] by [] type 0 icons -1 -1 -1 children 0 0 meta 0 recursive 0");
    // No children are listed, so the count is 0, yet the element has children: showing all
    // attributes recursively supplies them.
    EXPECT_EQ(describe(Element(2)), L"[] by [] type 9 icons -1 -1 -1 children 0 1 meta 0 recursive 1");
    // A null element is a valid argument. It answers as one that shows meta information and
    // everything below it, with icon 10 where an element without an icon gives -1.
    EXPECT_EQ(describe(nullptr), L"[] by [] type 0 icons 10 10 -1 children 0 1 meta 1 recursive 1");

    // Positions count from 1 and follow the list, so the first child is @2. A position past the
    // end gives null, for children and roots alike.
    EXPECT_EQ(config->GetChildElement(root, 1), Element(2));
    EXPECT_EQ(config->GetChildElement(root, 3), nullptr);
    EXPECT_EQ(config->GetBrowseRoot(2), nullptr);
}

TEST_F(BrowseDefinition, HasADefaultIconForEachCode)
{
    std::vector<int> icons;
    // Codes and icons pair up by position: 1 has icon 6, 100 has icon 14, and 42, the last, has
    // icon 13.
    for (const int code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, 101, 102, 103, 42})
        icons.push_back(config->GetDefaultIcon(code));
    EXPECT_EQ(icons, (std::vector{6, 15, 1, 2, 3, 4, 7, 5, 12, 9, 14, 10, 0, 31, 13}));
}

TEST_F(BrowseDefinition, ListsEachEntityThatItReachesOnce)
{
    // In the second case nothing is reached: the first root's entity does not exist, so the
    // element below it is not followed, and the other two roots are not of the type Entity. In the
    // cycle, element 2 leads back to Test and also lists itself; the walk ends because both have
    // been seen. In the last case one root with the recursive option is enough to bring in all the
    // store's entities.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {kChain, L"Test Measurement Channel"},
        {L"browseroot@1 { name = Missing  browsetype = Entity  browsechildren = @1 }"
         L"browseelement@1 { name = Test  browsetype = Entity }"
         L"browseroot@2 { name = Test  browsetype = Instance }"
         L"browseroot@3 { name = children  browsetype = RelAttribute }",
         L""},
        // The second root names the same entity, and is still followed.
        {L"browseroot@1 { name = Test  browsetype = Entity }"
         L"browseroot@2 { name = Test  browsetype = Entity  browsechildren = @1 }"
         L"browseelement@1 { name = children  browsetype = RelAttribute }",
         L"Test Measurement"},
        // A cycle.
        {L"browseroot@1 { name = Test  browsetype = Entity  browsechildren = @1 }"
         L"browseelement@1 { name = children  browsetype = RelAttribute  browsechildren = @2 }"
         L"browseelement@2 { name = test  browsetype = RelAttribute  browsechildren = [@1, @2] }",
         L"Test Measurement"},
        {L"browseroot@1 { name = Test  browsetype = Entity }"
         L"browseroot@2 { browseoptions = SHOW_ALL_ATTRIBUTES_RECURSIVE }",
         L"Channel Measurement aomeasurement aotest Test"},
    };
    for (const auto& [definition, entities] : cases)
    {
        Configure(definition, {});
        EXPECT_EQ(Names(config->GetListEntities()), entities) << definition;
        // Both lists agree here, even when a root has the recursive option. Set globally, that
        // option leaves this one empty until a list type is named.
        EXPECT_EQ(Names(config->GetCurrentListEntities()), entities) << definition;
    }
}

TEST_F(BrowseDefinition, ARelationStandsForTheFirstOfItsEntities)
{
    // The relation names B before A although the store declares A first, so the results show that
    // the relation's order counts.
    Open(L"entity A {} entity B {} entity Test { parts: ref[] (B, A) }");
    Configure(L"browseroot@1 { name = Test  browsetype = Entity  browsechildren = @1 }"
              L"browseelement@1 { name = parts  browsetype = RelAttribute  browseicon = 20 }",
              {});
    EXPECT_EQ(Names(config->GetListEntities()), L"Test B A");
    EXPECT_EQ(config->GetElementEntity(Element(1)), Entity(L"B"));
    // Both entities are listed, but the element and its icon belong to B alone. A falls back to
    // 14, the default icon of code 100.
    EXPECT_EQ(config->FindElementOfEntity(Entity(L"B")), Element(1));
    EXPECT_EQ(config->GetEntityIcon(Entity(L"B")), 20);
    EXPECT_EQ(config->GetEntityIcon(Entity(L"A")), 14);
}

TEST_F(BrowseDefinition, TheListTypeIsTheDeepestMarkedElementUnlessOneIsNamed)
{
    // The root and element 2 both have the option; element 2 lies deeper, so its entity, Channel,
    // becomes the list type.
    Configure(LR"(
        browseroot@1 { name = Test  browsetype = Entity  browseoptions = LIST_TYPE  browsechildren = @1 }
        browseelement@1 { name = children  browsetype = RelAttribute  browsechildren = @2 }
        browseelement@2 { name = channels  browsetype = RelAttribute  browseoptions = LIST_TYPE }
    )",
              {});
    EXPECT_EQ(Exact(config->GetListTypeEntityName()), L"Channel");
    EXPECT_EQ(config->GetListTypeElement(), Element(2));
    EXPECT_EQ(config->GetParentElement(Element(2)), Element(1));
    EXPECT_EQ(config->GetParentElement(Element(1)), config->GetBrowseRoot(1));
    EXPECT_EQ(config->GetParentElement(config->GetBrowseRoot(1)), nullptr);

    config->SetListType(L"AoMeasurement");
    // Parents are known along the way from the root to the list type's element. That is now
    // element 1, so element 2, which lies below it, no longer has a parent.
    EXPECT_EQ(config->GetParentElement(Element(2)), nullptr);
    EXPECT_EQ(config->GetListTypeElement(), Element(1));
    EXPECT_EQ(config->GetListTypeEntity(), Entity(L"aomeasurement"));
    EXPECT_FALSE(config->IsListTypeElement(Element(2), L"Channel"));

    // An empty name takes the named type back, and the option in the definition decides again.
    config->SetListType(L"");
    EXPECT_EQ(config->GetListTypeEntity(), Entity(L"Channel"));
}

TEST_F(BrowseDefinition, MarksNeedTheResultTypeAndForEntitiesMultipleSelection)
{
    Configure(kChain, {});
    // Without a result type nothing can be marked.
    EXPECT_FALSE(config->IsMarkable(nullptr, L"Measurement", eKindInstance));

    // The result type is matched through the entity's base as well, so Measurement qualifies and
    // Test does not. An unknown entity is simply not markable.
    config->SetResultType(L"aomeasurement");
    EXPECT_TRUE(config->IsMarkable(nullptr, L"Measurement", eKindInstance));
    EXPECT_FALSE(config->IsMarkable(nullptr, L"Test", eKindInstance));
    EXPECT_FALSE(config->IsMarkable(nullptr, L"Missing", eKindInstance));
    // The result type alone is enough for an instance, but an entity also needs multiple
    // selection.
    EXPECT_FALSE(config->IsMarkable(nullptr, L"Measurement", eKindEntity));
    config->SetEnableMultipleSelection(true);
    EXPECT_TRUE(config->IsMarkable(nullptr, L"Measurement", eKindEntity));
}

TEST_F(BrowseDefinition, ShowingEverythingListsAllEntitiesAndSearchesOne)
{
    Configure(kChain, {.global = L"globaloptions = SHOW_ALL_ATTRIBUTES_RECURSIVE"});
    EXPECT_EQ(Names(config->GetListEntities()), L"aotest aomeasurement Test Measurement Channel");
    EXPECT_EQ(Names(config->GetCurrentListEntities()), L"");
    config->SetListType(L"Channel");
    EXPECT_EQ(Names(config->GetCurrentListEntities()), L"Channel");
}

TEST_F(BrowseDefinition, TheDefaultDefinitionAddsOneRootForEachName)
{
    // `Meas` and `meas` differ only in case and share one root. With the root that `kChain`
    // already has, `Meas` and `Unit` make three.
    Open(L"case-sensitive entity Meas {} entity meas {} entity Unit {}");
    Configure(kChain, {});
    ASSERT_EQ(config->BuildDefinition(), eBrowserOk);
    ASSERT_EQ(config->CountBrowseRoots(), 3);

    const ToInstDa* added = config->GetBrowseRoot(2);
    EXPECT_EQ(Exact(config->GetElementName(added)), L"Meas");
    EXPECT_EQ(config->GetBrowseType(added), eKindEntity);
    EXPECT_TRUE(config->IsShowMetaInfo(added) && config->IsShowAllAttributesRecursive(added));
    EXPECT_EQ(config->GetBrowseIcon(added), 10);
    EXPECT_EQ(config->GetBrowseOverlay(added), 2);
    EXPECT_EQ(config->GetBrowseMetaIcon(added), 14);

    // Building again adds a root for the new entity alone; those added before are not doubled.
    dataBase.GetDataCache()->CreateEntity(L"Later");
    ASSERT_EQ(config->BuildDefinition(), eBrowserOk);
    EXPECT_EQ(config->CountBrowseRoots(), 4);

    // With the store closed there are no entities to read, and the call reports that through its
    // result.
    dataBase.Close();
    EXPECT_EQ(config->BuildDefinition(), eBrowserNoDataCache);
}

TEST_F(BrowseDefinition, AVeryLongChainDoesNotUseUpTheStack)
{
    // The walk cannot take a level of the call stack for each element, as 20,000 of them hang
    // below one another.
    constexpr int kLength = 20'000;
    String chain = L"browseroot@1 { name = Link  browsetype = Entity  browsechildren = @1 }";
    for (int id = 1; id <= kLength; ++id)
    {
        // The remainder closes the ring: element 1 leads to 2, and element 20,000 to 20,000 %
        // 20,000 + 1 = 1. The walk must therefore also notice where it has been.
        chain += FormatString(L" browseelement@%d { name = next  browsetype = RelAttribute  browsechildren = @%d }", id,
                              id % kLength + 1);
    }
    Open(L"entity Link { next: ref (Link) }");
    Configure(chain, {});
    EXPECT_EQ(Names(config->GetListEntities()), L"Link");
}

} // namespace
