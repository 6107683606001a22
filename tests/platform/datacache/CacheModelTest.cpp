/*
 * These tests drive the data cache through its public calls and compare the result codes, names
 * and values that come back. A shared fixture builds a cache from an archive text, and small
 * helpers turn entity names and ids into references. The name map test and the last test build
 * caches of their own from texts written beside them. Steps within a test build on each other:
 * later expected lists, attribute numbers and ids follow from earlier changes, so a step can't be
 * moved or dropped alone. Refused calls are mixed in on purpose, and later reads show that they
 * changed nothing.
 */
#include "main/Text.h"
#include "support/TestCache.h"

#include <datacache/Tokens.h>

using namespace DataCache;

namespace
{

// googletest constructs a new fixture object for each test, so the cache is built again each time
// and no change made in one test reaches another.
class CacheModel : public testing::Test
{
protected:
    // The result is dereferenced at once, so the name must exist under the case rule in force at
    // that moment; GetEntityByName gives null for a name it doesn't find.
    ToEntityDa& Entity(std::wstring_view name) const { return *m_cache->GetEntityByName(name); }
    ToInstDa& Test(int id) const { return InstanceOf(*m_cache, L"Test", id); }
    ToInstDa& Measurement(int id) const { return InstanceOf(*m_cache, L"Measurement", id); }

    // Yields the names of the referenced instances in the order the reference holds them,
    // separated by spaces, and an empty string when it holds none. The tests therefore check order
    // as well as membership.
    static std::wstring Related(const ToInstDa& instance, const wchar_t* reference)
    {
        return NamesOf(instance.PeekValues(reference).As<ToInstDa*>());
    }

