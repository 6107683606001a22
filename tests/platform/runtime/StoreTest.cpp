/*
 * Exercises stores, instances and containers through their interfaces, on the sample store, on
 * temporary files and on caches built in memory from schema text. A test usually makes a store,
 * fetches an instance by entity and number, and queries it for the interface that reads its
 * values. The key tests turn instances into persistent keys and let a container resolve those keys
 * to instances again.
 */
#include "main/Paths.h"
#include "main/Text.h"
#include "support/Status.h"
#include "support/Stores.h"
#include "support/TemporaryFile.h"
#include "support/TestCache.h"

#include <runtime/Configuration.h>
#include <runtime/Container.h>

using namespace hv::orv;

namespace
{

// The entity's name contains |, % and ;, which the tests below also use to spoil keys, so a key
// has to carry such a name without mistaking its characters for its own syntax.
std::string Runs(const std::string& instances)
{
    return "schema S entity \"Run|%;\" { name: string } " + instances + " end";
}

constexpr wchar_t kRun[] = L"Run|%;";

// The attribute may also be a path through references, such as measurement.test.name.
String TextOf(const ComPtr<IDataCacheInstance>& instance, const String& attribute = L"name")
{
    return Query<IConfigurationNode>(instance)->GetText(attribute);
}

template <class T>
String KeyOf(const ComPtr<T>& object)
{
    return Query<IConfigurationNode>(object)->GetPersistentKey();
}

TEST(RuntimeStore, DescribesItself)
{
    const auto first = OpenSampleStore();
    const auto second = OpenSampleStore();
    EXPECT_EQ(first->GetType(), L"ATF");
    EXPECT_EQ(first->GetIdentity()->GetFileName(), L"sample.store");
    // The identity is one object per opened store: the same on every call, but different for a
    // second opening of the same file.
    EXPECT_EQ(first->GetIdentity(), first->GetIdentity());
    EXPECT_NE(first->GetIdentity(), second->GetIdentity());
    EXPECT_EQ(second->GetOpeningNumber(), 2);
    EXPECT_EQ(TestEnvironment()->FindStore(second->GetDataSource()), second);

    // The store is a temporary that ends with this statement, so its number must no longer find
    // anything.
    const long closed = OpenSampleStore()->GetDataSource();
    EXPECT_FALSE(TestEnvironment()->FindStore(closed));
    for (const wchar_t* path : {L"", L"C:\\none.store"})
        EXPECT_EQ(StatusOf([&] { OpenStoreFile(path); }), eStatusInvalidStore);
}

TEST(RuntimeStore, ProvidesConfigurationsAndInstanceTexts)
{
    const auto store = MakeStore(MakeCache(L"entity Run { name: string } Run@1 { name = a } Run@2 {}"));
    IStoreCacheProvider& provider = *Query<IRuntimeStoreSource>(store)->GetCacheProvider();

    ToStructureDa* configuration = provider.LoadConfiguration(SourcePath(L"examples\\data\\sample.browse"));
    ASSERT_TRUE(configuration);
    EXPECT_GT(configuration->GetEntityByName(L"browseroot")->CountInstances(), 0);
    // A configuration that was loaded is handed back to the provider. A file of another kind gives
    // null, which leaves nothing to release.
    provider.ReleaseConfiguration(configuration);
    EXPECT_FALSE(provider.LoadConfiguration(SourcePath(L"examples\\data\\sample.store")));

    EXPECT_EQ(provider.GetInstanceText(&InstanceOf(DataCacheOf(store), L"Run", 1), true), L"a");
    // Instance 2 has no name, so its text is made of the entity's name and the instance number.
    EXPECT_EQ(provider.GetInstanceText(&InstanceOf(DataCacheOf(store), L"Run", 2), true), L"Run 2");
}

TEST(RuntimeStore, AttributesGiveTypesAndValues)
{
    // The values show a wrong width or sign: 200 does not fit a signed byte, 60000 a signed 16-bit
    // number, nor 4000000000 a signed 32-bit one. The attribute extra is declared on the instance,
    // not on the entity.
    const auto store = MakeStore(MakeCache(LR"(
        entity E { a: byte b: int8 c: uint16 d: uint32 e: int64 f: uint64 g: float h: time i: string j: int32
                   list: int32[] secret: string hidden data: blob next: ref (E) }
        E@1 { a = 200 b = -5 c = 60000 d = 4000000000 e = 7 f = 8 g = 1.5 h = 2024-03-04 i = text j = NoValue
              list = [1, 2] data = 0a0b extra: double = 2.5 })"));
    const auto instance = InstanceObject(store, L"E", 1);
    const auto values = [&](const wchar_t* name) { return Query<IValueAccess>(instance->FindAttribute(name)); };

    const auto entity = store->GetModel()->GetEntity(instance.get());
    std::vector<DataType> listed;
    for (const String& name : entity->GetAttributeNames())
        if (const auto attribute = entity->FindAttribute(name); attribute->IsListed())
            listed.push_back(attribute->GetDataType());
    // Fourteen attributes are declared but twelve types are listed: the hidden one is missing, and
    // j and list yield a single eI32 between them. The int8 is reported as eI16 and the uint64 as
    // eI64.
    EXPECT_EQ(listed,
              (std::vector{eByte, eI16, eU16, eU32, eI64, eI64, eR32, eTime, eString, eI32, eBlob, eReference}));

    EXPECT_EQ(values(L"a")->GetUInt8(0), 200);
    EXPECT_EQ(values(L"b")->GetInt16(0), -5);
    EXPECT_EQ(values(L"c")->GetUInt16(0), 60000);
    EXPECT_EQ(values(L"d")->GetUInt32(0), 4000000000u);
    EXPECT_EQ(values(L"e")->GetDouble(0), 7);
    EXPECT_EQ(values(L"f")->GetDouble(0), 8);
    EXPECT_EQ(values(L"g")->GetFloat(0), 1.5f);
    EXPECT_EQ(values(L"h")->GetTime(0).GetComponents().year, 2024);
    EXPECT_EQ(values(L"i")->GetString(0), L"text");
    EXPECT_EQ(values(L"list")->GetInt32(1), 2);
    EXPECT_EQ(Query<IConfigurationNode>(instance)->GetBytes(L"data")->GetData()[1], 0x0b);

    EXPECT_EQ(values(L"list")->GetFlags(1), kValuePresent);
    // The list holds two elements, so index 2 lies past its end and gives no flags rather than an
    // error. An explicit NoValue, as in j, gives none either.
    EXPECT_EQ(values(L"list")->GetFlags(2), 0u);
    EXPECT_EQ(values(L"j")->GetFlags(0), 0u);
    // The hidden attribute can be found by name, but reading its value is refused.
    EXPECT_EQ(StatusOf([&] { values(L"secret")->GetString(0); }), eStatusInvalidArgument);
    EXPECT_EQ(instance->GetOwnAttributeNames(), std::vector<String>{L"extra"});
    EXPECT_FALSE(instance->FindAttribute(L"none"));
}

TEST(RuntimeStore, InstancesFollowReferencesAndKeepTheirStore)
{
    // Nothing but the instance holds on to the store here, so the instance has to keep it alive
    // for everything that follows.
    const auto torque = InstanceObject(MakeStore(MakeCache(kArchiveBody)), L"Channel", 3);
    const auto node = Query<IConfigurationNode>(torque);
    EXPECT_EQ(TextOf(torque, L"measurement.test.name"), L"Brake");
    EXPECT_EQ(node->GetList(L"measurement.test.children")->Count(), 2);
    // An attribute that holds plain text leads to no node.
    EXPECT_FALSE(node->FindNode(L"name"));

    const auto store = torque->GetStore();
    // Following a reference and asking the store must give the very same object, not two objects
    // for one instance.
    EXPECT_EQ(Query<IDataCacheInstance>(node->FindNode(L"measurement")), InstanceObject(store, L"Measurement", 2));
    EXPECT_EQ(store->FindInstance(torque->GetId()), torque);
    EXPECT_FALSE(store->FindInstance(torque->GetId() + 1));
}

TEST(RuntimeStore, TranslatesNames)
{
    // For eng the map gives Run the alias Trial, and through attribute_map@1 it gives n the alias
    // Title.
    const auto model = MakeStore(MakeCache(LR"(
        entity Run { n: string }
        entity name_map { entity_name: string alias_names: string[] language: string attribute_mapping: ref[] (attribute_map) }
        entity attribute_map { attribute_name: string alias_names: string[] }
        name_map@1 { entity_name = Run alias_names = Trial language = eng attribute_mapping = @1 }
        attribute_map@1 { attribute_name = n alias_names = Title })"))
                           ->GetModel();
    const auto entity = model->FindEntity(L"Trial");
    ASSERT_TRUE(entity);
    // The alias finds the entity, but the entity still reports its own name.
    EXPECT_EQ(entity->GetName(), L"Run");
    EXPECT_EQ(model->GetTranslator(L"eng")->GetEntityName(entity.get()), L"Trial");
    EXPECT_EQ(model->GetTranslator(L"eng")->GetAttributeName(entity.get(), L"n"), L"Title");
    // No map exists for deu, so the translator falls back on the entity's own name.
    EXPECT_EQ(model->GetTranslator(L"deu")->GetEntityName(entity.get()), L"Run");
    EXPECT_FALSE(model->FindEntity(L"none"));
}

TEST(RuntimeStore, ARefreshKeepsInstancesAndTellsThoseThatAreGone)
{
    const TemporaryFile file(Runs(R"("Run|%;"@1 { name = a } "Run|%;"@2 { name = b })"));
    const auto store = OpenStoreFile(file.Path());
    const auto kept = InstanceObject(store, kRun, 1);
    const auto gone = InstanceObject(store, kRun, 2);
    // Held across the refresh, to see what becomes of a value whose instance disappears.
    const auto goneName = Query<IValueAccess>(gone->FindAttribute(L"name"));
    const long goneId = gone->GetId();

    // The schema breaks off, so the refresh fails, and a failed refresh must leave the loaded
    // instances readable.
    file.Write("schema S entity");
    EXPECT_EQ(StatusOf([&] { store->Refresh(); }), eStatusInvalidStore);
    EXPECT_EQ(TextOf(gone), L"b");

    file.Write(Runs(R"("Run|%;"@1 { name = changed })"));
    // Refreshing one instance reads the whole file again: instance 1 shows its new name and
    // instance 2, no longer in the file, is gone. Access held to the latter fails from then on,
    // and its number finds nothing.
    kept->Refresh();
    EXPECT_EQ(TextOf(kept), L"changed");
    EXPECT_EQ(StatusOf([&] { goneName->GetString(0); }), eStatusFailed);
    EXPECT_FALSE(store->FindInstance(goneId));
}

TEST(RuntimeKeys, ResolveToTheSameInstancesInOrder)
{
    const TemporaryFile file(Runs(R"("Run|%;"@1 { name = a } "Run|%;"@-2 { name = b })"));
    // A second store on the same file, opened first, so a key has to lead back to the right one of
    // the two.
    const auto otherOnTheFile = OpenStoreFile(file.Path());
    const auto onFile = OpenStoreFile(file.Path());
    const auto inMemory = MakeStore(MakeCache(kArchiveBody));
    // Out of numerical order, from two stores and with one instance twice: the key must keep the
    // order and the repetition.
    const std::vector instances{InstanceObject(onFile, kRun, -2), InstanceObject(onFile, kRun, 1),
                                InstanceObject(inMemory, L"Test", 1), InstanceObject(inMemory, L"Channel", 1),
                                InstanceObject(onFile, kRun, 1)};

    const auto list = Query<IInstanceList>(TestEnvironment()->CreateContainer(L""));
    for (const auto& instance : instances)
        list->Add(instance.get());
    // A store is no instance. The count below also shows that the refused object was not added.
    EXPECT_EQ(StatusOf([&] { list->Add(onFile.get()); }), eStatusInvalidArgument);

    const auto resolved = TestEnvironment()->CreateContainer(KeyOf(list));
    ASSERT_EQ(resolved->Count(), std::ssize(instances));
    for (long index = 0; index < resolved->Count(); ++index)
        EXPECT_EQ(resolved->Item(index), instances[index]) << index;
}

TEST(RuntimeKeys, OpenTheFileAgainAndRefuseWhatTheyCannotFind)
{
    const TemporaryFile file(Runs(R"("Run|%;"@1 { name = a })"));
    // The store closes at the end of this statement, so resolving the key means opening the file
    // again.
    const String key = KeyOf(InstanceObject(OpenStoreFile(file.Path()), kRun, 1));
    // This store lived in memory only, so once it is closed there is no file to find it by.
    const String closedKey = KeyOf(InstanceObject(MakeStore(MakeCache(kArchiveBody)), L"Test", 1));

    const auto container = TestEnvironment()->CreateContainer(key);
    EXPECT_EQ(TextOf(container->Item(0)), L"a");

    for (const String& bad : {key + L"9", key + L",", key + L"x", key + L";", L"%" + key, String(L"a|b"), closedKey})
    {
        // The good key comes first, yet the count must stay at 1: one bad key makes the whole call
        // add nothing.
        const String keys[] = {key, bad};
        EXPECT_NE(StatusOf([&] { container->AddKeys(keys); }), 0) << testing::PrintToString(bad);
    }
    EXPECT_EQ(container->Count(), 1);
}

} // namespace
