/*
 * Drives the automation wrappers, mostly late bound, and checks which error code and text a
 * failing implementation call turns into. The fixture puts its wrappers over one scripted element
 * and one scripted collection, so a result set in these two reaches whichever of them a wrapper
 * calls. Expect repeats a call for a fixed list of failures and compares the answers with a table
 * of messages; a failure missing from the table must arrive in a general form. Other checks cover
 * thrown error codes, the wrapper that a factory picks and reference counts. Expect leaves its
 * last failure set, so checks that need success have to run before it.
 */
#include "ScriptedModel.h"
#include "automation/model/ChannelGroupInt.h"
#include "automation/model/ChannelGroupsInt.h"
#include "automation/model/ChannelInt.h"
#include "automation/model/ChannelsInt.h"
#include "automation/model/ImplicitChannelInt.h"
#include "automation/model/ORVElementsInt.h"
#include "automation/model/ORVSimplifiedStoreInt.h"
#include "automation/model/RootInt.h"
#include "support/LateBound.h"

#include <functional>
#include <map>
#include <source_location>

using namespace hv::orv::easyImpl;

namespace
{

struct Message
{
    // RaisedAsItIs expects 0 here for a failure that has no message of its own.
    WORD code;
    std::wstring text;
};

/// A factory that takes every unknown object for a direct-access channel.
class ExtendedFactory final : public CCorvInterfaceFactory
{
public:
    // Ignores the object passed in and always answers with a wrapper around `channel`. Both
    // results are detached, so the caller owns a reference to each and has to release it.
    HRESULT CreateExtraInterface(IUnknown*, IDispatch** wrapper, IUnknown** impl) noexcept override
    {
        *wrapper = MakeObject<CChannelInt>(channel.get(), *this).detach();
        // The implementation is optional: a caller that wants the wrapper alone passes null.
        if (impl)
            *impl = ComPtr<IChannelImpl>(channel).detach();
        return S_OK;
    }

    // One element for the whole life of the factory, so that a test can recognise it when it
    // arrives in the collection.
    ComPtr<scripted::Element> channel = MakeObject<scripted::Element>();
};

// GoogleTest builds a new fixture for each test, so a result, thrown code, kind or interface list
// changed in one test does not reach the next.
class ModelFailures : public testing::Test
{
protected:
    using Messages = std::map<HRESULT, Message>;

    /// Makes the implementation fail in every way: the listed failures raise their messages, lack of memory is
    /// passed on where it has none, and every other failure is raised as it is, in the system's words.
    enum class Unlisted
    {
        Raised,
        /// By a member whose result is its status.
        Returned,
    };

    // The default for `where` is evaluated at the place of the call. Helpers take their own
    // `where` and pass it on; otherwise the trace would name a line inside the helper. The call
    // runs once per failure, so it must bear repetition.
    void Expect(const std::function<DispatchResult()>& call, const Messages& messages,
                std::source_location where = std::source_location::current(), Unlisted unlisted = Unlisted::Raised)
    {
        // Only these failures are tried: a table entry for another HRESULT would never be looked
        // at until it is added here. E_FAIL comes last and remains set after the loop.
        for (const HRESULT failure : {E_NOTIMPL, E_OUTOFMEMORY, E_ACCESSDENIED, E_POINTER, E_PENDING, E_INVALIDARG,
                                      E_HANDLE, DISP_E_TYPEMISMATCH, E_FAIL})
        {
            SCOPED_TRACE(testing::Message() << "line " << where.line() << ", failure " << std::hex << failure);
            // Element and collection fail alike, so a test need not know which of them the wrapper
            // asks.
            impl->result = collection->result = failure;
            // The table goes first. With 207 listed, E_OUTOFMEMORY must be raised with that text;
            // without it, as for Instance, the bare status E_OUTOFMEMORY must come back.
            if (const auto found = messages.find(failure); found != messages.end())
                EXPECT_TRUE(Raised(call(), found->second.code, found->second.text));
            else if (unlisted == Unlisted::Returned)
                EXPECT_EQ(call().value.scode, failure);
            else if (failure == E_OUTOFMEMORY)
                EXPECT_EQ(call().status, failure);
            else
                EXPECT_TRUE(RaisedAsItIs(call(), failure));
        }
    }

