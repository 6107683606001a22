/*
 * Tests how the cache reads its text files: a schema of entities and relations, followed by
 * instances with their values. Each test writes a temporary file or text, loads it into a
 * structure and looks at the values, the error message or the objects that remain. Several go on
 * to change the file and refresh, which must update the objects a caller already holds. A load
 * that fails must leave everything as it was.
 */
#include "main/Paths.h"
#include "main/Text.h"
#include "support/TemporaryFile.h"
#include "support/TestCache.h"

#include <datacache/BrowseSchema.h>

#include <cmath>
#include <set>

using namespace DataCache;

namespace
{

constexpr char kFamily[] = R"(schema S
    entity P { name: string  children: ref[] (C) inverse parent }
    entity C { name: string  parent: ref (P) }
)";

class CacheFile : public testing::Test
{
protected:
    // For entities that are known to exist, since the pointer is followed unchecked. A test that
    // expects an entity to be gone asks the structure itself.
    ToEntityDa& Entity(std::wstring_view name) const { return *m_cache->GetEntityByName(name); }
    // Adds the closing word, so the given text holds just instances or further entities.
    void WriteFamily(const std::string& instances) const { m_file.Write(kFamily + instances + " end"); }

    ComPtr<ToStructureDa> m_cache = MakeObject<ToStructureDa>();
    TemporaryFile m_file;
};

// Puts the unusual forms into one file: names quoted because they are keywords, both ends of
// number ranges, missing values, escapes, an attribute of one instance's own and a set next id.
TEST_F(CacheFile, EveryKindOfValueAndSettingIsRead)
{
    m_file.Write(R"(schema S  case-sensitive  property type "A\tB"  format double "%g"
        entity "end" { "hidden": blob hidden  m: int8[][]  d: double[]  u: uint64  t: time[]  s: string
                       peers: ref[] ("end") inverse fans  fans: ref[] ("end") }
        entity Sub : "end" {}
        "end"@5 { "hidden" = 00fF  m = [-128, 127]  d = [0.1, -inf, NoValue, 1e-310]  u = 18446744073709551615
                  t = ["2024-02-29 23:59:59.000000001", 1850-01-01]  s = "\"\\\n\ud800 日本"
                  peers = [Sub@2, Sub@1]  own: float[] = [] }
        Sub@1 {}  Sub@2 { peers = Sub@1 }  next-id Sub@4  end)");
    ASSERT_EQ(m_cache->LoadData(m_file.Path()), eOkDa) << m_cache->GetLoadError().c_str();

    const ToInstDa& read = InstanceOf(*m_cache, L"end", 5);
    // Two hexadecimal digits make a byte, in either case of letters, so 00fF is the bytes 0 and
    // 255.
    EXPECT_EQ(read.GetVal<BlobDa>(L"hidden"), (BlobDa{std::byte{0}, std::byte{0xFF}}));
    EXPECT_FALSE(read.GetAttribute(L"hidden")->listed);
    EXPECT_EQ(read.GetAttribute(L"m")->aggregate, eMatrixDa);
    EXPECT_EQ(read.GetValues<int>(L"m"), (std::vector{-128, 127}));
    const double numbers[] = {0.1, -HUGE_VAL, ToConvertDa::GetNoValue<double>(), 1e-310};
    ASSERT_EQ(read.CountValues(L"d"), std::ssize(numbers));
    // Compared byte by byte because the missing value of a double is a NaN, which equals nothing,
    // not even itself.
    EXPECT_EQ(std::memcmp(read.PeekValues(L"d").data, numbers, sizeof numbers), 0);
    EXPECT_EQ(read.GetVal<std::uint64_t>(L"u"), UINT64_MAX);
    // The last field counts nanoseconds, so the fraction .000000001 becomes 1. A date without a
    // time of day means midnight.
    EXPECT_EQ(read.GetValues<TimeStamp>(L"t"),
              (std::vector<TimeStamp>{{2024, 2, 29, 23, 59, 59, 0, 0, 1}, {1850, 1, 1, 0, 0, 0, 0, 0, 0}}));
    // Half of a surrogate pair has no character of its own, but it must come through the reader
    // unchanged.
    EXPECT_EQ(Exact(*read.GetVal<String>(L"s")), L"\"\\\n\xD800 日本");
    // Values are counted from 1: the list is given as Sub 2, Sub 1, so the first is Sub 2.
    EXPECT_EQ(read.GetVal<ToInstDa*>(L"peers", 1), &InstanceOf(*m_cache, L"Sub", 2));
    // The file does not write this side of the relation. It is filled in from the instances that
    // name Sub 1 among their peers: number 5 of the other entity, and Sub 2.
    EXPECT_EQ(InstanceOf(*m_cache, L"Sub", 1).CountValues(L"fans"), 2);
    EXPECT_EQ(read.GetAttribute(L"own")->type, eR32Da);
    // The next id comes from the file and not from the highest id in use, which is 2.
    EXPECT_EQ(Entity(L"Sub").CreateInstance()->GetId(), 4);
    EXPECT_TRUE(m_cache->GetCaseSensitivity());
    // Written as "type" in the file: a property is found in any case, even though this structure
    // tells the case of names apart.
    EXPECT_EQ(Exact(m_cache->GetProperty(L"Type")), L"A\tB");
    EXPECT_EQ(Exact(m_cache->GetFormatString(eR64Da)), L"%g");
}

