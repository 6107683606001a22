/*
 * Walks the automation data model from a store through its root and groups to channels and
 * properties, changing it on the way. The DataModelWalk tests mostly call late bound and turn to
 * the dual interfaces where the two differ: late binding counts values from one and raises
 * numbered errors with a text, while the dual interface counts from zero and answers with an
 * HRESULT. The DataModelScript tests drive the same objects from scripts and check the lines that
 * these print.
 */
#include "automation/OrvTimeInt.h"
#include "automation/model/DataModelInt.h"
#include "main/Paths.h"
#include "main/Text.h"
#include "support/AtlHost.h"
#include "support/LateBound.h"
#include "support/Screen.h"
#include "support/Script.h"
#include "support/Stores.h"

#include <runtime/DataType.h>
#include <runtime/Elements.h>

#include <algorithm>

using namespace hv::orv;

namespace
{

/// The first group of the sample store, and the way to it. Its channels are "Time" (implicit), "Speed" and
/// "Line pressure".
class DataModelWalk : public testing::Test
{
protected:
    // Unwraps a result that has to be an object. EXPECT rather than ASSERT, because ASSERT needs a
    // function that returns nothing; after a failure the test therefore goes on with whatever
    // ToObject makes of the result.
    static DispatchDriver Object(const DispatchResult& result)
    {
        EXPECT_TRUE(Succeeded(result));
        return DispatchDriver(result.ToObject());
    }

    // Joins the names in the order of enumeration, each with a semicolon after it, so that one
    // comparison covers content, order and number. The enumerator is fetched by DISPID_NEWENUM, as
    // For Each does it.
    static std::wstring Names(const DispatchDriver& collection)
    {
        std::wstring names;
        const auto items = Query<IEnumVARIANT>(collection.Get(DISPID_NEWENUM).value.punkVal);
        for (Variant item; items->Next(1, item.put(), nullptr) == S_OK;)
            names += Exact(DispatchDriver(item.pdispVal).Get(L"Name").ToText()) + L";";
        return names;
    }

