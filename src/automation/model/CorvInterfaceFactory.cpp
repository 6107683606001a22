/*
 * Finds the automation class for an implementation object by asking it for one interface after
 * another, from the channel model through the hook for extra kinds down to the plain element. The
 * first match wins.
 */
#include "automation/model/CorvInterfaceFactory.h"

#include "automation/model/ChannelGroupInt.h"
#include "automation/model/ChannelInt.h"
#include "automation/model/ImplicitChannelInt.h"
#include "automation/model/RootInt.h"

ComPtr<IDispatch> CCorvInterfaceFactory::CreateInterface(IUnknown* impl)
{
    using namespace hv::orv::easyImpl;

    if (!impl)
        return nullptr;

    // The order decides for an object that answers several of these.
    if (const auto channel = Query<IChannelImpl>(impl))
        return MakeObject<CChannelInt>(channel.get(), *this);
    if (const auto group = Query<IChannelGroupImpl>(impl))
        return MakeObject<CChannelGroupInt>(group.get(), *this);
    if (const auto root = Query<IRootImpl>(impl))
        return MakeObject<CRootInt>(root.get(), *this);
    if (const auto implicitChannel = Query<IImplicitChannelImpl>(impl))
        return MakeObject<CImplicitChannelInt>(implicitChannel.get(), *this);
    // A derived factory gets its say here, after the channel model. Any failure, such as the
    // E_NOTIMPL of this class, just leads on to the next test.
    if (ComPtr<IDispatch> extra; SUCCEEDED(CreateExtraInterface(impl, extra.put(), nullptr)))
        return extra;
    // Has to stay last: items of an element collection are all `IORVElementImpl`, so an earlier
    // test would turn the channels and groups among them into plain elements.
    if (const auto element = Query<IORVElementImpl>(impl))
        return MakeObject<CORVElementInt>(element.get());
    return nullptr;
}

HRESULT CCorvInterfaceFactory::CreateExtraInterface(IUnknown*, IDispatch**, IUnknown**) noexcept
{
    return E_NOTIMPL;
}

// The wrappers keep a reference to the factory, not a copy, which is why it is a static object and
// not a temporary one.
ICorvInterfaceFactory& GetInterfaceFactory() noexcept
{
    static CCorvInterfaceFactory factory;
    return factory;
}
