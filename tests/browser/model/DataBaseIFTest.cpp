/*
 * Tests the gateway through which the browser reads a store: opening and refreshing, name mapping,
 * relations, filters and the texts shown for values. A test writes its store as text and opens it
 * with Open, which also keeps the cache. Expected entities and instances can thus be looked up
 * directly in the cache and compared with what the gateway returns. Several tests change the state
 * of the gateway and then check that a failure or a mere display has left the rest alone.
 */
#include "browser/model/DataBaseIF.h"
#include "base/ScopeExit.h"
#include "main/Text.h"
#include "module/environment/Runtime.h"
#include "support/Stores.h"
#include "support/TemporaryFile.h"
#include "support/TestCache.h"

using namespace DataCache;

namespace
{

// The two entities that name conversion reads. A test puts this text before its own entities and
// then adds the instances that hold the aliases.
constexpr wchar_t kNameMap[] = LR"(
    entity name_map { entity_name: string  alias_names: string  attribute_mapping: ref[] (attribute_map) }
    entity attribute_map { attribute_name: string  alias_names: string })";

class Gateway : public testing::Test
{
protected:
    void Open(std::wstring_view body)
    {
        m_cache = MakeCache(body);
        m_gateway.OpenStore(MakeStore(m_cache).get());
    }

    // Asks the cache and not the gateway, so it needs the real name even while conversion is on.
    ToEntityDa* Entity(const wchar_t* name) const { return m_cache->GetEntityByName(name); }

    std::wstring Text(const wchar_t* entity, int id, const wchar_t* attribute) const
    {
        std::vector<String> texts;
        // The gateway answers for a list of instances, and this asks for one. The call at(0)
        // throws if no text came back, so a broken result ends the test instead of reading past
        // the end.
        EXPECT_EQ(m_gateway.GetValueTexts(attribute, std::vector{&InstanceOf(*m_cache, entity, id)}, texts), 0);
        return Exact(texts.at(0));
    }

    ComPtr<ToStructureDa> m_cache;
    CDataBaseIF m_gateway;
};

TEST_F(Gateway, TheStoresTypeDecidesKindAndWhoFilters)
{
    struct Case
    {
        const wchar_t* properties;
        const wchar_t* kind;
        bool clientFilters;
    };
    // Among these types only AOP at version 3.2 filters on its own. Version 5.0 leaves it to the
    // client, and so does Model with the same version number, so neither type nor version decides
    // alone.
    for (const Case& c : {Case{L"property type aop  property version 3.2", L"ASAM", false},
                          Case{L"property type AOP  property version 5.0", L"ASAM", true},
                          Case{L"property type Model  property version 3.2", L"ASAM", true},
                          Case{L"property type ATF", L"ASAM", true}, Case{L"property type CSV", L"FILES", true}})
    {
        const ToSourceLyt source(MakeStore(MakeCache(c.properties)).get());
        EXPECT_EQ(Exact(source.GetKind()), c.kind) << c.properties;
        EXPECT_EQ(source.NeedsClientFiltering(), c.clientFilters) << c.properties;
    }
}

TEST_F(Gateway, OpeningReplacesTheStoreAndAFailureLeavesNone)
{
    m_gateway.SetDataStoreName(L"mine");
    m_gateway.Close();
    // A name that was set by hand survives Close, but the next store that is opened replaces it.
    EXPECT_EQ(m_gateway.GetDataStoreName(), L"mine");

    Open(L"case-sensitive  property name Bench  entity E { name: string }  E@1 { name = a }");
    EXPECT_EQ(m_gateway.GetDataStoreName(), L"Internal Database");
    EXPECT_EQ(m_gateway.GetSourceStoreName(), L"Bench");
    EXPECT_TRUE(m_gateway.IsCaseSensitive());
    EXPECT_TRUE(Query<IDataCacheInstance>(m_gateway.QueryStoreObject(Entity(L"E")->GetInstance(1))));

    const ComPtr<IRuntimeEnvironment> noStore = TestEnvironment();
    // The object passed here is no store. The attempt still costs the open one, so afterwards the
    // gateway has no cache, no kind and no refresh interface.
    EXPECT_EQ(m_gateway.OpenStore(noStore.get()), 1);
    std::vector<EntityListEntry> entities;
    EXPECT_EQ(m_gateway.ListEntities(entities), eBrowserNoDataCache);
    EXPECT_EQ(m_gateway.GetDataStoreName(), L"No data store or configuration");
    EXPECT_EQ(m_gateway.GetSourceKind(), L"");
    EXPECT_FALSE(m_gateway.GetRefreshInterface());

    ToStructureDa* configuration = nullptr;
    EXPECT_EQ(ToSourceLyt(noStore.get()).LoadConfiguration(&configuration, L"any"), eBrowserUnreadable);
}

