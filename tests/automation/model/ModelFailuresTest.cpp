#include "ScriptedModel.h"
#include "automation/model/ChannelGroupInt.h"
#include "automation/model/ChannelGroupsInt.h"
#include "automation/model/ChannelInt.h"
#include "automation/model/ChannelsInt.h"
#include "automation/model/ImplicitChannelInt.h"
#include "automation/model/ORVElementsInt.h"
#include "automation/model/ORVSimplifiedStoreInt.h"
#include "automation/model/RootInt.h"
#include "main/Text.h"
#include "support/LateBound.h"

#include <winkit/Resources.h>

#include <functional>
#include <map>
#include <source_location>

using namespace hv::orv::easyImpl;

namespace
{

struct Message
{
    WORD code;
    String text;
};

template <class... Arguments>
Message Says(WORD code, const Arguments&... arguments)
{
    return {code, FormatText(code, arguments...)};
}

/// A factory that takes every unknown object for a direct-access channel.
class ExtendedFactory final : public CCorvInterfaceFactory
{
public:
    HRESULT CreateExtraInterface(IUnknown*, IDispatch** wrapper, IUnknown** impl) noexcept override
    {
        *wrapper = MakeObject<CChannelInt>(channel.get(), *this).detach();
        if (impl)
            *impl = ComPtr<IChannelImpl>(channel).detach();
        return S_OK;
    }

    ComPtr<scripted::Element> channel = MakeObject<scripted::Element>();
};

class ModelFailures : public testing::Test
{
protected:
    using Messages = std::map<HRESULT, Message>;

    /// Makes the implementation fail in every way: the listed failures raise their messages, lack of memory is
    /// passed on where it has none, and all others are dropped.
    void Expect(const std::function<DispatchResult()>& call, const Messages& messages,
                std::source_location where = std::source_location::current())
    {
        for (const HRESULT failure : {E_NOTIMPL, E_OUTOFMEMORY, E_ACCESSDENIED, E_POINTER, E_PENDING, E_INVALIDARG,
                                      E_HANDLE, DISP_E_TYPEMISMATCH, E_FAIL})
        {
            SCOPED_TRACE(testing::Message() << "line " << where.line() << ", failure " << std::hex << failure);
            impl->result = collection->result = failure;
            if (const auto found = messages.find(failure); found != messages.end())
                EXPECT_TRUE(Raised(call(), found->second.code, found->second.text));
            else
                EXPECT_EQ(call().status, failure == E_OUTOFMEMORY ? failure : S_OK);
        }
    }

    void ExpectOfGet(const DispatchDriver& object, const wchar_t* name, const Messages& messages,
                     std::source_location where = std::source_location::current())
    {
        Expect([&] { return object.Get(name); }, messages, where);
    }

    Messages Optional(const wchar_t* name) const { return {{E_NOTIMPL, Says(245, name)}, outOfMemory}; }

    const Messages::value_type outOfMemory = {E_OUTOFMEMORY, Says(207)};
    const Messages::value_type notLoaded = {E_NOTIMPL, Says(254)};
    const Messages transportData = {notLoaded, {E_ACCESSDENIED, Says(240)}, outOfMemory};

    ComPtr<scripted::Collection> collection = MakeObject<scripted::Collection>();
    ComPtr<scripted::Element> impl = collection->element;
    ICorvInterfaceFactory& factory = GetInterfaceFactory();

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
        ExpectOfGet(any, L"Instance", {{E_NOTIMPL, Says(245, L"Instance")}});
        ExpectOfGet(any, L"Path", Optional(L"Path"));
        ExpectOfGet(any, L"Type", Optional(L"Type"));
        ExpectOfGet(any, L"Properties", {{E_PENDING, Says(241, L"Properties")}, outOfMemory});
        ExpectOfGet(any, L"Name", {outOfMemory});
        ExpectOfGet(any, L"Children", {outOfMemory});
        ExpectOfGet(any, L"TransportDataCollection", transportData);
        Expect([&] { return any.Call(L"IsKindOf", L"x"); }, {{E_PENDING, Says(241, L"IsKindOf")}});
        Expect([&] { return any.Put(L"Name", L"x"); },
               {outOfMemory, notLoaded, {E_ACCESSDENIED, Says(210)}, {E_POINTER, Says(209, L"NULL", L"Name")}});
    }
}