    void ExpectOfGet(const DispatchDriver& object, const wchar_t* name, const Messages& messages,
                     std::source_location where = std::source_location::current())
    {
        Expect([&] { return object.Get(name); }, messages, where);
    }

    /// Every member of an element, a group or a channel says so when the object has left its collection.
    static Messages WhenRemoved(const wchar_t* name, Messages messages)
    {
        // insert keeps an entry that is already there, so a table with its own text for E_HANDLE
        // would win. The table is a copy, and the caller's constant stays unchanged.
        messages.insert({E_HANDLE,
                         {292, L"This object has been removed from its collection: " + std::wstring(name) +
                                   L" cannot be used any more."}});
        return messages;
    }

    // The store and the collections go through ExpectOfGet instead, where E_HANDLE has to arrive
    // without a text of its own.
    void ExpectOfElement(const DispatchDriver& object, const wchar_t* name, const Messages& messages,
                         std::source_location where = std::source_location::current())
    {
        ExpectOfGet(object, name, WhenRemoved(name, messages), where);
    }

    static testing::AssertionResult RaisedAsItIs(const DispatchResult& result, HRESULT failure)
    {
        // The original HRESULT must survive in `error`, and code 0 shows that no numbered message
        // was chosen. The wording depends on the system, so only its length is checked.
        if (result.status == DISP_E_EXCEPTION && result.error == failure && result.code == 0 &&
            result.description.size() > 2)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << std::hex << "answered " << result.status << ", raised " << result.error
                                           << ' ' << testing::PrintToString(result.description);
    }

    // Optional(L"Path") expects 245 with "Path is not implemented." and 207 for lack of memory.
    // One operand has to be a std::wstring, since two plain pointers cannot be added.
    Messages Optional(const wchar_t* name) const
    {
        return {{E_NOTIMPL, {245, name + std::wstring(L" is not implemented.")}}, outOfMemory};
    }

    // Kept as a map entry so that it fits straight into the tables. This one and `notLoaded` must
    // stand before `transportData`, which copies them: members are initialised in the order of
    // their declaration.
    const Messages::value_type outOfMemory = {
        E_OUTOFMEMORY, {207, L"Es ist nicht genug Speicherbereich für die Anwendung vorhanden."}};
    const Messages::value_type notLoaded = {
        E_NOTIMPL,
        {254, L"You only can call properties and methods that modify the contents of an object for loaded data."}};
    const Messages transportData = {
        notLoaded,
        {E_ACCESSDENIED,
         {240, L"The administrator of this remote Seekwell has not made the data in this Search Area available for "
               L"loading."}},
        outOfMemory};

    // The collection creates the element, `impl` refers to that same element, and the wrappers
    // below are built on both, so this order has to stay.
    ComPtr<scripted::Collection> collection = MakeObject<scripted::Collection>();
    ComPtr<scripted::Element> impl = collection->element;
    ICorvInterfaceFactory& factory = GetInterfaceFactory();