    ComPtr<ToStructureDa> m_cache = MakeCache(kArchiveBody);
};

TEST_F(CacheModel, SubEntitiesInheritAttributesButKeepTheirInstances)
{
    ToEntityDa& base = Entity(L"AOTEST");
    ToEntityDa& test = Entity(L"Test");
    EXPECT_TRUE(test.IsKindOf(&base));
    EXPECT_FALSE(base.IsKindOf(&test));
    EXPECT_EQ(base.CountInstances(), 0);
    EXPECT_EQ(Exact(test.GetAttributeName(2)), L"name");
    EXPECT_EQ(test.GetAttRef(L"children"), &Entity(L"Measurement"));
    EXPECT_EQ(Exact(Entity(L"Measurement").GetBaseAttrOfInverse(L"test")), L"children");

    // The attribute is added to the base after the instances exist, and an instance of the
    // sub-entity can take a value for it straight away.
    ASSERT_EQ(base.AddAttribute({L"owner", eStringDa}), eOkDa);
    EXPECT_EQ(Test(1).SetVal(L"owner", String(L"Ada")), eOkDa);
    // Case doesn't count yet, so Children clashes with children, and test below clashes with the
    // entity Test.
    EXPECT_EQ(base.AddAttribute({L"Children", eI32Da}), eDuplicateDa);
    // A reference attribute has to say which entity it points to; without one it is refused.
    EXPECT_EQ(base.AddAttribute({L"link", eInstDa}), eUnknownEntityDa);
    EXPECT_EQ(m_cache->CreateEntity(L"test"), nullptr);

    // From here on names must match exactly, so the lookups below fail although Test and name
    // exist.
    m_cache->SetCaseSensitivity(true);
    EXPECT_EQ(m_cache->GetEntityByName(L"test"), nullptr);
    EXPECT_FALSE(test.DoesAttributeExist(L"NAME"));
}

TEST_F(CacheModel, ValuesConvertAndRefusedChangesLeaveThemAlone)
{
    ToInstDa& cold = Measurement(1);
    ASSERT_EQ(m_cache->SetFormatString(eR64Da, L"%.2f"), eOkDa);
    EXPECT_EQ(cold.GetVal<String>(L"speed"), L"1.50");
    // Text is converted to the attribute's type, and a comma is accepted as the decimal sign:
    // "2,5" is read back below as 2.5.
    EXPECT_EQ(cold.SetVal(L"speed", String(L"2,5")), eOkDa);

    EXPECT_EQ(cold.SetVal(L"speed", String(L"fast")), eBadValueDa);
    // speed is a scalar that already holds a value, so there is no position to append to.
    EXPECT_EQ(cold.AddVal(L"speed", 3.0), eIndexDa);
    EXPECT_EQ(cold.SetVal(L"id", 9), eReadOnlyDa);
    EXPECT_EQ(cold.SetVal(L"nothing", 9), eUnknownAttributeDa);
    EXPECT_EQ(cold.GetVal<double>(L"speed"), 2.5);

    // An attribute without a value reads as nullopt, not as 0.
    EXPECT_EQ(Measurement(3).GetVal<double>(L"speed"), std::nullopt);
    // Setting an empty list is the way to clear a value; the count then drops to 0.
    EXPECT_EQ(cold.SetValues(L"speed", {}), eOkDa);
    EXPECT_EQ(cold.CountValues(L"speed"), 0);
}

TEST_F(CacheModel, ListsOfAnInstancesOwnAreEditedByPosition)
{
    ToInstDa& cold = Measurement(1);
    ASSERT_EQ(cold.AddOwnAttribute({L"counts", eU16Da, eListDa}), eOkDa);
    // An own attribute may not repeat a name of the entity, here name in another case. Own
    // attributes belong to one instance, so Measurement 2 has no counts.
    EXPECT_EQ(cold.AddOwnAttribute({L"NAME", eI32Da}), eDuplicateDa);
    EXPECT_EQ(Measurement(2).GetAttribute(L"counts"), nullptr);

    EXPECT_EQ(cold.AddVal(L"counts", std::vector{1, 2, 3}), eOkDa);
    // Positions count from 1, and a write may run past the end: 1 2 3 with 7 8 written at position
    // 3 becomes 1 2 7 8.
    EXPECT_EQ(cold.SetVal(L"counts", std::vector{7.0, 8.0}, 3), eOkDa);
    // The source is the very list being extended, and the result must be its four values twice,
    // eight in all.
    EXPECT_EQ(cold.AddVal(L"counts", cold.PeekValues(L"counts")), eOkDa);
    // With eight values position 9 would be the next free one, so 10 would leave a gap. Position 0
    // doesn't exist.
    EXPECT_EQ(cold.SetVal(L"counts", 1, 10), eIndexDa);
    EXPECT_EQ(cold.SetVal(L"counts", 1, 0), eIndexDa);
    // 70000 is above 65535, the largest value of 16 unsigned bits. The whole call is refused, so
    // the 5 before it isn't written either.
    EXPECT_EQ(cold.SetVal(L"counts", std::vector{5, 70000}), eBadValueDa);
    EXPECT_EQ(cold.GetValues<int>(L"counts"), (std::vector{1, 2, 7, 8, 1, 2, 7, 8}));
    // Two values are asked for from position 8, but only one is left, and the read gives nothing
    // rather than a shorter list.
    EXPECT_EQ(cold.GetValues<int>(L"counts", 8, 2), std::nullopt);

    EXPECT_EQ(cold.RemoveOwnAttribute(L"name"), eUnknownAttributeDa);
    EXPECT_EQ(cold.RemoveOwnAttribute(L"counts"), eOkDa);
    EXPECT_TRUE(cold.ListOwnAttributes().empty());
}

TEST_F(CacheModel, NamesAreFoundWhereTheyStandAfterRemovalsAndChangesOfCase)
{
    // Measurement has 7 attributes of its own entity, so its first own one is number 8.
    ToInstDa& cold = Measurement(1);
    for (int number = 0; number < 30; ++number)
    {
        const std::wstring name = L"o" + std::to_wstring(number);
        ASSERT_EQ(cold.AddOwnAttribute({String(name), eI32Da}), eOkDa);
        ASSERT_EQ(cold.SetVal(std::wstring_view(name), number), eOkDa);
    }
    // o0 has number 8, so o11 has 8 + 11 = 19.
    EXPECT_EQ(cold.GetChannelIndex(L"O11"), 19);

    // Later attributes move up by one and keep their values: o29 goes from 37 to 36 and still
    // reads 29. A removed name answers with index 0, which is no valid number. O10, added again,
    // goes to the end as number 7 + 30 = 37.
    ASSERT_EQ(cold.RemoveOwnAttribute(L"o10"), eOkDa);
    EXPECT_EQ(cold.GetChannelIndex(L"o10"), 0);
    EXPECT_EQ(cold.GetChannelIndex(L"o11"), 18);
    EXPECT_EQ(cold.GetVal<int>(L"O29"), 29);
    ASSERT_EQ(cold.AddOwnAttribute({L"O10", eI32Da}), eOkDa);
    EXPECT_EQ(cold.GetChannelIndex(L"o10"), 37);

    // Names that differ only in case may stand side by side while case counts; without it the first one answers.
    m_cache->SetCaseSensitivity(true);
    EXPECT_EQ(cold.GetChannelIndex(L"O11"), 0);
    // This becomes own attribute number 38 beside o11 at 18; both move on by one when SPEED joins
    // the entity.
    ASSERT_EQ(cold.AddOwnAttribute({L"O11", eI32Da}), eOkDa);
    ASSERT_EQ(Entity(L"Measurement").AddAttribute({L"SPEED", eI32Da}), eOkDa);
    ToEntityDa* lower = m_cache->CreateEntity(L"measurement");
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(m_cache->GetEntityByName(L"measurement"), lower);
    // SPEED is the entity's eighth, and moves the own ones one on.
    EXPECT_EQ(cold.GetChannelIndex(L"SPEED"), 8);
    EXPECT_EQ(cold.GetChannelIndex(L"O11"), 39);

    m_cache->SetCaseSensitivity(false);
    EXPECT_EQ(m_cache->GetEntityByName(L"measurement"), &Entity(L"Measurement"));
    EXPECT_NE(lower, &Entity(L"Measurement"));
    // The first match wins: o11 at 19 comes before O11 at 39, and speed at 4 before SPEED at 8.
    EXPECT_EQ(cold.GetChannelIndex(L"O11"), 19);
    EXPECT_EQ(cold.GetChannelIndex(L"SPEED"), 4);
    EXPECT_EQ(cold.GetVal<double>(L"SPEED"), 1.5);
}

TEST_F(CacheModel, BothSidesOfARelationStayInStep)
{
    // Setting the single reference also takes Cold out of the list of Test 1 and appends it to
    // that of Test 2.
    ASSERT_EQ(Measurement(1).SetVal(L"test", &Test(2)), eOkDa);
    EXPECT_EQ(Related(Test(1), L"children"), L"Hot");
    EXPECT_EQ(Related(Test(2), L"children"), L"Idle Cold");

    // Replacing the list works on three instances at once: Hot is taken away from Test 1, Idle
    // stays, and Cold, no longer listed, loses its reference.
    ASSERT_EQ(Test(2).SetValues(L"children", std::vector{&Measurement(2), &Measurement(3)}), eOkDa);
    EXPECT_EQ(Related(Test(1), L"children"), L"");
    EXPECT_EQ(Related(Measurement(1), L"test"), L"");
    EXPECT_EQ(Related(Measurement(2), L"test"), L"Engine");
    EXPECT_EQ(Related(Measurement(3), L"test"), L"Engine");

    EXPECT_EQ(Test(2).AddVal(L"children", &Measurement(3)), eDuplicateDa);
    EXPECT_EQ(Test(2).AddVal(L"children", &Test(1)), eTypeMismatchDa);
    EXPECT_EQ(Test(2).AddVal(L"children", static_cast<ToInstDa*>(nullptr)), eInstanceGoneDa);
    EXPECT_EQ(Related(Test(2), L"children"), L"Hot Idle");
}

TEST_F(CacheModel, ADeletedInstanceIsGoneFromEveryReferenceAndItsIdIsNotReused)
{
    // best is declared without naming an inverse, so its being empty after the deletion shows that
    // references with no other side to follow are cleared too.
    ASSERT_EQ(Entity(L"Test").AddAttribute({L"best", eInstDa, eScalarDa, true, {&Entity(L"aomeasurement")}}), eOkDa);
    ASSERT_EQ(Test(2).SetVal(L"best", &Measurement(2)), eOkDa);
    // The counted pointer keeps the object alive after its deletion, and after the cache itself is
    // gone, so that it can still be asked below.
    const ComPtr<ToInstDa> hot = &Measurement(2);

    // Naming hot twice must have the same effect as naming it once.
    m_cache->DeleteInstances(std::vector{hot.get(), hot.get(), &Measurement(3)});
    EXPECT_EQ(Related(Test(1), L"children"), L"Cold");
    EXPECT_EQ(Related(Test(2), L"best"), L"");
    EXPECT_EQ(Related(InstanceOf(*m_cache, L"Channel", 3), L"measurement"), L"");
    // Ids 2 and 3 are free again, yet the next automatic id is 4. An id given explicitly is
    // refused while it is in use, as 1 is.
    EXPECT_EQ(Entity(L"Measurement").CreateInstance()->GetVal<int>(L"id"), 4);
    EXPECT_EQ(Entity(L"Measurement").CreateInstance(1), nullptr);
    EXPECT_EQ(NamesOf(Entity(L"Measurement").ListInstances()), L"Cold ?");

    // The fixture's helpers dereference m_cache and can't be used after this. Only hot remains: it
    // reports itself invalid, refuses changes, and still knows its key text.
    m_cache.reset();
    EXPECT_FALSE(hot->IsValid());
    EXPECT_EQ(hot->GetMyEntity(), nullptr);
    EXPECT_EQ(hot->SetVal(L"name", String(L"x")), eInstanceGoneDa);
    EXPECT_EQ(Exact(hot->GetKeyText()), L"Measurement 2");
}

TEST_F(CacheModel, AnInstanceThatReturnsUnderItsIdIsNotInItsFormerLists)
{
    m_cache->DeleteInstance(&Measurement(2));
    // Unlike the automatic choice, an explicit request may take the id of a deleted instance. The
    // newcomer must not inherit the place that the old one had in the list of Test 1.
    ASSERT_NE(Entity(L"Measurement").CreateInstance(2), nullptr);
    EXPECT_EQ(Related(Test(1), L"children"), L"Cold");
}

TEST_F(CacheModel, InstancesAreFoundByIdAndReadByPage)
{
    ToEntityDa& channel = Entity(L"Channel");
    for (const int id : {900, 50, -7, 901})
        ASSERT_NE(channel.CreateInstance(id), nullptr);
    for (ToInstDa* instance : channel.ListInstances())
        EXPECT_EQ(channel.FindInstance(instance->GetId()), instance);
    EXPECT_EQ(channel.FindInstance(4), nullptr);
    // 2 to the power of 40 doesn't fit into 32 bits, and the id is refused instead of being cut
    // down to another one.
    EXPECT_EQ(channel.CreateInstance(1LL << 40), nullptr);

    EXPECT_EQ(NamesOf(channel.GetInstances(1, 2)), L"Force Torque");
    // Pages start at 0. Of seven instances, two are left from 5 on, and a count of INT_MAX must
    // not overflow when it is added to the start. A count of -1 means up to the end: 7 - 2 = 5.
    EXPECT_EQ(channel.GetInstances(5, INT_MAX).size(), 2u);
    EXPECT_EQ(channel.GetInstances(2, -1).size(), 5u);
    EXPECT_TRUE(channel.GetInstances(99, 5).empty());
}

TEST_F(CacheModel, TheNameMapGoesBothWaysAndKnowsLanguagesAndBases)
{
    const auto cache = MakeCache(LR"(
        entity base { name: string }
        entity mea : base {}
        entity name_map { entity_name: string  alias_names: string[]  language: string
                          attribute_mapping: ref[] (attribute_map) }
        entity attribute_map { attribute_name: string  alias_names: string[] }
        name_map@1 { entity_name = mea  alias_names = Messung  language = deu }
        name_map@2 { entity_name = mea  alias_names = [Measurement, Run]  language = eng }
        name_map@3 { entity_name = base  attribute_mapping = @1 }
        attribute_map@1 { attribute_name = name  alias_names = Title })");
    const ToNameMapDa map = cache->GetNameMap();
    const ToEntityDa& entity = *cache->GetEntityByName(L"mea");

    // Without a language the first entry for mea answers. With eng the second does, and its first
    // alias, Measurement, is the one displayed; every alias counts in the other direction, so run
    // finds mea through Run.
    EXPECT_EQ(map.ConvertEntityName(L"mea", eToDisplayNameDa), L"Messung");
    EXPECT_EQ(map.ConvertEntityName(L"mea", eToDisplayNameDa, L"eng"), L"Measurement");
    EXPECT_EQ(map.ConvertEntityName(L"run", eToCacheNameDa), L"mea");
    EXPECT_EQ(map.ConvertEntityName(L"base", eToDisplayNameDa), L"base");
    // mea has no attribute mapping of its own, so the one of its base is used, even though that
    // entry states no language.
    EXPECT_EQ(map.ConvertAttributeName(entity, L"name", eToDisplayNameDa, L"eng"), L"Title");
    EXPECT_EQ(map.ConvertAttributeName(entity, L"Title", eToCacheNameDa), L"name");
    EXPECT_EQ(m_cache->GetNameMap().ConvertEntityName(L"Test", eToDisplayNameDa), L"Test");
}

TEST_F(CacheModel, TokensAreCountedWithTheEmptyOnes)
{
    EXPECT_EQ(GetToken(L"a;;c", 0, L';'), L"a");
    EXPECT_EQ(GetToken(L"a;;c", 1, L';'), L"");
    EXPECT_EQ(GetToken(L"a;;c", 2, L';'), L"c");
    // A token past the end is empty, just like the one between the two separators, so the result
    // alone doesn't tell them apart.
    EXPECT_EQ(GetToken(L"a;;c", 3, L';'), L"");
    EXPECT_EQ(Exact(BlankEx(L" \ta b ")), L"a b");
    EXPECT_EQ(Exact(BlankEx(L"  ")), L"");
}

} // namespace