    // These members are initialized in the order of their declaration, each from one above it, so
    // they must not be reordered.
    DispatchDriver model{MakeObject<CDataModelInt>()};
    DispatchDriver store = Object(model.Call(L"OpenSimplifiedStore", OpenSampleStore()));
    DispatchDriver root = Object(Object(store.Get(L"Children")).Call(L"Item", 1));
    DispatchDriver groups = Object(root.Get(L"ChannelGroups"));
    // The group is called "Vehicle": names are looked up without regard to case.
    DispatchDriver group = Object(groups.Call(L"Item", L"vehicle"));
    DispatchDriver channels = Object(group.Get(L"Channels"));
};

TEST_F(DataModelWalk, OnlyAStoreCanBeOpened)
{
    EXPECT_TRUE(Raised(model.Call(L"OpenSimplifiedStore", root.get()), 222,
                       L"The argument Store of the method OpenSimplifiedStore must be a store."));
    // A null store has a code of its own, apart from that for an object of the wrong kind.
    EXPECT_EQ(model.Call(L"OpenSimplifiedStore", nullptr).code, 213);
}

TEST_F(DataModelWalk, AChannelLeadsBackUpAfterEverythingElseIsGone)
{
    // DISPID_VALUE calls the default member, as `channels(2)` does in a script. Position 2 is
    // "Speed", after the implicit "Time".
    const DispatchDriver speed = Object(channels.Call(DISPID_VALUE, 2));
    // Releases the fixture's other objects, so the channel alone has to keep its group, the root
    // and the data behind them alive.
    model = store = root = groups = group = channels = {};

    const DispatchDriver foundRoot = Object(Object(speed.Get(L"ChannelGroup")).Get(L"Root"));
    EXPECT_EQ(Exact(foundRoot.Get(L"Name").ToText()), L"Cold stop");
    // Going down again from the root that was found gives both groups, not just the one the
    // channel came from.
    EXPECT_EQ(Names(Object(foundRoot.Get(L"ChannelGroups"))), L"Vehicle;Temperatures;");
    EXPECT_TRUE(Query<IDataCacheInstance>(speed.Get(L"Instance").value.punkVal));
    EXPECT_GT(Object(speed.Get(L"TransportDataCollection")).Get(L"Count").ToLong(), 0);
    EXPECT_EQ(Object(Object(speed.Get(L"Properties")).Call(L"Item", L"maximum")).Get(L"Value").ToLong(), 100);
}

TEST_F(DataModelWalk, EachWrapperAnswersItsLineOfInterfaces)
{
    const DispatchDriver children = Object(group.Get(L"Children"));
    const ComPtr<IDispatch> time = children.Call(L"Item", 1).ToObject();
    const ComPtr<IDispatch> speed = children.Call(L"Item", 2).ToObject();

    // The two kinds of channel share their abstract interfaces, but each refuses the specific
    // interface of the other, so a client can tell them apart by QueryInterface.
    EXPECT_TRUE(Query<IImplicitChannel>(time) && !Query<IChannel>(time));
    EXPECT_TRUE(Query<IChannel>(speed) && !Query<IImplicitChannel>(speed) && !Query<IRoot>(speed));
    EXPECT_TRUE(Query<IAbstractChannelGroup>(group.get()) && !Query<IAbstractChannel>(group.get()));
    // The wrapper of the store does not hand out the implementation interface, although the
    // channels below do answer for theirs.
    EXPECT_FALSE(Query<ISimplifiedStoreImpl>(store.get()));

    for (const ComPtr<IDispatch>& channel : {time, speed})
    {
        long size = 0;
        EXPECT_EQ(Query<IAbstractEasyChannel>(channel)->get_Size(&size), S_OK);
        EXPECT_EQ(size, 8);
        // COM identity: whichever interface of an object one starts from, asking for IUnknown has
        // to give the same pointer.
        EXPECT_EQ(Query<IUnknown>(Query<IAbstractChannel>(channel)), Query<IUnknown>(Query<IORVElement>(channel)));
        // Asking a channel for IORVElementImpl leaves the wrapper, and there is no way back from
        // there.
        EXPECT_FALSE(Query<IORVElement>(Query<IORVElementImpl>(channel))) << "that is the runtime's own object";
        EXPECT_TRUE(Query<IORVElementImpl>(channel));
    }
}

// For each object, every member that the type library describes must be found by name under the
// same id. Otherwise early-bound and late-bound callers would reach different members.
TEST_F(DataModelWalk, TheTypeLibraryAgreesWithLateBinding)
{
    // Higher ids are not looked at, so a member beyond this one needs a larger limit.
    constexpr DISPID kLastId = 107;
    const DispatchDriver time = Object(channels.Call(L"Item", 1));
    const DispatchDriver speed = Object(channels.Call(L"Item", 2));
    const DispatchDriver children = Object(root.Get(L"Children"));
    int members = 0;
    for (const DispatchDriver& object : {model, store, root, groups, group, channels, time, speed, children})
    {
        ComPtr<ITypeInfo> type;
        ASSERT_EQ(object.get()->GetTypeInfo(0, 0, type.put()), S_OK);
        for (DISPID id = 1; id <= kLastId; ++id)
        {
            Bstr name;
            // The ids have gaps, and an interface has few of them; an id without a member is
            // simply passed over.
            if (FAILED(type->GetDocumentation(id, name.put(), nullptr, nullptr, nullptr)))
                continue;
            BSTR text = name.get();
            // Preset so that a name which is not found shows up as a wrong id.
            DISPID found = DISPID_UNKNOWN;
            object.get()->GetIDsOfNames(IID_NULL, &text, 1, 0, &found);
            EXPECT_EQ(found, id) << text;
            ++members;
        }
    }
    // Keeps the loop from passing because it found nothing. The terms follow the order of the list
    // above, from the model with 1 member to the children with 9, and make 71. A property that can
    // be read and written has one id and counts once, so a new member changes the term of each
    // object that has it.
    EXPECT_EQ(members, 1 + 2 + 9 + 6 + 10 + 8 + 13 + 13 + 9) << "the members of each object in turn";
}

TEST_F(DataModelWalk, ValuesCountFromOneLateBoundAndFromZeroOtherwise)
{
    const DispatchDriver added = Object(channels.Call(L"Add", L"Count", eI32));
    const auto dual = Query<IChannel>(added.get());
    // Late-bound index 1 is dual index 0, and dual index 1 is late-bound index 2. Each value is
    // written through one interface and read through the other, so a shift missing on either side
    // would show.
    EXPECT_TRUE(Succeeded(added.Put(L"Values", 1, 10)));
    EXPECT_EQ(dual->put_Values(1, Variant(20)), S_OK);

    Variant first;
    EXPECT_EQ(dual->get_Values(0, first.put()), S_OK);
    EXPECT_EQ(first.lVal, 10);
    EXPECT_EQ(added.Get(L"Values", 2).ToLong(), 20);
    EXPECT_TRUE(Raised(added.Get(L"Values", 0), 211, L"The index 0 is outside the range for the property Values."));
    // Taking one from LONG_MIN would overflow, so the smallest index needs the same refusal as 0.
    EXPECT_EQ(added.Get(L"Values", LONG_MIN).code, 211);
    EXPECT_TRUE(Raised(added.Put(L"Values", 1, L"many"), 221,
                       L"This channel was created with the type eI32. Do not type VT_BSTR values to fill it."));
}

TEST_F(DataModelWalk, AReservationThatCannotBeHonouredIsRefusedWhenItIsSet)
{
    const DispatchDriver force = Object(channels.Call(L"Add", L"Force", eR64));
    EXPECT_TRUE(Succeeded(force.Put(L"Values", 1, 1.5)));

    // Sixteen gigabytes of numbers: more than either target lets one channel have.
    ASSERT_TRUE(Raised(force.Put(L"ReservedSize", LONG_MAX), 207,
                       L"Es ist nicht genug Speicherbereich für die Anwendung vorhanden."));
    // The refused reservation leaves the former one in place, which is 1 after the single value
    // written.
    EXPECT_EQ(force.Get(L"ReservedSize").ToLong(), 1);
    EXPECT_TRUE(Raised(force.Put(L"Values", 300'000'000, 1), 211,
                       L"The index 300000000 is outside the range for the property Values."));
    // The refused index has not made the channel longer either.
    EXPECT_EQ(force.Get(L"Size").ToLong(), 1);

    // Within a reservation, a value may be written far beyond the end. Size goes from 1 to 100000,
    // the positions between read as Null, and the first value is kept.
    EXPECT_TRUE(Succeeded(force.Put(L"ReservedSize", 100'000)));
    EXPECT_TRUE(Succeeded(force.Put(L"Values", 100'000, 2.5)));
    EXPECT_EQ(force.Get(L"Size").ToLong(), 100'000);
    EXPECT_EQ(force.Get(L"Values", 50'000).value.vt, VT_NULL);
    EXPECT_EQ(force.Get(L"Values", 1).value.dblVal, 1.5);
    EXPECT_EQ(force.Get(L"Values", 100'000).value.dblVal, 2.5);
}

TEST_F(DataModelWalk, ATimeChannelTakesATimeObjectButNoOther)
{
    // Fields that are not named here are zero, so this is exactly 12:00:00.
    const TimeStamp noon(SYSTEMTIME{.wYear = 2024, .wMonth = 3, .wDay = 4, .wHour = 12});
    ComPtr<IDispatch> time;
    ASSERT_EQ(CreateTimeObject(noon, time.put()), S_OK);

    const DispatchDriver added = Object(channels.Call(L"Add", L"When", eTime));
    EXPECT_TRUE(Succeeded(added.Put(L"Values", 1, time)));
    // A group is an automation object too, but not a time, and is refused with the same code as a
    // value of the wrong type.
    EXPECT_EQ(added.Put(L"Values", 1, group.get()).code, 221);
    // The channel gives back an automation date and not the object that was put in.
    EXPECT_EQ(added.Get(L"Values", 1).value.date, noon.ToDate());
}

TEST_F(DataModelWalk, NullArgumentsAreRefusedOrReadAsEmpty)
{
    const auto channel = Query<IChannel>(channels.Call(L"Item", 2).ToObject());
    const auto time = Query<IImplicitChannel>(channels.Call(L"Item", 1).ToObject());
    const auto children = Query<IORVElements>(root.Get(L"Children").ToObject());
    const auto dualChannels = Query<IChannels>(channels.get());
    ComPtr<IAbstractChannel> addedChannel;
    ComPtr<IAbstractChannelGroup> addedGroup;
    // The whole list is evaluated before the loop begins, so every call is made whatever the
    // others answer. Most lack the place for the result; put_Name and the two Add calls lack the
    // name instead.
    for (const HRESULT result :
         {channel->get_Instance(nullptr), channel->get_Path(nullptr), channel->IsKindOf(nullptr, nullptr),
          channel->put_Name(nullptr), channel->get_Children(nullptr), channel->get_Size(nullptr),
          channel->get_DataType(nullptr), channel->get_Values(0, nullptr), channel->get_ReservedSize(nullptr),
          time->get_Size(nullptr), time->get_StartValue(nullptr), time->get_Increment(nullptr),
          children->get_MaxCount(nullptr), children->get_IsIncomplete(nullptr),
          dualChannels->Add(nullptr, eI32, addedChannel.put()),
          Query<IChannelGroups>(groups.get())->Add(nullptr, addedGroup.put())})
        EXPECT_EQ(result, E_POINTER);

    // Starts as TRUE, so the FALSE checked below must have been written by the call. A null kind
    // is accepted when there is a place for the answer, and matches nothing.
    long answer = TRUE;
    EXPECT_EQ(channel->IsKindOf(nullptr, &answer), S_OK);
    EXPECT_FALSE(answer);
    // Here a null name is accepted, unlike in the Add of the same collection above.
    EXPECT_EQ(dualChannels->AddImplicitChannel(nullptr, Variant(0), Variant(1), 2, eI32, addedChannel.put()), S_OK);
}

// Removing a group also cuts off the channels in it. Objects still held stay valid as COM objects,
// but their members fail: with E_HANDLE on the dual interface, and late bound with error 292 and a
// text that names the member.
TEST_F(DataModelWalk, ARemovedGroupAndItsChannelsRaiseWhatTheDualInterfaceAnswers)
{
    const DispatchDriver added = Object(groups.Call(L"Add", L"Passing"));
    const DispatchDriver force = Object(Object(added.Get(L"Channels")).Call(L"Add", L"Force", 10));
    // Done while the group is still listed, so the error concerns the empty name and not a
    // removal.
    EXPECT_TRUE(Raised(Object(added.Get(L"Properties")).Call(L"Add", L"", 1), 291,
                       L"The name \"\" is not a valid name for a property: Add cannot make it."));
    EXPECT_TRUE(Succeeded(groups.Call(L"Remove", L"Passing")));

    BSTR name = nullptr;
    EXPECT_EQ(Query<IChannel>(force.get())->get_Name(&name), E_HANDLE);
    const auto removed = [](const wchar_t* member) {
        return L"This object has been removed from its collection: " + std::wstring(member) +
               L" cannot be used any more.";
    };
    // The calls are made while the array is built, after the removal. They cover reading and
    // writing, on the channel as well as on the group itself.
    const std::pair<DispatchResult, const wchar_t*> calls[] = {
        {force.Get(L"Name"), L"Name"},           {force.Get(L"Size"), L"Size"},
        {force.Get(L"DataType"), L"DataType"},   {force.Get(L"Values", 1), L"Values"},
        {force.Put(L"Values", 1, 2), L"Values"}, {force.Get(L"ChannelGroup"), L"ChannelGroup"},
        {added.Get(L"Name"), L"Name"},           {added.Get(L"Channels"), L"Channels"},
        {added.Put(L"Name", L"Back"), L"Name"},
    };
    for (const auto& [result, member] : calls)
        EXPECT_TRUE(Raised(result, 292, removed(member))) << testing::PrintToString(std::wstring(member));
}

TEST_F(DataModelWalk, ThePropertiesOfARemovedChannelSayWhatBecameOfIt)
{
    // The properties and one single property are fetched before the removal, since the removed
    // channel would no longer hand them out.
    const DispatchDriver force = Object(channels.Call(L"Add", L"Force", 10));
    const DispatchDriver properties = Object(force.Get(L"Properties"));
    const DispatchDriver sensor = Object(properties.Call(L"Add", L"sensor", L"left"));
    EXPECT_TRUE(Succeeded(channels.Call(L"Remove", L"Force")));

    const auto removed = [](const wchar_t* member) {
        return L"The element that this belongs to has been removed: " + std::wstring(member) +
               L" cannot be used any more.";
    };
    // These objects are not removed elements themselves, but belong to one. They therefore raise
    // another code and another text than the channel does.
    const std::pair<DispatchResult, const wchar_t*> calls[] = {
        {properties.Call(L"Add", L"unit", L"N"), L"Add"},
        {sensor.Get(L"Value"), L"Value"},
        {sensor.Put(L"Value", L"right"), L"Value"},
    };
    for (const auto& [result, member] : calls)
        EXPECT_TRUE(Raised(result, 33090, removed(member))) << testing::PrintToString(std::wstring(member));
    // Count raises no error but answers 0, so a loop over the properties of a removed channel has
    // nothing to do.
    EXPECT_EQ(properties.Get(L"Count").ToLong(), 0);
}

TEST_F(DataModelWalk, ChildrenAreSortedAndLimitedButNotChanged)
{
    const DispatchDriver children = Object(group.Get(L"Children"));
    // Sorts by the value of a property, ascending. "Speed", whose maximum is 100, moves behind
    // "Line pressure".
    EXPECT_TRUE(Succeeded(children.Call(L"Sort", L"maximum", false)));
    EXPECT_EQ(Names(children), L"Time;Line pressure;Speed;");
    // Without arguments the original order returns. It is not the order of the names, which would
    // put "Line pressure" first.
    EXPECT_TRUE(Succeeded(children.Call(L"Sort")));
    EXPECT_EQ(Names(children), L"Time;Speed;Line pressure;");

    constexpr wchar_t kBadPath[] = L"The argument Path of the method Sort must be a String.";
    // An empty path is not the same as none: leaving it out restores the order, while passing an
    // empty one is an error.
    EXPECT_TRUE(Raised(children.Call(L"Sort", L"", false), 222, kBadPath));
    EXPECT_TRUE(Raised(children.Call(L"Sort", 5), 222, kBadPath));
    EXPECT_TRUE(Raised(children.Call(L"Sort", L"name", L"maybe"), 222,
                       L"The argument Descending of the method Sort must be a Bool."));

    // Children can be arranged but not edited; groups and channels are added and removed through
    // ChannelGroups and Channels.
    EXPECT_EQ(children.Call(L"Add", root.get()).code, 254);
    EXPECT_EQ(children.Call(L"Remove", 1).code, 254);
    EXPECT_EQ(children.Call(L"RemoveAll").code, 254);

    // The limit cuts the list in its current order: of three children the first two remain, and
    // IsIncomplete tells that something was left out.
    EXPECT_TRUE(Succeeded(children.Put(L"MaxCount", 2)));
    EXPECT_EQ(Names(children), L"Time;Speed;");
    EXPECT_EQ(children.Get(L"IsIncomplete").value.boolVal, VARIANT_TRUE);
}

TEST_F(DataModelWalk, ThePropertyListShowsAnElement)
{
    AtlHost host(L"PORV.PropertyListCtrl.1");
    // Each element differs from the one shown before it, so the picture has to change in every
    // round. The first is a new channel, shown in a control that has no element yet.
    for (const DispatchDriver& element : {Object(channels.Call(L"Add", L"New", eR64)), group, root})
    {
        // Must be taken before the element is set, or there would be nothing to compare with.
        const Picture before(host.ControlWindow());
        EXPECT_TRUE(Succeeded(host.Dispatch().Put(L"Element", element.get())));
        // The control gives back the very object it was given, not a new wrapper for the same
        // element.
        EXPECT_EQ(host.Dispatch().Get(L"Element").ToObject(), element.get());
        EXPECT_FALSE(Picture(host.ControlWindow()) == before);
    }
    Photograph(L"element-properties");
}

TEST(DataModelScript, BuildsAndRemovesGroupsAndChannels)
{
    // The std::string copies the characters before the temporary string ends with this statement;
    // keeping the bare pointer would leave it dangling.
    const std::string path = hv::qar::NarrowString(SourcePath(L"examples\\data\\sample.store")).c_str();
    // The raw text begins with the quote that closes the path. The script lets go of the store
    // early, so its groups must work without it. Three values 10, 20 and 30 give "3 30", and
    // Exists("load") finds the channel under its new name in another case. The implicit channel is
    // made with start 5, step 2, size 100 and type 3; size and start are then changed, hence "50 3
    // 7 2". After "Load" is removed, "Steps" moves up to position 1. Removing the first of three
    // groups leaves two.
    EXPECT_EQ(RunScript("path = \"" + path + R"("
        Set store = CreateObject("PORV.DataModel.1").OpenSimplifiedStore(CreateObject("ORV.Runtime.1").OpenStore(path))
        Set groups = store.Children.Item(1).ChannelGroups
        Set store = Nothing
        Set channels = groups.Add("Results").Channels

        Set force = channels.Add("Force", 10)
        For number = 1 To 3
            force.Values(number) = number * 10
        Next
        force.Name = "Load"
        WScript.Echo force.Size & " " & force.Values(3) & " " & CStr(channels.Exists("load"))

        Set steps = channels.AddImplicitChannel("Steps", 5, 2, 100, 3)
        steps.Size = 50
        steps.StartValue = 7
        WScript.Echo steps.Size & " " & steps.DataType & " " & steps.StartValue & " " & steps.Increment

        For Each channel In channels
            WScript.Echo channel.ChannelGroup.Name & "/" & channel.Name
        Next
        channels.Remove "Load"
        WScript.Echo channels(1).Name
        channels.RemoveAll
        groups.Remove 1
        WScript.Echo channels.Count & " " & groups.Count

        On Error Resume Next
        channels.Add "Odd", 99
        WScript.Echo Err.Description
        On Error GoTo 0
    )"),
              (ScriptOutput{"3 30 True", "50 3 7 2", "Results/Load", "Results/Steps", "Steps", "0 2",
                            "The value 99 is not a valid value for the argument DataType of the method Add."}));
}

// The script counterpart of the tests on removed groups: it checks that the error texts reach
// Err.Description.
TEST(DataModelScript, HearsOfRemovedObjectsAndOfANamelessProperty)
{
    const std::string path = hv::qar::NarrowString(SourcePath(L"examples\\data\\sample.store")).c_str();
    // Resume Next keeps the script going after each error, and Tell prints the description and
    // clears it, so that no line can repeat an earlier failure. The "False" at the end of the
    // first line shows that the refused Add left no property behind. The other seven lines follow
    // the seven calls in order; Values appears twice, once for reading and once for writing.
    EXPECT_EQ(RunScript("path = \"" + path + R"("
        Set store = CreateObject("PORV.DataModel.1").OpenSimplifiedStore(CreateObject("ORV.Runtime.1").OpenStore(path))
        Set groups = store.Children.Item(1).ChannelGroups
        Set group = groups.Add("Passing")
        Set channel = group.Channels.Add("Force", 10)
        channel.Values(1) = 5

        On Error Resume Next
        Set property = group.Properties.Add("", 1)
        WScript.Echo Err.Description & " " & CStr(group.Properties.Exists(""))
        Err.Clear

        groups.Remove "Passing"
        Sub Tell
            WScript.Echo Err.Description
            Err.Clear
        End Sub
        value = channel.Name
        Tell
        value = channel.Size
        Tell
        value = channel.Values(1)
        Tell
        Set owner = channel.ChannelGroup
        Tell
        Set kept = group.Channels
        Tell
        channel.Values(2) = 1
        Tell
        value = group.Name
        Tell
    )"),
              (ScriptOutput{
                  "The name \"\" is not a valid name for a property: Add cannot make it. False",
                  "This object has been removed from its collection: Name cannot be used any more.",
                  "This object has been removed from its collection: Size cannot be used any more.",
                  "This object has been removed from its collection: Values cannot be used any more.",
                  "This object has been removed from its collection: ChannelGroup cannot be used any more.",
                  "This object has been removed from its collection: Channels cannot be used any more.",
                  "This object has been removed from its collection: Values cannot be used any more.",
                  "This object has been removed from its collection: Name cannot be used any more.",
              }));
}

TEST(DataModelScript, TheExampleWalksTheSampleStore)
{
    const ScriptOutput lines = RunScriptFile(SourcePath(L"examples\\walk.vbs"));
    // Each line must occur somewhere in the output, with its indentation, which shows the depth in
    // the tree. Order and further lines are not checked, so the example may print more.
    for (const char* expected :
         {"Root Cold stop", "  repetitions = 11", "  Group Temperatures", "    Channel Speed",
          "      8 values: 0 0.01 0.02 0.03 ...", "      8 values: 100 95.23 81.49 61.27 ...", "Done."})
        EXPECT_NE(std::ranges::find(lines, expected), lines.end()) << expected;
}

} // namespace