TEST_F(Gateway, FilesAreOpenedThroughTheRuntimeAndRefreshed)
{
    porvInit();
    // Locals are destroyed in reverse order, so the file and the second gateway go before the
    // runtime is cleaned up. The fixture's gateway lives longer than this function and is
    // destroyed after the clean-up.
    const ScopeExit cleanup([] { porvCleanup(); });
    const TemporaryFile file("schema S  property type ATF  entity E {}  end");

    ASSERT_EQ(m_gateway.OpenAtfFile(file.Path()), 0);
    ToStructureDa* cache = m_gateway.GetDataCache();
    // Unlike OpenStore, these two calls keep the present store when they fail, as the unchanged
    // cache pointer shows.
    EXPECT_NE(m_gateway.OpenAopServer(file.Path()), 0);
    EXPECT_NE(m_gateway.OpenAtfFile(file.Path() + L".missing"), 0);
    EXPECT_EQ(m_gateway.GetDataCache(), cache);

    file.Write("schema S  property type AOP  entity E {}  E@1 {}  end");
    EXPECT_TRUE(m_gateway.Refresh());
    // The text breaks off, so the refresh fails. The instance from the refresh before must still
    // be there.
    file.Write("schema S  entity");
    EXPECT_FALSE(m_gateway.Refresh());
    EXPECT_TRUE(m_gateway.EntityHasInstances(m_gateway.GetEntityByName(L"E")));

    CDataBaseIF other;
    // Opening the data source of the first gateway shares its cache; no second copy is read.
    other.OpenInternalDatabase(m_gateway.GetRefreshInterface()->GetDataSource());
    EXPECT_EQ(other.GetDataCache(), cache);
    file.Write("schema S  property type AOP  end");
    EXPECT_EQ(other.OpenAopServer(file.Path()), 0);
}

TEST_F(Gateway, AConfigurationLoadsAlikeWithAndWithoutAStore)
{
    const std::pair<const char*, int> cases[] = {
        {"schema instancebrowserconfigurationver_0_2  browseroot@1 {}  end", eBrowserOk},
        {"schema Other  end", eBrowserWrongSchema},
        {"schema InstanceBrowserConfigurationVer_0_2  browseroot@1 {", eBrowserBadConfigurationFile},
        {"", eBrowserBadConfigurationFile},
    };
    for (const auto& [text, status] : cases)
    {
        // Each text is loaded twice, first without a store and then with one, and both ways must
        // give the same status. Closing the store afterwards prepares the next round.
        const TemporaryFile file(text);
        ComPtr<ToStructureDa> without;
        ComPtr<ToStructureDa> with;
        EXPECT_EQ(m_gateway.LoadConfiguration(without, file.Path()), status) << text;
        Open(L"");
        EXPECT_EQ(m_gateway.LoadConfiguration(with, file.Path()), status) << text;
        m_gateway.Close();
        // The pointer is used only where loading succeeded; after a refused load the first operand
        // is true and the second is not evaluated.
        EXPECT_TRUE(status != eBrowserOk || with->GetEntityByName(L"browseroot")->CountInstances() == 1);
    }
}