    // These wrappers are constructed directly, not chosen by the factory. One element can
    // therefore stand behind them all, although its interface list starts with IORVElementImpl
    // alone.
    DispatchDriver element{MakeObject<CORVElementInt>(impl->AsChannel())};
    DispatchDriver root{MakeObject<CRootInt>(impl.get(), factory)};
    DispatchDriver group{MakeObject<CChannelGroupInt>(impl.get(), factory)};
    DispatchDriver channel{MakeObject<CChannelInt>(impl.get(), factory)};
    DispatchDriver implicitChannel{MakeObject<CImplicitChannelInt>(impl.get(), factory)};
    DispatchDriver elements{MakeObject<CORVElementsInt>(collection)};
    DispatchDriver groups{MakeObject<CChannelGroupsInt>(collection.get(), factory)};
    DispatchDriver channels{MakeObject<CChannelsInt>(collection.get(), factory)};
};

TEST_F(ModelFailures, OfEveryElement)
{
    for (const DispatchDriver& any : {element, root, group, channel, implicitChannel})
    {
        // Unlike Optional, this table leaves out lack of memory, so E_OUTOFMEMORY must come back
        // as the status and not as message 207.
        ExpectOfElement(any, L"Instance", {{E_NOTIMPL, {245, L"Instance is not implemented."}}});
        ExpectOfElement(any, L"Path", Optional(L"Path"));
        ExpectOfElement(any, L"Type", Optional(L"Type"));
        ExpectOfElement(any, L"Properties",
                        {{E_PENDING, {241, L"The operation Properties was timed out."}}, outOfMemory});
        ExpectOfElement(any, L"Name", {outOfMemory});
        ExpectOfElement(any, L"Children", {outOfMemory});
        ExpectOfElement(any, L"TransportDataCollection", transportData);
        // Members with arguments call Expect directly, so WhenRemoved has to be applied by hand
        // here.
        Expect([&] { return any.Call(L"IsKindOf", L"x"); },
               WhenRemoved(L"IsKindOf", {{E_PENDING, {241, L"The operation IsKindOf was timed out."}}}));
        Expect([&] { return any.Put(L"Name", L"x"); },
               WhenRemoved(
                   L"Name",
                   {outOfMemory,
                    notLoaded,
                    {E_ACCESSDENIED,
                     {210, L"The DirectAccessChannel has already been added to a ChannelGroup. You cannot change its "
                           L"name."}},
                    {E_POINTER, {209, L"The text NULL is not a valid value for the property Name."}}}));
    }
}

TEST_F(ModelFailures, OfStoreRootAndGroup)
{
    // The same element serves as the store. E_HANDLE has no text here, so it must be raised as it
    // is.
    const DispatchDriver store(MakeObject<CORVSimplifiedStoreInt>(impl.get()));
    ExpectOfGet(store, L"Children", {outOfMemory});
    ExpectOfGet(store, L"PluginName", Optional(L"PluginName"));
    ExpectOfElement(root, L"ChannelGroups", {outOfMemory});
    ExpectOfElement(group, L"Root", Optional(L"Root"));
    ExpectOfElement(group, L"Channels", Optional(L"Channels"));
}

TEST_F(ModelFailures, OfChannels)
{
    // The text names both the type of the channel and that of the value. It holds because the
    // element reports eR64 even while its result is a failure, and because the calls below pass a
    // string.
    const Messages::value_type wrongType = {
        DISP_E_TYPEMISMATCH,
        {221, L"This channel was created with the type eR64. Do not type VT_BSTR values to fill it."}};
    // The 7 is the index that the calls below pass; both have to change together.
    const Messages::value_type wrongIndex = {E_INVALIDARG,
                                             {211, L"The index 7 is outside the range for the property Values."}};

    for (const DispatchDriver& any : {channel, implicitChannel})
    {
        ExpectOfElement(any, L"DataType", {notLoaded});
        ExpectOfElement(any, L"ChannelGroup", Optional(L"ChannelGroup"));
    }
    // Here E_NOTIMPL has the text 254, whereas Size of the implicit channel has none and raises
    // E_NOTIMPL as it is.
    ExpectOfElement(channel, L"Size", {notLoaded});
    ExpectOfElement(channel, L"ReservedSize", {notLoaded});
    Expect([&] { return channel.Get(L"Values", 7); }, WhenRemoved(L"Values", {notLoaded, outOfMemory, wrongIndex}));
    Expect([&] { return channel.Put(L"Values", 7, L"x"); },
           WhenRemoved(L"Values", {notLoaded, outOfMemory, wrongIndex, wrongType}));
    // The refusal comes from the script, not from a range check in the wrapper: with E_FAIL set,
    // the same -2 must end in a plain E_FAIL.
    Expect(
        [&] { return channel.Put(L"ReservedSize", -2); },
        WhenRemoved(L"ReservedSize",
                    {notLoaded,
                     outOfMemory,
                     {E_INVALIDARG,
                      {208, L"The value -2 is outside the valid range of arguments for the property ReservedSize."}}}));

    // The empty table still gains E_HANDLE through ExpectOfElement; the other failures must arrive
    // in the general form.
    for (const wchar_t* name : {L"Size", L"StartValue", L"Increment"})
        ExpectOfElement(implicitChannel, name, {});
    Expect([&] { return implicitChannel.Put(L"Size", -3); },
           WhenRemoved(L"Size",
                       {outOfMemory,
                        {E_INVALIDARG,
                         {208, L"The value -3 is outside the valid range of arguments for the property Size."}}}));
    Expect([&] { return implicitChannel.Put(L"Increment", L"x"); },
           WhenRemoved(L"Increment", {outOfMemory, wrongType}));
}

TEST_F(ModelFailures, AStartValueFailsOnlyByAnException)
{
    using namespace hv::orv::com;
    // The dual interface shows the bare HRESULT, which the late-bound call below turns into
    // exception details.
    const auto dual = Query<IImplicitChannel>(implicitChannel.get());
    // `thrown` is still empty, so SetStartValue returns E_FAIL, and yet put_StartValue must answer
    // S_OK: the returned status does not count.
    impl->result = E_FAIL;
    EXPECT_EQ(dual->put_StartValue(Variant(1)), S_OK);

    // Lack of memory and a wrong type keep an HRESULT of their own; the other two codes both
    // become E_UNEXPECTED.
    const std::pair<cErrCode, HRESULT> cases[] = {
        {eErrOutOfMemory, E_OUTOFMEMORY},
        {eErrAccessDenied, E_UNEXPECTED},
        {eErrNotImplemented, E_UNEXPECTED},
        {eErrTypeMismatch, DISP_E_TYPEMISMATCH},
    };
    for (const auto& [code, result] : cases)
    {
        // `result` is still E_FAIL, but a code set here is thrown before the result is looked at.
        impl->thrown = code;
        EXPECT_EQ(dual->put_StartValue(Variant(1)), result);
        // The value is a string because message 221 speaks of VT_BSTR.
        const DispatchResult lateBound = implicitChannel.Put(L"StartValue", L"x");
        if (code == eErrTypeMismatch)
            EXPECT_TRUE(Raised(lateBound, 221,
                               L"This channel was created with the type eR64. Do not type VT_BSTR values to fill it."));
        else if (code == eErrOutOfMemory)
            EXPECT_EQ(lateBound.status, E_OUTOFMEMORY);
        else
            EXPECT_TRUE(RaisedAsItIs(lateBound, E_UNEXPECTED));
    }
}

TEST_F(ModelFailures, OfCollections)
{
    for (const DispatchDriver& any : {elements, groups, channels})
    {
        ExpectOfGet(any, L"Count", {});
        ExpectOfGet(any, L"_NewEnum", {outOfMemory});
        // The default member is called by its number, and the messages must still name it Item.
        // The index 0 returns in the text of 215.
        Expect([&] { return any.Call(DISPID_VALUE, 0); },
               {outOfMemory,
                {DISP_E_TYPEMISMATCH, {214, L"The argument passed to Item must be either a string or an integer."}},
                {E_INVALIDARG, {215, L"The index 0 does not correspond to an element of the collection."}}});
    }

    ExpectOfGet(elements, L"TransportDataCollection", transportData);
    ExpectOfGet(elements, L"IsIncomplete", {notLoaded});
    ExpectOfGet(elements, L"MaxCount", {notLoaded});
    Expect([&] { return elements.Put(L"MaxCount", 1); }, {notLoaded});
    Expect([&] { return elements.Call(L"Sort"); },
           {{DISP_E_TYPEMISMATCH, {222, L"The argument Path of the method Sort must be a String."}}});

    for (const DispatchDriver& named : {groups, channels})
    {
        // No failure has a text here: E_OUTOFMEMORY comes back as the status, the others are
        // raised as they are.
        Expect([&] { return named.Call(L"Exists", L"x"); }, {});
        // E_POINTER, E_PENDING, E_HANDLE and E_FAIL are not listed and must come back as the value
        // of the call. `where` is written out only to reach the parameter after it.
        Expect([&] { return named.Call(L"Remove", L"x"); },
               {outOfMemory,
                notLoaded,
                {DISP_E_TYPEMISMATCH, {214, L"The argument passed to Remove must be either a string or an integer."}},
                {E_ACCESSDENIED, {220, L"The property x is a read-only property."}},
                {E_INVALIDARG, {215, L"The index x does not correspond to an element of the collection."}}},
               std::source_location::current(), Unlisted::Returned);
        // Overrides the E_FAIL left by the calls above. It stays set for the second round, where
        // RemoveAll is again the only operation of the collection that reads it.
        collection->thrown = hv::orv::com::eErrAccessDenied;
        EXPECT_TRUE(Raised(named.Call(L"RemoveAll"), 228,
                           L"One or more of the DirectAccessChannels have been added to a ChannelGroup.  Do not call "
                           L"RemoveAll on the collection."));
    }
}

TEST_F(ModelFailures, OfAdding)
{
    // The calls do pass a name; it is the scripted E_POINTER that the wrapper reports as a NULL
    // name.
    const Messages::value_type noName = {
        E_POINTER, {213, L"The value NULL is not a valid value for the argument Name of the method Add."}};
    Expect([&] { return groups.Call(L"Add", L"x"); }, {notLoaded, outOfMemory, noName});
    // The text must show the number 23 by its name, eString.
    Expect([&] { return channels.Call(L"Add", L"x", 23); },
           {notLoaded,
            outOfMemory,
            noName,
            {E_INVALIDARG,
             {213, L"The value eString is not a valid value for the argument DataType of the method Add."}}});
    // The -4 is the argument Size and returns in the text of 213. E_POINTER is not listed, so it
    // is raised as it is.
    Expect([&] { return channels.Call(L"AddImplicitChannel", L"x", 0, 1, -4, 10); },
           {notLoaded,
            outOfMemory,
            {DISP_E_TYPEMISMATCH,
             {223, L"The values of StartValue and Increment must have a type compatible with the value of DataType.  "
                   L"The argument to DataType, must also be a type supported for ImplicitChannels."}},
            {E_INVALIDARG,
             {213, L"The value -4 is not a valid value for the argument Size of the method AddImplicitChannel."}}});
}

TEST_F(ModelFailures, DirectAccessChannelsNeedAFactoryThatKnowsThem)
{
    const Message noChannel = {
        222, L"The argument DirectAccessChannel of the method AddDirectAccessChannel must be a IDirectAccessChannel."};
    // The element now answers IsKindOf with yes for this kind, while its interface list still
    // holds IORVElementImpl alone.
    impl->kind = kDirectAccessChannelKind;
    ComPtr<IAbstractChannel> item;
    // The fixture's factory has no wrapper for this kind, so the dual call answers E_NOTIMPL and
    // the late-bound one below raises 254.
    EXPECT_EQ(Query<IChannels>(channels.get())->Item(Variant(1), item.put()), E_NOTIMPL);
    EXPECT_TRUE(
        Raised(channels.Call(L"AddDirectAccessChannel", element.get()), notLoaded.second.code, notLoaded.second.text));
    // A null argument gets its own message, even with this factory.
    EXPECT_TRUE(Raised(channels.Call(L"AddDirectAccessChannel", nullptr), noChannel.code, noChannel.text));

    // Declared before `knowing`, which is given a reference to it, and so destroyed after it.
    ExtendedFactory extended;
    const DispatchDriver knowing(MakeObject<CChannelsInt>(collection.get(), extended));
    // The element does not admit to a channel interface, so the IChannel found here is that of the
    // extra wrapper.
    EXPECT_TRUE(Query<IChannel>(extended.CreateInterface(impl->AsChannel())));
    EXPECT_TRUE(knowing.Call(L"Item", 1).ToObject());
    EXPECT_TRUE(knowing.Call(L"AddDirectAccessChannel", element.get()).ToObject());
    // The collection must receive the implementation that the factory handed out, not the wrapper
    // or element passed to the call.
    EXPECT_EQ(collection->addedChannel.get(), extended.channel->AsChannel());

    // Stands last because it leaves both scripts failing. A wrong type and a null pointer share
    // message 222.
    Expect(
        [&] { return knowing.Call(L"AddDirectAccessChannel", element.get()); },
        {notLoaded,
         outOfMemory,
         {E_HANDLE,
          {226, L"The provided DirectAccessChannel has been removed from its Block. It is invalid and you cannot add "
                L"it to a ChannelGroup."}},
         {DISP_E_TYPEMISMATCH, noChannel},
         {E_POINTER, noChannel}});
}

TEST_F(ModelFailures, AnItemOfAnUnknownKindIsUnexpected)
{
    // The element now admits to two interfaces, but neither typed collection accepts it as an
    // item.
    impl->interfaces.push_back(__uuidof(IImplicitChannelImpl));
    ComPtr<IAbstractChannelGroup> groupItem;
    ComPtr<IAbstractChannel> channelItem;
    EXPECT_EQ(Query<IChannelGroups>(groups.get())->Item(Variant(1), groupItem.put()), E_UNEXPECTED);
    EXPECT_EQ(Query<IChannels>(channels.get())->Item(Variant(1), channelItem.put()), E_UNEXPECTED);

    // With an empty list QueryInterface refuses everything. The scripted Item still succeeds, yet
    // the call must end in message 207.
    impl->interfaces.clear();
    EXPECT_TRUE(Raised(elements.Call(L"Item", 1), outOfMemory.second.code, outOfMemory.second.text));
}

TEST_F(ModelFailures, TheFactoryTakesTheFirstInterfaceThatFits)
{
    // The list of the element grows by one entry per round, and the newest must decide. In the
    // third round it admits to element, implicit channel and root, and the wrapper has to offer
    // IRoot.
    const std::pair<IID, IID> byRisingRank[] = {
        {__uuidof(IORVElementImpl), __uuidof(IORVElement)},
        {__uuidof(IImplicitChannelImpl), __uuidof(IImplicitChannel)},
        {__uuidof(IRootImpl), __uuidof(IRoot)},
        {__uuidof(IChannelGroupImpl), __uuidof(IChannelGroup)},
        {__uuidof(IChannelImpl), __uuidof(IChannel)},
    };
    // AddRef returns the count including its own reference. If 8 are held, it returns 9 and 8 is
    // noted; the Release below must return 8 again, or a wrapper has kept or dropped a reference.
    const ULONG references = impl->AddRef() - 1;
    for (const auto& [implementation, dual] : byRisingRank)
    {
        impl->interfaces.push_back(implementation);
        // Declared inside the loop so that its reference is gone before the count is compared.
        ComPtr<IUnknown> answered;
        EXPECT_EQ(factory.CreateInterface(impl->AsChannel())->QueryInterface(dual, answered.put_void()), S_OK);
    }
    EXPECT_EQ(impl->Release(), references);
    // A null implementation yields a null wrapper, not a failure.
    EXPECT_FALSE(factory.CreateInterface(nullptr));
}

} // namespace
