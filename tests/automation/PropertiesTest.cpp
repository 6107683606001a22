/*
 * Reads the properties of store instances through late binding, and checks their order, types,
 * names and refusal to change. The text in kBody becomes a cache and then a store; the fixture
 * wraps two of its instances as entries, puts these into a collection implementation and that into
 * the automation object. The helpers Property and ValueOf go through the current m_properties, so
 * a test that replaces this member redirects them too.
 */
#include "automation/OrvTimeInt.h"
#include "automation/PropertiesInt.h"
#include "automation/PropertyCollectionImpl.h"
#include "main/Text.h"
#include "support/LateBound.h"
#include "support/Stores.h"
#include "support/TestCache.h"

#include <cmath>

namespace
{

// The run has its gaps on purpose: `note` is set to novalue, while `missing` and `print` are not
// mentioned at all. `__hidden` and `weather` are not declared by the entity and belong to this
// instance alone. The two map entities give `ratio` its display name.
constexpr wchar_t kBody[] = LR"(
entity Bench { name: string }
entity Test { name: string  bench: ref (Bench) }
entity Run {
    name: string  count: int16  large: int64  level: byte  ratio: float  speed: double  started: time
    note: string  missing: int32  tags: string[]  print: blob  test: ref (Test)
}
entity attribute_map { attribute_name: string  alias_names: string[] }
entity name_map { entity_name: string  alias_names: string[]  attribute_mapping: ref[] (attribute_map) }

Bench@1 { name = North }
Test@1 { name = Brake  bench = @1 }
Run@1 {
    name = Cold  count = -3  large = 5000000000  level = 200  ratio = 0.5  started = "2007-01-15 08:05:09"
    note = novalue  tags = [wet, night]  test = @1  __hidden: int32 = 1  weather: string = rain
}
attribute_map@1 { attribute_name = ratio  alias_names = ["Gear ratio"] }
name_map@1 { entity_name = Run  attribute_mapping = [@1] }
)";

class InstanceProperties : public testing::Test
{
protected:
    /// The properties of the run, followed by those of its test.
    template <class Collection>
    DispatchDriver MakeProperties() const
    {
        // The order of the entries is the order of the positions: the run fills 1 to 10, and the
        // name of the test is 11.
        std::vector entries{CInstPropNames(InstanceObject(m_store, L"Run", 1)),
                            CInstPropNames(InstanceObject(m_store, L"Test", 1))};
        return DispatchDriver(MakeObject<CPropertiesInt>(MakeObject<Collection>(std::move(entries))));
    }

    DispatchDriver Property(const wchar_t* name) const
    {
        return DispatchDriver(m_properties.Call(L"Item", name).ToObject());
    }
    Variant ValueOf(const wchar_t* name) const { return Property(name).Get(L"Value").value; }

    // Must stay ahead of m_properties, whose initializer reads it.
    ComPtr<IRuntimeStore> m_store = MakeStore(MakeCache(kBody));
    DispatchDriver m_properties = MakeProperties<CGUIPropCollImpl>();
};

} // namespace

TEST_F(InstanceProperties, ListsSingleValuesThenOwnAttributesThroughAllEntries)
{
    // The collection has to keep what it needs alive without the fixture's reference to the store.
    m_store.reset();
    const auto walk = Query<IEnumVARIANT>(m_properties.Get(DISPID_NEWENUM).value.punkVal);
    String names;
    for (Variant item; walk->Next(1, item.put(), nullptr) == S_OK;)
        names += DispatchDriver(item.pdispVal).Get(L"Name").ToText() + L" ";

    // The list `tags`, the blob `print`, the relations `test` and `bench`, and `__hidden` are left
    // out. `weather` follows the declared attributes of the run.
    EXPECT_EQ(Exact(names), L"name count large level ratio speed started note missing weather name ");
    EXPECT_EQ(m_properties.Get(L"Count").ToLong(), 11);
    EXPECT_EQ(Exact(DispatchDriver(m_properties.Call(L"Item", 11).ToObject()).Get(L"Value").ToText()), L"Brake");
    EXPECT_EQ(m_properties.Call(L"Item", 12).code, 215);
}