TEST_F(Gateway, NamesGoThroughTheMapOnlyWhileConversionIsOn)
{
    Open(std::wstring(kNameMap) + LR"(
        entity base {}  entity mea : base { id: int32  nm: string  wide: uint32  up: ref (mea)  all: ref[] (mea) }
        name_map@1 { entity_name = mea  alias_names = "Test run"  attribute_mapping = [@1, @2] }
        attribute_map@1 { attribute_name = nm  alias_names = Title }
        attribute_map@2 { attribute_name = up  alias_names = Parent }
        mea@1 { nm = one }  mea@2 { up = @1 })");
    ToEntityDa* entity = Entity(L"mea");
    // The map is in the store, yet the aliases are unknown until conversion is switched on.
    EXPECT_EQ(m_gateway.GetEntityByName(L"Test run"), nullptr);
    EXPECT_FALSE(m_gateway.AttributeExists(entity, L"Title"));

    m_gateway.SetNameConversion(true);
    std::vector<AttributeListEntry> attributes;
    ASSERT_EQ(m_gateway.GetEntityAttributes(L"Test run", attributes), 0);
    ASSERT_EQ(attributes.size(), 5u);
    EXPECT_EQ(attributes[1].name, L"Title");
    EXPECT_EQ(attributes[1].type, eTypeString);
    // The attribute wide is a uint32, for which there is no type code, so it is listed as unknown
    // instead of being left out.
    EXPECT_EQ(attributes[2].type, eTypeUnknown);
    EXPECT_EQ(m_gateway.GetEntityAttributes(L"base", attributes), eBrowserNoAttributes);
    EXPECT_EQ(m_gateway.GetEntityAttributes(L"nothing", attributes), eBrowserNoEntity);

    std::vector<ReferenceAttribute> references;
    ASSERT_EQ(m_gateway.GetReferenceAttributes(entity, references), 0);
    // Of the two relations, up refers to one instance and all to a list; only the single one is
    // reported, under its alias.
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0].name, L"Parent");
    EXPECT_EQ(m_gateway.GetReferencedInstance(entity->GetInstance(2), L"Parent"), entity->GetInstance(1));
    EXPECT_EQ(m_gateway.GetInstancesPaged(entity, 1, 1).entries.at(0).entityName, L"Test run");
    // The text is the alias of the entity followed by the instance's id.
    EXPECT_EQ(m_gateway.FindInstancesByValue(L"Test run 2"), entity->GetInstance(2));
    EXPECT_EQ(Text(L"mea", 1, L"Title"), L"one");
    // The answer is the name of the base entity, not the alias, and "Entity" for one that has no
    // base.
    EXPECT_EQ(m_gateway.GetEntityNameOrDefault(entity), L"base");
    EXPECT_EQ(m_gateway.GetEntityNameOrDefault(Entity(L"base")), L"Entity");
}

TEST_F(Gateway, TypeNamesAndSubEntities)
{
    // Codes are found whatever the case of the name. An unknown name gives 0, and an unknown code
    // gives an empty name.
    EXPECT_EQ(CDataBaseIF::GetTypeCode(L"ETIMEDA"), 7);
    EXPECT_EQ(CDataBaseIF::GetTypeCode(L"eInstDa"), 9);
    EXPECT_EQ(CDataBaseIF::GetTypeCode(L"eU16Da"), 0);
    EXPECT_EQ(Exact(CDataBaseIF::GetTypeName(9)), L"RelAttribute");
    EXPECT_EQ(Exact(CDataBaseIF::GetTypeName(11)), L"");

    Open(L"entity A {}  entity B : A {}  entity C : A {}  entity D : B {}");
    // The order is depth first: D follows its parent B and comes before C.
    EXPECT_EQ(m_gateway.GetSubEntities(Entity(L"A")), (std::vector{Entity(L"B"), Entity(L"D"), Entity(L"C")}));
}

TEST_F(Gateway, TheWayBackIsTheCachesOrWithMappedNamesTheBaseModels)
{
    Open(LR"(entity aotest {}  entity aomeasurement {}  entity aounit {}
        entity Run : aomeasurement { log: ref[] (Log) inverse run }  entity Log { run: ref (Run) }
        entity Series : aotest { children: ref[] (Run) }
        entity Project : aotest { children: ref[] (Series) }
        entity Loose : aotest { children: ref[] (Log) })");
    // Without conversion, the way back is the inverse that the cache knows for the attribute log.
    // The relation test has none there, but it has one in the base model below.
    EXPECT_EQ(m_gateway.GetBaseRelations(Entity(L"Run"), L"log"), L"run");
    EXPECT_EQ(m_gateway.GetBaseRelations(Entity(L"Run"), L"test"), L"");

    m_gateway.SetNameConversion(true);
    // What a relation leads to decides the way back. The children of Series are runs, which derive
    // from aomeasurement, so it is test; those of Project are again tests, so it is parent_test.
    // Log has no base entity, so Loose gets nothing. Case counts as well: "Test" is not found
    // where "test" is.
    const wchar_t* const cases[][3] = {
        {L"Run", L"test", L"children"},    {L"aomeasurement", L"submatrices", L"measurement"},
        {L"Series", L"children", L"test"}, {L"Project", L"children", L"parent_test"},
        {L"Loose", L"children", L""},      {L"Series", L"parent_test", L"children"},
        {L"aotest", L"parent_test", L""},  {L"aounit", L"phys_dimension", L"units"},
        {L"Run", L"groups", L""},          {L"Run", L"Test", L""},
    };
    for (const auto& [entity, relation, back] : cases)
        EXPECT_EQ(Exact(m_gateway.GetBaseRelations(Entity(entity), relation)), back) << entity << " " << relation;
}

