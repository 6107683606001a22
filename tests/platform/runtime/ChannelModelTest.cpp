/*
 * Drives the channel model of a runtime store through its COM-style interfaces, against stores
 * built from short texts. Most tests start from the fixture, which walks from the store's root to
 * a group and its channels and keeps the data cache beside them. A change made through the
 * interfaces can therefore be read back from the cache, and the other way round. Get, ItemOf and
 * ValueOf turn calls with an out-parameter into return values and throw on a failed HRESULT,
 * whereas expected refusals are compared by calling the member directly.
 */
#include "base/com/GlobalData.h"
#include "base/com/Variant.h"
#include "base/hv/orv/ErrorCode.h"
#include "main/Text.h"
#include "support/Stores.h"
#include "support/TestCache.h"

#include <runtime/Channels.h>
#include <runtime/TransportData.h>

using namespace hv::orv;
using namespace hv::orv::easyImpl;
using namespace hv::transportData;

namespace
{

// The tests depend on the order and the values here. Time has a start, an increment and a size
// instead of values, which makes it the implicit channel; force holds two doubles, the second
// without a value; Label holds one text. Only force and Label have a gain, 10 and 9, so a sort by
// gain also meets a channel without one.
constexpr wchar_t kBody[] = LR"(
    property root Run
    entity Run { name: string groups: ref[] (Group) inverse run }
    entity Group { name: string run: ref (Run) channels: ref[] (Channel) inverse group }
    entity Channel { id: int32 name: string gain: double group: ref (Group) }
    Run@1 { name = run groups = [@1, @2] }
    Group@1 { name = first channels = [@1, @2, @3] }
    Group@2 { name = second }
    Channel@1 { name = Time __start: double = 1 __increment: double = 0.5 __size: int32 = 4 }
    Channel@2 { name = force gain = 10 __values: double[] = [1.5, NoValue] }
    Channel@3 { name = Label gain = 9 __values: string[] = [a] }
)";

/// Calls a member whose last parameter receives an object.
template <class Result, class Object, class Interface>
ComPtr<Result> Get(const ComPtr<Object>& object, HRESULT (Interface::*member)(Result**) noexcept)
{
    // Interface is deduced apart from Object, because a pointer to an inherited member has the
    // type of the base that declares it. A member of a base interface can so be called on a
    // derived pointer.
    ComPtr<Result> result;
    ThrowIfFailed((object.get()->*member)(result.put()));
    return result;
}

// The key goes to Item unchanged, so it may be a position such as 0L or a name. Names are found
// without regard to case.
template <class Collection, class Key>
auto ItemOf(const ComPtr<Collection>& collection, const Key& key)
{
    ComPtr<typename Collection::ItemType> item;
    ThrowIfFailed(collection->Item(key, item.put()));
    return item;
}

// Joins the names with single blanks in iteration order, which lets one comparison check content
// and order together. The loop ends at the first Next that does not return S_OK, and an empty
// collection gives an empty text.
template <class Collection>
std::wstring Names(const ComPtr<Collection>& collection)
{
    std::wstring names;
    const auto iterator = Get(collection, &Collection::GetIterator);
    for (ComPtr<typename Collection::ItemType> item; iterator->Next(item.put()) == S_OK;)
    {
        String name;
        item->GetName(name);
        names.append(names.empty() ? L"" : L" ").append(name.view());
    }
    return names;
}

// Throws when the index is refused, so tests of bad indexes call GetValue themselves.
Variant ValueOf(const ComPtr<IChannelImpl>& channel, long index)
{
    Variant value;
    ThrowIfFailed(channel->GetValue(index, value.put()));
    return value;
}

// The size starts at -1 so that a call that writes nothing cannot pass for an empty channel.
long SizeOf(const ComPtr<IChannelImpl>& channel)
{
    long size = -1;
    channel->GetSize(&size);
    return size;
}