namespace
{

/// The names of those that `instance` holds in `reference`, in order.
std::wstring HeldBy(const ToStructureDa& cache, std::wstring_view entity, std::int64_t id, const wchar_t* reference)
{
    return NamesOf(InstanceOf(cache, entity, id).PeekValues(reference).As<ToInstDa*>());
}

// Both sides of a relation whose inverse lives on a sub-entity with many attributes, next to names that differ from
// the inverse's only in case.
constexpr wchar_t kCrowdedRelation[] = LR"(case-sensitive
entity Test { name: string  RUNS: int32  runs: ref[] (Run) inverse test }
entity BigTest : Test { a1: int32 a2: int32 a3: int32 a4: int32 a5: int32 a6: int32 a7: int32 a8: int32 a9: int32
                        a10: int32 a11: int32 a12: int32 a13: int32 a14: int32 a15: int32 a16: int32 a17: int32 }
entity Run { name: string  TEST: string  test: ref (Test) }
entity FastRun : Run { b1: int32 b2: int32 b3: int32 b4: int32 b5: int32 b6: int32 b7: int32 b8: int32 b9: int32 }
Test@1 { name = plain  RUNS = 7 }
BigTest@1 { name = big  Runs: int32 = 3  tESt: string = x }
Run@1 { name = r1  TEST = t  test = BigTest@1  Test: string = own }
FastRun@1 { name = f1  test = BigTest@1 }
FastRun@2 { name = f2  test = Test@1  TeSt: int32 = 5 }
Run@2 { name = r2  test = Test@1 }
)";