TEST_F(CacheFile, EitherSideOfARelationMayBeGivenAndAListKeepsItsOrder)
{
    WriteFamily("C@1 { name = a  parent = @1 }  P@1 { children = [@3, @2] }  C@2 { name = b  parent = @1 }"
                "C@3 { name = c }");
    ASSERT_EQ(m_cache->LoadData(m_file.Path()), eOkDa);
    ToInstDa& parent = InstanceOf(*m_cache, L"P", 1);
    // First come the children that the parent lists, in its order, then those that name the parent
    // themselves. C 2 is given from both sides and still appears once.
    EXPECT_EQ(NamesOf(*parent.GetValues<ToInstDa*>(L"children")), L"c b a");
    EXPECT_EQ(InstanceOf(*m_cache, L"C", 3).GetVal<ToInstDa*>(L"parent"), &parent);
    EXPECT_EQ(NamesOf(Entity(L"C").ListInstances()), L"a b c");
}

// Every failure is tried against the same good cache, and the checks at the end show that none of
// them changed it.
TEST_F(CacheFile, ABadFileSaysWhatIsWrongAndChangesNothing)
{
    WriteFamily("P@1 { name = kept }");
    ASSERT_EQ(m_cache->LoadData(m_file.Path()), eOkDa);
    const std::string good = m_file.Read();
    const std::uint64_t revision = m_cache->GetRevision();

    // Each entity is derived from the one before, so E101 has 101 bases. E100 with its 100 is
    // accepted, as the message names E101. The string must stay unchanged from here on, since the
    // table below keeps a pointer into it.
    std::string lineage = "entity E0 {}";
    for (int level = 1; level <= 101; ++level)
        lineage += " entity E" + std::to_string(level) + " : E" + std::to_string(level - 1) + " {}";

    const std::pair<const char*, const wchar_t*> cases[] = {
        {lineage.c_str(), L"line 4: the entity 'E101' has too many base entities"},
        {"Q@1 {}", L"line 4: unknown entity 'Q'"},
        {"P@1 {}\nP@1 {}", L"line 5: the id is taken or too large"},
        {"P@1 { age = 1 }", L"line 4: unknown attribute 'age'"},
        {"P@1 { name = [a, b] }", L"line 4: 'name' takes one value"},
        {"P@1 { name = \"a\n}", L"line 4: a quoted text is not closed"},
        {"P@1 { n: byte = 256 }", L"line 4: '256' is no value of type byte"},
        {"P@1 { t: time = 2023-02-29 }", L"line 4: '2023-02-29' is no value of type time"},
        {"P@1 { children = P@1 }", L"line 4: 'children' cannot refer to 'P'"},
        {"P@1 {\nname = a\nchildren = @9 }", L"line 6: P 1 refers to C 9, which does not exist"},
        {"C@1 {}\nP@1 { children = [@1, @1] }", L"line 5: P 1 names an instance twice in 'children'"},
        {"P@1 { children = @1 } P@2 {}\nC@1 { parent = @2 }",
         L"line 4: C 1 is given two different instances for 'parent'"},
        {"entity D {\nr: ref (X) }", L"line 5: unknown entity 'X'"},
        {"entity D { r: ref (P) inverse name }", L"line 4: 'name' is no reference that leads back here alone"},
        {"P@1 { name = \xFF }", L"the file is not UTF-8 text"},
    };
    for (const auto& [instances, message] : cases)
    {
        WriteFamily(instances);
        // The refresh reads the rewritten file; as it fails, the next case starts again from the
        // first good content.
        EXPECT_EQ(m_cache->Refresh(), eFileSyntaxDa) << instances;
        EXPECT_EQ(Exact(m_cache->GetLoadError()), message);
    }
    // Each shorter piece of the good text lacks at least the last letter of its closing word, so
    // none may be accepted, down to the empty text.
    for (std::size_t length = 0; length < good.size(); ++length)
    {
        const std::wstring truncated(good.begin(), good.begin() + length);
        EXPECT_EQ(m_cache->LoadText(truncated), eFileSyntaxDa) << length;
    }
    m_file.Remove();
    // A file that is gone is a different error from one that cannot be understood.
    EXPECT_EQ(m_cache->Refresh(), eFileAccessDa);

    EXPECT_EQ(m_cache->GetRevision(), revision);
    EXPECT_EQ(NamesOf(Entity(L"P").ListInstances()), L"kept");
}