TEST_F(Gateway, ValueTextsAreShortLines)
{
    Open(LR"(format int32 "%05d"  format double "%.1f"
        entity E { name: string  n: int32  d: double  list: int32[]  t: time  times: time[]  refs: ref[] (E)  b: blob }
        E@1 { name = a  n = 7  d = 2  list = [1, 2]  t = "2007-01-15 08:05:09"  refs = [@2, @1]  b = 00  own: int8 = -3 }
        E@2 { name = b  n = NoValue  list = [1, 2, 3, 4, 5, 6]  t = NoValue
              times = ["0000-01-01 10:00:00", "0000-01-02"] })");
    // The store's format %05d would give 00007. The gateway shows integers plainly and must leave
    // the format in the cache as it was, which the next line checks.
    EXPECT_EQ(Text(L"E", 1, L"n"), L"7");
    EXPECT_EQ(Exact(m_cache->GetFormatString(eI32Da)), L"%05d");
    EXPECT_EQ(Text(L"E", 1, L"d"), L"2.0");
    EXPECT_EQ(Text(L"E", 1, L"list"), L"(1 ,2)");
    // At most three elements are shown, and dots stand for the others. A limit passed to
    // FormatValueText, such as 1 in the last check, replaces the three.
    EXPECT_EQ(Text(L"E", 2, L"list"), L"(1 ,2 ,3, ...)");
    EXPECT_EQ(Text(L"E", 1, L"t"), L"01/15/2007 08:05:09");
    // The first day of year 0 counts as no date, so only the time is shown; one day later the date
    // appears as well.
    EXPECT_EQ(Text(L"E", 2, L"times"), L"(10:00:00 ,01/02/0000 00:00:00)");
    // References are shown by the names of their instances, in stored order: @2 is b and @1 is a.
    EXPECT_EQ(Text(L"E", 1, L"refs"), L"(b ,a)");
    EXPECT_EQ(Text(L"E", 1, L"own"), L"-3");
    EXPECT_EQ(Text(L"E", 2, L"n"), L"NOVALUE");
    EXPECT_EQ(Text(L"E", 2, L"t"), L"NOVALUE");
    // An attribute that was never set, or that does not exist, gives an empty text, in contrast to
    // NOVALUE for one set to NoValue.
    for (const wchar_t* empty : {L"d", L"refs", L"b", L"nothing"})
        EXPECT_EQ(Text(L"E", 2, empty), L"") << empty;
    EXPECT_EQ(Text(L"E", 1, L"b"), L"");
    EXPECT_EQ(m_gateway.FormatValueText(Entity(L"E")->GetInstance(2), L"list", eTypeInt32, eListDa, 1), L"(1, ...)");
}

TEST_F(Gateway, NarrowIntegersAreShownPlainlyWhateverTheInt64FormatIs)
{
    // The data cache writes them through an int64, and the store can give them no format of their own.
    Open(LR"(format int64 "%hhu"
        entity E { name: string  c: int64  f: uint32  g: int8  h: uint16 }
        E@1 { name = a  c = -1  f = 4294967295  g = -128  h = 65535  own: uint32 = 300 })");
    // With %hhu only the lowest byte would be printed: 255 for -1 and 44 for 300. The expected
    // texts are the full numbers, so that format must not be in force while they are written.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"c", L"-1"}, {L"f", L"4294967295"}, {L"g", L"-128"}, {L"h", L"65535"}, {L"own", L"300"},
    };
    for (const auto& [attribute, text] : cases)
        EXPECT_EQ(Text(L"E", 1, attribute), text) << attribute;
    // The store's own format has to be back in place after the texts were made.
    EXPECT_EQ(Exact(m_cache->GetFormatString(eI64Da)), L"%hhu");
}