TEST_F(InstanceProperties, ValuesHaveTheirAutomationTypes)
{
    const double infinity = INFINITY;
    // An infinite number reads as Null, just like a value that is absent.
    ASSERT_EQ(InstanceOf(DataCacheOf(m_store), L"Run", 1).SetValues(L"speed", infinity), DataCache::eOkDa);

    const std::pair<const wchar_t*, VARTYPE> types[] = {
        {L"name", VT_BSTR},  {L"count", VT_I2},  {L"large", VT_R8},     {L"level", VT_UI1},        {L"ratio", VT_R4},
        {L"speed", VT_NULL}, {L"note", VT_NULL}, {L"missing", VT_NULL}, {L"started", VT_DISPATCH},
    };
    for (const auto& [name, type] : types)
        EXPECT_EQ(ValueOf(name).vt, type) << name;
    // An int64 is handed out as a double: 5000000000 does not fit into 32 bits, but a double holds
    // it exactly.
    EXPECT_EQ(ValueOf(L"large").dblVal, 5e9);
    EXPECT_EQ(ValueOf(L"level").bVal, 200);
    EXPECT_EQ(GetTimeFromObject(ValueOf(L"started").pdispVal), TimeStamp(2007, 1, 15, 8, 5, 9, 0, 0, 0));
}

// Read as signed numbers, `a` would be -1 and `b` would be negative. The largest uint64, 2^64 - 1,
// has no exact double and is rounded to 2^64, which is why the expected value ends in 6 and not in
// 5. The text shows 15 significant digits.
TEST(UnsignedProperties, AUint64AboveTheSignedRangeKeepsItsSign)
{
    const ComPtr<IRuntimeStore> store =
        MakeStore(MakeCache(LR"(entity E { name: string  a: uint64  b: uint64  c: uint64  d: uint64 }
        E@1 { name = e  a = 18446744073709551615  b = 9223372036854775808  c = 7  d = NoValue })"));
    const DispatchDriver properties(MakeObject<CPropertiesInt>(
        MakeObject<CGUIPropCollImpl>(std::vector{CInstPropNames(InstanceObject(store, L"E", 1))})));

    const struct
    {
        const wchar_t* name;
        double value;
        const wchar_t* text;
    } values[] = {
        {L"a", 18446744073709551616.0, L"1.84467440737096E+19"},
        {L"b", 9223372036854775808.0, L"9.22337203685478E+18"},
        {L"c", 7.0, L"7"},
    };
    const auto valueOf = [&](const wchar_t* name) {
        return DispatchDriver(properties.Call(L"Item", name).ToObject()).Get(L"Value");
    };
    for (const auto& [name, value, text] : values)
    {
        const DispatchResult shown = valueOf(name);
        ASSERT_EQ(shown.value.vt, VT_R8) << name;
        EXPECT_EQ(shown.value.dblVal, value) << name;
        EXPECT_EQ(Exact(shown.ToText()), text) << name;
    }
    EXPECT_EQ(valueOf(L"d").value.vt, VT_NULL);
}

TEST_F(InstanceProperties, ANameMayLeadThroughRelations)
{
    EXPECT_EQ(Exact(Property(L"test.bench.name").Get(L"Value").ToText()), L"North");
    // The run has no `bench`, so this path is answered by the second entry, the test.
    EXPECT_EQ(Exact(Property(L"bench.name").Get(L"Value").ToText()), L"North");
    // The first two lead nowhere; the other three are attributes of the run, but not single
    // values.
    for (const wchar_t* name : {L"nothing", L"nowhere.name", L"tags", L"test", L"print"})
        EXPECT_FALSE(m_properties.Call(L"Exists", name).ToBool()) << name;
}

TEST_F(InstanceProperties, OnlyTheCollectionForDisplayHasDisplayNames)
{
    EXPECT_EQ(Exact(Property(L"ratio").Get(L"DisplayName").ToText()), L"Gear ratio");
    // The same entries in the plain collection: `ratio` is still found, but asking for its display
    // name raises an error.
    m_properties = MakeProperties<CPropertyCollectionImpl>();
    EXPECT_TRUE(Raised(Property(L"ratio").Get(L"DisplayName"), 245, L"DisplayName is not implemented."));
}

TEST_F(InstanceProperties, NothingCanBeChanged)
{
    EXPECT_TRUE(Raised(Property(L"count").Put(L"Value", 5), 220, L"The property count is a read-only property."));
    EXPECT_EQ(m_properties.Call(L"Add", L"x", 1).code, 254);
    EXPECT_EQ(m_properties.Call(L"Remove", 1).code, 254);
    // Unlike Add and Remove, RemoveAll reports success, yet `count` can still be read afterwards.
    EXPECT_TRUE(Succeeded(m_properties.Call(L"RemoveAll")));
    EXPECT_EQ(ValueOf(L"count").iVal, -3);

    ComPtr<IProperty> added;
    // On the dual interface the null name is answered with E_POINTER, not with the refusal that
    // late-bound callers get from Add.
    EXPECT_EQ(Query<IProperties>(m_properties.get())->Add(nullptr, Variant(1), added.put()), E_POINTER);
}