TEST_F(ModelFailures, OfStoreRootAndGroup)
{
    const DispatchDriver store(MakeObject<CORVSimplifiedStoreInt>(impl.get()));
    ExpectOfGet(store, L"Children", {outOfMemory});
    ExpectOfGet(store, L"PluginName", Optional(L"PluginName"));
    ExpectOfGet(root, L"ChannelGroups", {outOfMemory});
    ExpectOfGet(group, L"Root", Optional(L"Root"));
    ExpectOfGet(group, L"Channels", Optional(L"Channels"));
}

TEST_F(ModelFailures, OfChannels)
{
    const Messages::value_type wrongType = {DISP_E_TYPEMISMATCH, Says(221, L"eR64", L"VT_BSTR")};
    const Messages::value_type wrongIndex = {E_INVALIDARG, Says(211, 7, L"Values")};

    for (const DispatchDriver& any : {channel, implicitChannel})
    {
        ExpectOfGet(any, L"DataType", {notLoaded});
        ExpectOfGet(any, L"ChannelGroup", Optional(L"ChannelGroup"));
    }
    ExpectOfGet(channel, L"Size", {notLoaded});
    ExpectOfGet(channel, L"ReservedSize", {notLoaded});
    Expect([&] { return channel.Get(L"Values", 7); }, {notLoaded, outOfMemory, wrongIndex});
    Expect([&] { return channel.Put(L"Values", 7, L"x"); }, {notLoaded, outOfMemory, wrongIndex, wrongType});
    Expect([&] { return channel.Put(L"ReservedSize", -2); },
           {notLoaded, outOfMemory, {E_INVALIDARG, Says(208, -2, L"ReservedSize")}});

    for (const wchar_t* name : {L"Size", L"StartValue", L"Increment"})
        ExpectOfGet(implicitChannel, name, {});
    Expect([&] { return implicitChannel.Put(L"Size", -3); }, {outOfMemory, {E_INVALIDARG, Says(208, -3, L"Size")}});
    Expect([&] { return implicitChannel.Put(L"Increment", L"x"); }, {outOfMemory, wrongType});
}

TEST_F(ModelFailures, AStartValueFailsOnlyByAnException)
{
    using namespace hv::orv::com;
    const auto dual = Query<IImplicitChannel>(implicitChannel.get());
    impl->result = E_FAIL;
    EXPECT_EQ(dual->put_StartValue(Variant(1)), S_OK);

    const std::pair<cErrCode, HRESULT> cases[] = {
        {eErrOutOfMemory, E_OUTOFMEMORY},
        {eErrAccessDenied, E_UNEXPECTED},
        {eErrNotImplemented, E_UNEXPECTED},
        {eErrTypeMismatch, DISP_E_TYPEMISMATCH},
    };
    for (const auto& [code, result] : cases)
    {
        impl->thrown = code;
        EXPECT_EQ(dual->put_StartValue(Variant(1)), result);
        const DispatchResult lateBound = implicitChannel.Put(L"StartValue", L"x");
        if (code == eErrTypeMismatch)
            EXPECT_TRUE(Raised(lateBound, 221, Says(221, L"eR64", L"VT_BSTR").text));
        else
            EXPECT_EQ(lateBound.status, code == eErrOutOfMemory ? E_OUTOFMEMORY : S_OK);
    }
}

TEST_F(ModelFailures, OfCollections)
{
    for (const DispatchDriver& any : {elements, groups, channels})
    {
        ExpectOfGet(any, L"Count", {});
        ExpectOfGet(any, L"_NewEnum", {outOfMemory});
        Expect([&] { return any.Call(DISPID_VALUE, 0); },
               {outOfMemory, {DISP_E_TYPEMISMATCH, Says(214, L"Item")}, {E_INVALIDARG, Says(215, 0)}});
    }

    ExpectOfGet(elements, L"TransportDataCollection", transportData);
    ExpectOfGet(elements, L"IsIncomplete", {notLoaded});
    ExpectOfGet(elements, L"MaxCount", {notLoaded});
    Expect([&] { return elements.Put(L"MaxCount", 1); }, {notLoaded});
    Expect([&] { return elements.Call(L"Sort"); }, {{DISP_E_TYPEMISMATCH, Says(222, L"Path", L"Sort", L"String")}});

    for (const DispatchDriver& named : {groups, channels})
    {
        Expect([&] { return named.Call(L"Exists", L"x"); }, {});
        Expect([&] { return named.Call(L"Remove", L"x"); }, {outOfMemory,
                                                             notLoaded,
                                                             {DISP_E_TYPEMISMATCH, Says(214, L"Remove")},
                                                             {E_ACCESSDENIED, Says(220, L"x")},
                                                             {E_INVALIDARG, Says(215, L"x")}});
        collection->thrown = hv::orv::com::eErrAccessDenied;
        EXPECT_TRUE(Raised(named.Call(L"RemoveAll"), 228, Says(228).text));
    }
}