TEST_F(CacheFile, ARefreshKeepsTheIdentityOfWhatStillExists)
{
    WriteFamily("P@1 { children = [@1, @2] }  C@1 { name = a }  C@2 { name = b }");
    ASSERT_EQ(m_cache->LoadData(m_file.Path()), eOkDa);
    ToEntityDa& children = Entity(L"C");
    ToEntityDa& parents = Entity(L"P");
    // References are taken before any refresh, and the same objects are looked at after each one.
    ToInstDa& first = *children.FindInstance(1);
    ToInstDa& second = *children.FindInstance(2);
    // Lets through names of exactly one character, which tells the instances apart after the file
    // changes.
    ASSERT_EQ(children.SetFilter(MakeFilter(L"name", L"?")), eOkDa);

    ASSERT_EQ(first.SetVal(L"name", String(L"u")), eOkDa);
    ASSERT_EQ(m_cache->Refresh(), eOkDa);
    EXPECT_EQ(NamesOf(children.GetInstances(0, -1)), L"u b") << "an unchanged file leaves unsaved changes alone";

    // C 1 is gone, C 3 is new and C 2 has another name. The filter is still in force: "cc" is too
    // long for it, so C 2 is the one left.
    WriteFamily("P@1 { children = [@3, @2] }  C@3 { name = cc }  C@2 { name = B }");
    ASSERT_EQ(m_cache->Refresh(), eOkDa);
    // The object of a deleted instance can still be asked, but it is no longer valid and has no
    // values.
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.CountValues(L"name"), 0);
    EXPECT_EQ(children.GetInstances(0, -1), std::vector{&second});
    EXPECT_EQ(parents.FindInstance(1)->GetVal<ToInstDa*>(L"children", 2), &second);
    EXPECT_EQ(second.GetVal<ToInstDa*>(L"parent"), parents.FindInstance(1));
    EXPECT_EQ(children.GetAttRef(L"parent"), &parents);

    // Drops the entity P and replaces the attribute that the filter uses, while C 1 returns.
    m_file.Write("schema S  entity C { title: string }  C@1 { title = back }  end");
    ASSERT_EQ(m_cache->Refresh(), eOkDa);
    // The instance comes back as the very object that was invalid before. The filter is gone
    // because its attribute no longer exists.
    EXPECT_EQ(first.GetVal<String>(L"title"), L"back");
    EXPECT_EQ(children.GetFilter(), nullptr);
    EXPECT_EQ(m_cache->GetEntityByName(L"P"), nullptr);
    // A removed entity answers as an empty one and refuses to make instances.
    EXPECT_EQ(parents.CountInstances(), 0);
    EXPECT_EQ(parents.CreateInstance(), nullptr);
}