TEST_F(Gateway, AnInstanceThatIsGoneCostsOnlyItsOwnText)
{
    Open(kArchiveBody);
    ToInstDa* cold = &InstanceOf(*m_cache, L"Measurement", 1);
    ToInstDa* hot = &InstanceOf(*m_cache, L"Measurement", 2);
    // The pointer is kept although its instance is gone. The gateway must recognise that without
    // reading through it, and so must this test.
    m_cache->DeleteInstance(cold);

    std::vector<String> texts;
    // The status reports the gap, yet there is one text for each instance passed, in the same
    // order, so later ones keep their place.
    EXPECT_EQ(m_gateway.GetValueTexts(L"name", std::vector<ToInstDa*>{cold, nullptr, hot}, texts), eBrowserNoEntity);
    EXPECT_EQ(texts, (std::vector<String>{L"", L"", L"Hot"}));

    const std::vector<String> attributes{L"test", L"id"};
    EXPECT_EQ(m_gateway.GetAttributeValueTexts(hot, attributes, texts, true), eBrowserOk);
    // A relation is shown by the name of the instance it leads to.
    EXPECT_EQ(texts, (std::vector<String>{L"Brake", L"2"}));
    EXPECT_EQ(m_gateway.GetAttributeValueTexts(cold, attributes, texts, true), eBrowserNoEntity);
    EXPECT_EQ(m_gateway.GetAttributeValueTexts(hot, {}, texts, false), eBrowserNoAttributes);
    EXPECT_EQ(m_gateway.GetRelatedInstances(cold, L"channels", 1, 10).status, eBrowserNoInstances);
}

TEST_F(Gateway, AFilterFileThatFailsLeavesTheFilters)
{
    Open(kArchiveBody);
    ASSERT_EQ(Entity(L"Test")->SetFilter(MakeFilter(L"name", L"B*")), eOkDa);
    EXPECT_EQ(m_gateway.LoadSaveFilters(false), eBrowserNoFilterFile);

    // The first filter is valid and the second names an entity that does not exist. Channel must
    // then stay without a filter, so nothing is applied until the whole file has been accepted.
    const TemporaryFile file("filters filter Channel { id = int32 1 } filter Nothing {} end");
    m_gateway.SetFilterFileName(file.Path());
    EXPECT_EQ(m_gateway.LoadSaveFilters(true), eBrowserFilterFileFailed);
    EXPECT_EQ(Entity(L"Channel")->GetFilter(), nullptr);

    // Saves what the entities carry now. That the later load brings back B* shows that the filter
    // on Test survived the failed load.
    EXPECT_EQ(m_gateway.LoadSaveFilters(false), eBrowserOk);
    m_gateway.RemoveAllFilters();
    EXPECT_TRUE(m_gateway.CopyEntityFilters().empty());
    EXPECT_EQ(m_gateway.LoadSaveFilters(true), eBrowserOk);
    EXPECT_EQ(NamesOf(Entity(L"Test")->GetInstances(0, -1)), L"Brake");
}

} // namespace

TEST_F(Gateway, AUint64IsShownInTheStoresPrintfFormatWhateverLengthItNames)
{
    // The number 100000 is 186a0 in hexadecimal. A short keeps its low 16 bits, 34464 unsigned or
    // -31072 signed, and a char its low 8 bits, 160 or -96. Flags, width and the case of the
    // digits are taken from the format as they are.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"%x", L"186a0"},
        {L"[%7d]", L"[ 100000]"},
        {L"%lX", L"186A0"},
        {L"%lld", L"100000"},
        // A short or a char is what printf makes of the number.
        {L"%hd", L"-31072"},
        {L"%hu", L"34464"},
        {L"%hhd", L"-96"},
        {L"%hhu", L"160"},
    };
    for (const auto& [format, text] : cases)
    {
        Open(L"format uint64 \"" + std::wstring(format) + LR"("
            entity E { name: string  u: uint64 }
            E@1 { name = a  u = 100000 })");
        EXPECT_EQ(Text(L"E", 1, L"u"), text) << format;
    }
    // The largest 64-bit number under a plain %u: printed as a 32-bit value it would be
    // 4294967295, so the length has to be widened.
    Open(LR"(format uint64 "%u"  entity E { name: string  u: uint64 }  E@1 { name = a  u = 18446744073709551615 })");
    EXPECT_EQ(Text(L"E", 1, L"u"), L"18446744073709551615");
}