// The root is the first child of the store, seen through its simplified interface.
ComPtr<IRootImpl> RootOf(const ComPtr<IRuntimeStore>& store)
{
    return Query<IRootImpl>(ItemOf(Get(Query<ISimplifiedStoreImpl>(store), &ISimplifiedStoreImpl::GetChildren), 0L));
}

// The members are initialized in the order of their declaration, and each needs the one before it.
// The store itself is not kept: the elements have to hold on to whatever they use of it. FIRST
// finds the group named first.
class RuntimeChannels : public testing::Test
{
protected:
    ComPtr<ToStructureDa> m_cache = MakeCache(kBody);
    ComPtr<IChannelGroupCollectionImpl> m_groups = Get(RootOf(MakeStore(m_cache)), &IRootImpl::GetChannelGroups);
    ComPtr<IChannelGroupImpl> m_group = ItemOf(m_groups, L"FIRST");
    ComPtr<IChannelCollectionImpl> m_channels = Get(m_group, &IChannelGroupImpl::GetChannels);
};

TEST_F(RuntimeChannels, CanBeWalkedBothWaysFromAnyElement)
{
    EXPECT_EQ(Names(m_channels), L"Time force Label");
    const auto time = ItemOf(m_channels, 0L);
    // From here on the test holds nothing but the channel, so the path, the group and the root
    // must all be reachable from it alone.
    m_groups.reset();
    m_group.reset();
    m_channels.reset();
    m_cache.reset();

    // Both start with the opposite of what is expected, so a call that leaves its argument
    // untouched fails the test.
    long isImplicit = 0, isPlain = 1;
    time->IsKindOf(kImplicitChannelKind, &isImplicit);
    time->IsKindOf(kChannelKind, &isPlain);
    EXPECT_TRUE(isImplicit && !isPlain);
    EXPECT_TRUE(Query<IImplicitChannelImpl>(time) && Query<IORVElementImpl>(time) && !Query<IChannelImpl>(time));

    String path;
    time->GetPath(path);
    EXPECT_EQ(Exact(path), L"/run/first/Time");
    const auto root = Get(Get(time, &IChannelImpl::GetChannelGroup), &IChannelGroupImpl::GetRoot);
    EXPECT_EQ(Names(Get(root, &IRootImpl::GetChildren)), L"first second");
}

// Names stay unique within a group without regard to case. FORCE becomes FORCE_1 beside force, and
// Label renamed to time becomes time_2 beside Time, while force may become Force because it only
// meets itself. The order is then Time, Force, time_2, FORCE_1; swapping 0 and 3 moves Time to the
// end, and removing TIME takes exactly that one.
TEST_F(RuntimeChannels, AddingRenamingAndRemovingReachTheDataCache)
{
    ComPtr<IChannelImpl> added;
    EXPECT_EQ(m_channels->Add(L"bad", 99, added.put()), E_INVALIDARG);
    ASSERT_EQ(m_channels->Add(L"FORCE", eI32, added.put()), S_OK);
    EXPECT_EQ(ItemOf(m_channels, L"Label")->SetName(L"time"), S_OK);
    EXPECT_EQ(ItemOf(m_channels, L"force")->SetName(L"Force"), S_OK);
    EXPECT_EQ(m_channels->Swap(0, 3), S_OK);
    EXPECT_EQ(m_channels->Remove(L"TIME"), S_OK);
    EXPECT_EQ(Names(Get(m_group, &IChannelGroupImpl::GetChannels)), L"FORCE_1 Force time_2");
    EXPECT_EQ(NamesOf(InstanceOf(*m_cache, L"Group", 1).PeekValues(L"channels").As<ToInstDa*>()),
              L"FORCE_1 Force time_2");

    // Removing a group deletes its channels from the cache as well. The collection and the channel
    // that the test still holds stay callable: the first is empty, the second answers E_HANDLE.
    // One group is left, at position 0, so position 1 is refused.
    EXPECT_EQ(m_groups->Remove(0L), S_OK);
    EXPECT_EQ(m_cache->GetEntityByName(L"Channel")->CountInstances(), 0);
    EXPECT_EQ(Names(m_channels), L"");
    EXPECT_EQ(added->SetValue(0, Variant(1)), E_HANDLE);
    EXPECT_EQ(m_groups->Remove(1L), E_INVALIDARG);

    // The name is changed in the cache, past the interfaces, and the collection obtained earlier
    // shows it at once.
    ASSERT_EQ(InstanceOf(*m_cache, L"Group", 2).SetValues(L"name", String(L"changed outside")), DataCache::eOkDa);
    EXPECT_EQ(Names(m_groups), L"changed outside");
    m_groups->RemoveAll();
    EXPECT_EQ(Names(m_groups), L"");
    EXPECT_EQ(m_cache->GetEntityByName(L"Group")->CountInstances(), 0);
}