TEST_F(CacheFile, ARefreshThatRenamesAndReordersFindsEveryNameWhereItStandsNow)
{
    m_file.Write("schema S  property p 1  property q 2  entity C { a: string  b: int32 }  entity D { }"
                 "  C@1 { a = x  b = 1 }  end");
    ASSERT_EQ(m_cache->LoadData(m_file.Path()), eOkDa);
    // The lookups before the refresh matter: a position that was remembered from them would be
    // wrong afterwards, when properties, entities and attributes have all changed places.
    EXPECT_EQ(m_cache->GetProperty(L"Q"), L"2");
    ToEntityDa& entity = Entity(L"C");
    ToInstDa& instance = *entity.FindInstance(1);
    EXPECT_EQ(entity.GetAttributeIndex(L"B"), 2);
    EXPECT_EQ(instance.GetVal<int>(L"b"), 1);

    // Changes the case of some names along with the order. Names match in any case here, so the
    // entity c is the former C and keeps its object, but it takes the new spelling.
    m_file.Write("schema S  property Q 3  property p 4  entity D { }  entity c { B: int32  a: string }"
                 "  c@1 { a = y  B = 2 }  end");
    ASSERT_EQ(m_cache->Refresh(), eOkDa);
    EXPECT_EQ(m_cache->GetProperty(L"q"), L"3");
    EXPECT_EQ(m_cache->GetProperty(L"P"), L"4");
    EXPECT_EQ(m_cache->GetEntityByName(L"C"), &entity);
    EXPECT_EQ(Exact(m_cache->ListEntities()[1]->GetName()), L"c");
    // Attributes are counted from 1, so b moves from 2 to 1. The list of entities above is an
    // ordinary one counted from 0.
    EXPECT_EQ(entity.GetAttributeIndex(L"b"), 1);
    EXPECT_EQ(entity.GetAttributeIndex(L"A"), 2);
    EXPECT_EQ(instance.GetVal<String>(L"A"), L"y");
    EXPECT_EQ(instance.GetVal<int>(L"b"), 2);
}

TEST_F(CacheFile, InstancesMayStandInAFileApartFromTheirEntities)
{
    WriteFamily("P@1 { name = ignored }");
    // Begins with a byte order mark, names a schema other than S and defines no entities.
    const TemporaryFile data("\xEF\xBB\xBFschema \"My data\" # a comment\nC@1 { name = a  parent = @2 }  P@2 {} end");
    String schema;
    ASSERT_EQ(ToStructureDa::GetSchema(data.Path(), schema), eOkDa);
    EXPECT_EQ(Exact(schema), L"My data");
    // Without entities the instances cannot be understood, so the file is refused until the schema
    // has been loaded.
    EXPECT_EQ(m_cache->LoadData(data.Path()), eFileSyntaxDa);

    // Takes the entities and leaves out the instances, so P has none although the file contains
    // one.
    ASSERT_EQ(m_cache->LoadMetaData(m_file.Path()), eOkDa);
    EXPECT_EQ(Entity(L"P").CountInstances(), 0);
    ASSERT_EQ(m_cache->LoadData(data.Path()), eOkDa);
    EXPECT_EQ(NamesOf(*InstanceOf(*m_cache, L"P", 2).GetValues<ToInstDa*>(L"children")), L"a");
}

TEST_F(CacheFile, TheSampleStoreHasEveryTypeAndTheSampleConfigurationFitsIt)
{
    ASSERT_EQ(m_cache->LoadData(SourcePath(L"examples\\data\\sample.store")), eOkDa) << Exact(m_cache->GetLoadError());
    std::set<cValTypDa> types;
    for (const ToEntityDa* entity : m_cache->ListEntities())
    {
        // Attributes are counted from 1, so the last index is the count itself.
        for (int index = 1; index <= entity->CountAttributes(); ++index)
            types.insert(entity->GetAttributeDataType(index));
    }
    // Expects as many different types as the value of this enumerator, so a type added to the
    // enumeration may call for a change here and in the sample file.
    EXPECT_EQ(types.size(), std::size_t{eI8Da});
    EXPECT_GT(Entity(L"Event").CountInstances(), 1000);

    // A second structure with the built-in schema for browsing. The configuration is loaded into
    // it as ordinary instances and then checked against the data in the first.
    const auto browse = MakeObject<ToStructureDa>();
    ASSERT_EQ(DefineBrowseSchema(*browse), eOkDa);
    ASSERT_EQ(browse->LoadData(SourcePath(L"examples\\data\\sample.browse")), eOkDa) << Exact(browse->GetLoadError());

    // Walks the tree of browse elements alongside the entities. Each child's name must be a
    // relation of the current entity, which gives the entity for the next level; a name that is no
    // relation gives null and fails. The function has a declared type because it calls itself.
    const std::function<void(const ToInstDa&, const ToEntityDa*)> expectFits = [&](auto& element, auto* entity) {
        // Ends this call alone, so the other branches of the tree are still checked.
        ASSERT_NE(entity, nullptr) << Exact(*element.template GetVal<String>(L"name"));
        for (const ToInstDa* child : element.PeekValues(L"browsechildren").template As<ToInstDa*>())
            expectFits(*child, entity->GetAttRef(*child->GetVal<String>(L"name")));
    };
    for (const ToInstDa* root : browse->GetEntityByName(L"browseroot")->ListInstances())
        expectFits(*root, m_cache->GetEntityByName(*root->GetVal<String>(L"name")));
}

} // namespace