TEST_F(ModelFailures, OfAdding)
{
    const Messages::value_type noName = {E_POINTER, Says(213, L"NULL", L"Name", L"Add")};
    Expect([&] { return groups.Call(L"Add", L"x"); }, {notLoaded, outOfMemory, noName});
    Expect([&] { return channels.Call(L"Add", L"x", 23); },
           {notLoaded, outOfMemory, noName, {E_INVALIDARG, Says(213, L"eString", L"DataType", L"Add")}});
    Expect([&] { return channels.Call(L"AddImplicitChannel", L"x", 0, 1, -4, 10); },
           {notLoaded,
            outOfMemory,
            {DISP_E_TYPEMISMATCH, Says(223)},
            {E_INVALIDARG, Says(213, -4, L"Size", L"AddImplicitChannel")}});
}

TEST_F(ModelFailures, DirectAccessChannelsNeedAFactoryThatKnowsThem)
{
    const Message noChannel = Says(222, L"DirectAccessChannel", L"AddDirectAccessChannel", L"IDirectAccessChannel");
    impl->kind = kDirectAccessChannelKind;
    ComPtr<IAbstractChannel> item;
    EXPECT_EQ(Query<IChannels>(channels.get())->Item(Variant(1), item.put()), E_NOTIMPL);
    EXPECT_TRUE(Raised(channels.Call(L"AddDirectAccessChannel", element.get()), 254, Says(254).text));
    EXPECT_TRUE(Raised(channels.Call(L"AddDirectAccessChannel", nullptr), noChannel.code, noChannel.text));

    ExtendedFactory extended;
    const DispatchDriver knowing(MakeObject<CChannelsInt>(collection.get(), extended));
    EXPECT_TRUE(Query<IChannel>(extended.CreateInterface(impl->AsChannel())));
    EXPECT_TRUE(knowing.Call(L"Item", 1).ToObject());
    EXPECT_TRUE(knowing.Call(L"AddDirectAccessChannel", element.get()).ToObject());
    EXPECT_EQ(collection->addedChannel.get(), extended.channel->AsChannel());

    Expect([&] { return knowing.Call(L"AddDirectAccessChannel", element.get()); },
           {notLoaded, outOfMemory, {E_HANDLE, Says(226)}, {DISP_E_TYPEMISMATCH, noChannel}, {E_POINTER, noChannel}});
}

TEST_F(ModelFailures, AnItemOfAnUnknownKindIsUnexpected)
{
    impl->interfaces.push_back(__uuidof(IImplicitChannelImpl));
    ComPtr<IAbstractChannelGroup> groupItem;
    ComPtr<IAbstractChannel> channelItem;
    EXPECT_EQ(Query<IChannelGroups>(groups.get())->Item(Variant(1), groupItem.put()), E_UNEXPECTED);
    EXPECT_EQ(Query<IChannels>(channels.get())->Item(Variant(1), channelItem.put()), E_UNEXPECTED);

    impl->interfaces.clear();
    EXPECT_TRUE(Raised(elements.Call(L"Item", 1), 207, Says(207).text));
}

TEST_F(ModelFailures, TheFactoryTakesTheFirstInterfaceThatFits)
{
    const std::pair<IID, IID> byRisingRank[] = {
        {__uuidof(IORVElementImpl), __uuidof(IORVElement)},
        {__uuidof(IImplicitChannelImpl), __uuidof(IImplicitChannel)},
        {__uuidof(IRootImpl), __uuidof(IRoot)},
        {__uuidof(IChannelGroupImpl), __uuidof(IChannelGroup)},
        {__uuidof(IChannelImpl), __uuidof(IChannel)},
    };
    const ULONG references = impl->AddRef() - 1;
    for (const auto& [implementation, dual] : byRisingRank)
    {
        impl->interfaces.push_back(implementation);
        ComPtr<IUnknown> answered;
        EXPECT_EQ(factory.CreateInterface(impl->AsChannel())->QueryInterface(dual, answered.put_void()), S_OK);
    }
    EXPECT_EQ(impl->Release(), references);
    EXPECT_FALSE(factory.CreateInterface(nullptr));
}

} // namespace