TEST_F(RuntimeChannels, PlainChannelsHoldValuesOfTheirType)
{
    const auto force = ItemOf(m_channels, L"force");
    EXPECT_EQ(ValueOf(force, 0).dblVal, 1.5);
    EXPECT_EQ(ValueOf(force, 1).vt, VT_NULL);
    // A text is not converted to a number, even if it reads as one, nor a number to a text.
    EXPECT_EQ(force->SetValue(0, Variant(L"1")), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(ItemOf(m_channels, L"Label")->SetValue(0, Variant(1)), DISP_E_TYPEMISMATCH);
    // The channel has two values, so index 2 would append and 3 would leave a gap. Reading is
    // stricter: index 2 can be written but not yet read.
    for (const long index : {-1, 3})
        EXPECT_EQ(force->SetValue(index, Variant(1)), E_INVALIDARG);
    EXPECT_EQ(force->GetValue(2, Variant().put()), E_INVALIDARG);

    // This append makes three values, so reserving 2 is refused. With 6 reserved, index 5 can be
    // written past the end; the size is then 6, and index 4 in the gap reads as VT_NULL.
    EXPECT_EQ(force->SetValue(2, Variant(7)), S_OK);
    EXPECT_EQ(force->SetReservedSize(2), E_INVALIDARG);
    EXPECT_EQ(force->SetReservedSize(6), S_OK);
    EXPECT_EQ(force->SetValue(5, Variant(8)), S_OK);
    EXPECT_EQ(SizeOf(force), 6);
    EXPECT_EQ(ValueOf(force, 2).dblVal, 7);
    EXPECT_EQ(ValueOf(force, 4).vt, VT_NULL);

    // Pairs each data type with the variant type its values are read as. A 64-bit integer comes
    // back as a double.
    const std::pair<DataType, VARTYPE> types[] = {{eByte, VT_UI1}, {eI16, VT_I2}, {eI32, VT_I4},    {eI64, VT_R8},
                                                  {eR32, VT_R4},   {eR64, VT_R8}, {eTime, VT_DATE}, {eString, VT_BSTR}};
    for (const auto& [type, variantType] : types)
    {
        ComPtr<IChannelImpl> channel;
        // All eight channels ask for the same name, and only the first keeps it unchanged.
        ASSERT_EQ(m_channels->Add(L"c", type, channel.put()), S_OK);
        // 200 fits an unsigned byte but not a signed one. It is converted to the channel's type
        // beforehand, so that what is read can be compared in type and value.
        Variant value(200);
        VariantChangeType(&value, &value, 0, variantType);
        EXPECT_EQ(channel->SetValue(0, value), S_OK) << type;
        Variant read = ValueOf(channel, 0);
        EXPECT_EQ(read.vt, variantType);
        EXPECT_EQ(VarCmp(&read, &value, LOCALE_USER_DEFAULT, 0), VARCMP_EQ) << type;
    }
    // The name c belongs to the byte channel, as eByte comes first in the table, and 256 is one
    // above what a byte holds. Reordering the table would change what this line tests.
    EXPECT_EQ(ItemOf(m_channels, L"c")->SetValue(0, Variant(256)), DISP_E_TYPEMISMATCH);
}

TEST_F(RuntimeChannels, ImplicitChannelsComputeTheirValues)
{
    ComPtr<IImplicitChannelImpl> ramp;
    EXPECT_EQ(m_channels->AddImplicitChannel(L"r", Variant(L"a"), Variant(1), eI32, 3, ramp.put()),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(m_channels->AddImplicitChannel(L"r", Variant(0), Variant(1), eString, 3, ramp.put()),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(m_channels->AddImplicitChannel(L"r", Variant(0), Variant(1), eI32, -1, ramp.put()), E_INVALIDARG);
    ASSERT_EQ(m_channels->AddImplicitChannel(L"r", Variant(0), Variant(1), eI32, 3, ramp.put()), S_OK);
    // A single r shows that the three refused calls above left no channel behind.
    EXPECT_EQ(Names(m_channels), L"Time force Label r");

    // Value i is start + i * increment, computed on reading: 10 + 4 * -2 = 2. It comes back as a
    // double although the channel was added as eI32.
    ramp->SetStartValue(Variant(10));
    EXPECT_EQ(ramp->SetIncrement(Variant(-2)), S_OK);
    EXPECT_EQ(ramp->SetSize(5), S_OK);
    EXPECT_EQ(ValueOf(ramp, 4).dblVal, 2);

    // A bad start value is reported by an exception, a bad increment by the returned HRESULT.
    // Callers have to be ready for both.
    EXPECT_THROW(ramp->SetStartValue(Variant(L"x")), com::cErrCode);
    EXPECT_EQ(ramp->SetIncrement(Variant(L"x")), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(ramp->SetSize(-3), E_INVALIDARG);
    EXPECT_EQ(SizeOf(ramp), 5);
}

TEST_F(RuntimeChannels, PropertiesAreTheInstancesAttributes)
{
    const auto force = ItemOf(m_channels, L"force");
    const auto properties = Get(force, &IChannelImpl::GetProperties);
    ComPtr<IPropertyImpl> note;
    ASSERT_EQ(properties->Add(L"note", Variant(L"checked"), note.put()), S_OK);
    // The list has the plain attributes of the instance and the added one. The reference group and
    // the attributes that begin with two underscores are left out.
    EXPECT_EQ(Names(properties), L"id name gain note");
    EXPECT_FALSE(note->IsDefault());
    // The property took the type text from its first value and keeps it.
    EXPECT_EQ(note->SetValue(Variant(1)), DISP_E_TYPEMISMATCH);

    ComPtr<IPropertyImpl> other;
    // Adding a name that exists, in whatever case, sets the existing attribute instead of making a
    // second one; the cache then has a gain of 3.
    EXPECT_EQ(properties->Add(L"GAIN", Variant(3), other.put()), S_OK);
    EXPECT_EQ(InstanceOf(*m_cache, L"Channel", 2).GetVal<double>(L"gain"), 3);
    EXPECT_EQ(properties->Add(L"empty", Variant(), other.put()), DISP_E_TYPEMISMATCH);
    // id and name are listed but cannot be written this way, and neither can the references and
    // the attributes of the channel's own data.
    for (const wchar_t* name : {L"id", L"name", L"group", L"__start"})
        EXPECT_EQ(properties->Add(name, Variant(1), other.put()), E_ACCESSDENIED) << name;

    EXPECT_EQ(properties->Remove(L"gain"), E_ACCESSDENIED);
    // Takes away only what was added to the instance, here note. Attributes declared by the entity
    // stay, and so do the channel's two values, which the list does not show.
    properties->RemoveAll();
    EXPECT_EQ(Names(properties), L"id name gain");
    EXPECT_EQ(SizeOf(force), 2);
}

// Read as signed numbers, max would be -1 and half the smallest value of all, so both would sort
// before seven. The group without a value comes first in ascending order and last in descending
// order.
TEST(RuntimeChannelSort, AUint64AboveTheSignedRangeSortsAfterTheSmallerValues)
{
    const ComPtr<IRuntimeStore> store = MakeStore(MakeCache(LR"(
        property root Run
        entity Run { name: string groups: ref[] (Group) inverse run }
        entity Group { name: string serial: uint64 run: ref (Run) }
        Run@1 { name = run groups = [@1, @2, @3, @4] }
        Group@1 { name = max serial = 18446744073709551615 }
        Group@2 { name = half serial = 9223372036854775808 }
        Group@3 { name = seven serial = 7 }
        Group@4 { name = none serial = NoValue })"));
    const auto groups = Get(RootOf(store), &IRootImpl::GetChildren);
    groups->SortByPath(L"serial", false);
    EXPECT_EQ(Names(groups), L"none seven half max");
    groups->SortByPath(L"serial", true);
    EXPECT_EQ(Names(groups), L"max half seven none");

    // What the elements give their scripts is in the same order.
    const std::pair<int, double> serials[] = {{1, 18446744073709551616.0}, {2, 9223372036854775808.0}, {3, 7.0}};
    // A double cannot hold 18446744073709551615 exactly, so the nearest one, 18446744073709551616,
    // is expected for the first group.
    for (const auto& [id, serial] : serials)
        EXPECT_EQ(Query<IValueAccess>(InstanceObject(store, L"Group", id)->FindAttribute(L"serial"))->GetDouble(0),
                  serial)
            << id;
}

/// At the square of this size the test would not end.
TEST_F(RuntimeChannels, ManyChannelsAreRemovedOneByOneInLinearTime)
{
    constexpr int kCount = 200'000;
    // The position of c0, behind Time, force and Label. Removing there each time is the costly
    // case, since all later channels move up.
    constexpr long kFirstAdded = 3;
    for (int index = 0; index < kCount; ++index)
    {
        ComPtr<IChannelImpl> added;
        ASSERT_EQ(m_channels->Add(FormatString(L"c%d", index), eI32, added.put()), S_OK);
    }
    // Counts from 1, so one removal fewer than additions, and the last channel added, c199999,
    // remains.
    for (int index = 1; index < kCount; ++index)
        ASSERT_EQ(m_channels->Remove(kFirstAdded), S_OK);

    EXPECT_EQ(NamesOf(InstanceOf(*m_cache, L"Group", 1).PeekValues(L"channels").As<ToInstDa*>()),
              L"Time force Label c199999");
}

TEST_F(RuntimeChannels, ChildrenCanBeSortedLimitedAndTransported)
{
    const auto children = Get(m_group, &IChannelGroupImpl::GetChildren);
    // Sorts by name without regard to case; otherwise Label and Time would precede force.
    children->Sort(false);
    EXPECT_EQ(Names(children), L"force Label Time");
    // Gains compare as numbers, 9 before 10, where texts would put 10 first. Time has no gain and
    // leads.
    children->SortByPath(L"gain", false);
    EXPECT_EQ(Names(children), L"Time Label force");
    // VARIANT_TRUE is -1, so the flag has to count as set for values other than 1 too.
    children->SortByPath(L"gain", VARIANT_TRUE);

    long incomplete = 0;
    // The limit applies to the sorted order: of force, Label, Time the first two remain, and the
    // collection reports that it is incomplete.
    children->SetMaxCount(2);
    children->IsIncomplete(&incomplete);
    EXPECT_TRUE(incomplete);
    EXPECT_EQ(Names(children), L"force Label");

    const auto dataObject =
        Get(Get(children, &IORVElementsImpl::GetTransportDataCollection), &ITransportDataCollImpl::DataObject);
    // The data object carries the addresses of the elements as text, from which the environment
    // builds a container again. Only the two elements within the limit are in it.
    std::vector<std::byte> key;
    ASSERT_EQ(GetGlobalData(*dataObject, RegisterClipboardFormatW(kAddressBeamStreamFormat), key), S_OK);
    const auto container = TestEnvironment()->CreateContainer(TextOfBytes(key));
    ASSERT_EQ(container->Count(), 2);
    // COM identifies an object by its IUnknown pointer, so both sides are compared as IUnknown.
    EXPECT_EQ(Query<IUnknown>(container->Item(1)), Get(ItemOf(children, 1L), &IORVElementImpl::GetInstance));
}

/// What a script is given: the text, or "Null".
std::wstring SeenByScript(const Variant& value)
{
    if (value.vt == VT_NULL)
        return L"Null";
    // An unexpected type gives a text that matches none of the expected ones, so the comparison
    // fails instead of reading the wrong member of the variant.
    return value.vt == VT_BSTR ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : L"another type";
}

// The quotes alone decide whether NoValue is a text or the absence of one. The difference must
// survive along three ways: properties, value access with its flags, and the values of a text
// channel.
TEST(RuntimeValues, AQuotedNoValueIsGivenOnAsATextAndABareOneAsNoValue)
{
    const auto store = MakeStore(MakeCache(LR"(
        property root Run
        entity Run { name: string  groups: ref[] (Group) inverse run }
        entity Group { name: string  s: string  run: ref (Run)  channels: ref[] (Channel) inverse group }
        entity Channel { name: string  group: ref (Group) }
        Run@1 { name = run  groups = [@1, @2, @3] }
        Group@1 { name = quoted  s = "NoValue"  channels = @1 }
        Group@2 { name = bare  s = NoValue }
        Group@3 { name = plain  s = abc }
        Channel@1 { name = texts  __values: string[] = ["NoValue", NoValue, abc] }
    )"));
    const auto groups = Get(RootOf(store), &IRootImpl::GetChannelGroups);

    // Each case has the group's name, its instance number, what a script sees and the flags of the
    // value.
    const std::tuple<const wchar_t*, int, const wchar_t*, unsigned> cases[] = {
        {L"quoted", 1, L"NoValue", kValuePresent}, {L"bare", 2, L"Null", 0}, {L"plain", 3, L"abc", kValuePresent}};
    for (const auto& [name, id, seen, flags] : cases)
    {
        Variant value;
        ASSERT_EQ(ItemOf(Get(ItemOf(groups, name), &IChannelGroupImpl::GetProperties), L"s")->GetValue(value.put()),
                  S_OK);
        EXPECT_EQ(SeenByScript(value), seen) << name;

        const auto attribute = InstanceObject(store, L"Group", id)->FindAttribute(L"s");
        // An attribute without a value still counts one; only the flags tell that it is absent.
        EXPECT_EQ(attribute->GetValueCount(), 1) << name;
        EXPECT_EQ(Query<IValueAccess>(attribute)->GetFlags(0), flags) << name;
    }

    const auto texts = ItemOf(Get(ItemOf(groups, L"quoted"), &IChannelGroupImpl::GetChannels), L"texts");
    EXPECT_EQ(SeenByScript(ValueOf(texts, 0)), L"NoValue");
    EXPECT_EQ(SeenByScript(ValueOf(texts, 1)), L"Null");
    EXPECT_EQ(SeenByScript(ValueOf(texts, 2)), L"abc");
}

TEST_F(RuntimeChannels, AStoreWithoutChannelDataHasAnEmptyRoot)
{
    // The root exists even though the store has no channel data. Its collections can be walked and
    // are empty, while adding a group or asking for the instance gives E_NOTIMPL.
    const auto root = RootOf(MakeStore(MakeCache(kArchiveBody)));
    const auto groups = Get(root, &IRootImpl::GetChannelGroups);
    EXPECT_EQ(Names(groups), L"");
    EXPECT_EQ(Names(Get(root, &IRootImpl::GetProperties)), L"");
    EXPECT_EQ(groups->Add(L"g", ComPtr<IChannelGroupImpl>().put()), E_NOTIMPL);
    EXPECT_EQ(root->GetInstance(ComPtr<IUnknown>().put()), E_NOTIMPL);

    // The counterpart: a store with channel data does list groups, so the empty results above are
    // not what every store gives.
    EXPECT_NE(Names(Get(RootOf(OpenSampleStore()), &IRootImpl::GetChannelGroups)), L"");
}

} // namespace