TEST_F(CacheModel, InversesStayRightOnSubEntitiesAndBesideNamesThatDifferInCase)
{
    const ComPtr<ToStructureDa> cache = MakeCache(kCrowdedRelation);
    // The archive states only the test side, and the runs lists are filled from it. r2 stands
    // before f2 although FastRun@2 is written earlier.
    EXPECT_EQ(HeldBy(*cache, L"BigTest", 1, L"runs"), L"r1 f1");
    EXPECT_EQ(HeldBy(*cache, L"Test", 1, L"runs"), L"r2 f2");
    EXPECT_EQ(InstanceOf(*cache, L"Test", 1).GetVal<int>(L"RUNS"), 7);

    // Changes through either side, after own attributes come and go.
    ToInstDa& r1 = InstanceOf(*cache, L"Run", 1);
    ToInstDa& f2 = InstanceOf(*cache, L"FastRun", 2);
    ToInstDa& big = InstanceOf(*cache, L"BigTest", 1);
    ASSERT_EQ(r1.RemoveOwnAttribute(L"Test"), eOkDa);
    ASSERT_EQ(big.RemoveOwnAttribute(L"Runs"), eOkDa);
    ASSERT_EQ(big.AddOwnAttribute({L"rUNs", eI32Da}), eOkDa);
    // r1 leaves big for plain, and the next line brings f2 the other way. That leaves f1 f2 in big
    // and r2 r1 in plain.
    ASSERT_EQ(r1.SetVal(L"test", &InstanceOf(*cache, L"Test", 1)), eOkDa);
    ASSERT_EQ(big.AddVal(L"runs", &f2), eOkDa);
    EXPECT_EQ(HeldBy(*cache, L"BigTest", 1, L"runs"), L"f1 f2");
    EXPECT_EQ(HeldBy(*cache, L"Test", 1, L"runs"), L"r2 r1");
    EXPECT_EQ(HeldBy(*cache, L"FastRun", 2, L"test"), L"big");
    EXPECT_EQ(r1.GetVal<String>(L"TEST"), String(L"t"));

    // Without case a name finds the first that differs from it only in case, which here is not the relation; by
    // their numbers the relations still keep both sides in step.
    const int test = cache->GetEntityByName(L"Run")->GetAttributeIndex(L"test");
    const int runs = cache->GetEntityByName(L"Test")->GetAttributeIndex(L"runs");
    cache->SetCaseSensitivity(false);
    // big becomes f1 f2 r2. The next line then gives plain f2 alone, which takes f2 out of big and
    // leaves r1 without a test.
    ASSERT_EQ(InstanceOf(*cache, L"Run", 2).SetVal(test, &big), eOkDa);
    ASSERT_EQ(InstanceOf(*cache, L"Test", 1).SetValues(runs, std::vector{&f2}), eOkDa);
    const auto held = [&](std::wstring_view entity, std::int64_t id, int attribute) {
        return NamesOf(InstanceOf(*cache, entity, id).PeekValues(attribute).As<ToInstDa*>());
    };
    EXPECT_EQ(held(L"BigTest", 1, runs), L"f1 r2");
    EXPECT_EQ(held(L"Test", 1, runs), L"f2");
    EXPECT_EQ(held(L"Run", 1, test), L"");
    EXPECT_EQ(held(L"FastRun", 2, test), L"plain");
    EXPECT_EQ(r1.GetVal<String>(L"TEST"), String(L"t"));
    EXPECT_EQ(InstanceOf(*cache, L"Test", 1).GetVal<int>(L"RUNS"), 7);

    // Two that leave one list together leave the rest of it in its order.
    ASSERT_EQ(big.AddVal(runs, &r1), eOkDa);
    ASSERT_EQ(InstanceOf(*cache, L"Test", 1).SetValues(runs, std::vector{&f2, &r1, &InstanceOf(*cache, L"FastRun", 1)}),
              eOkDa);
    EXPECT_EQ(held(L"BigTest", 1, runs), L"r2");
    EXPECT_EQ(held(L"Test", 1, runs), L"f2 r1 f1");
    EXPECT_EQ(held(L"FastRun", 1, test), L"plain");

    cache->DeleteInstances(std::vector{&InstanceOf(*cache, L"FastRun", 1), &InstanceOf(*cache, L"Run", 2)});
    EXPECT_EQ(held(L"BigTest", 1, runs), L"");
    EXPECT_EQ(held(L"Test", 1, runs), L"f2 r1");
    ASSERT_EQ(f2.SetVal(test, &big), eOkDa);
    // f2 has just moved to big, so deleting big must empty the reference in f2. The reference
    // variable big must not be used after this.
    cache->DeleteInstance(&big);
    EXPECT_EQ(held(L"Test", 1, runs), L"r1");
    EXPECT_EQ(held(L"FastRun", 2, test), L"");
}

} // namespace
