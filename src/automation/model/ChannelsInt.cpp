/*
 * Adds channels of three kinds to a group's collection and chooses the wrapper class for each item
 * that comes out of it. Plain and implicit channels are created by the collection and then wrapped
 * here. A direct-access channel already exists as an object, so the factory supplies both its
 * wrapper and the implementation that goes into the collection. The wrappers made here receive the
 * collection's own factory, or come from it.
 */
#include "automation/model/ChannelsInt.h"

#include "automation/Errors.h"
#include "automation/model/ChannelInt.h"
#include "automation/model/ImplicitChannelInt.h"

using namespace hv::orv::easyImpl;

namespace
{

// Index 1 is the second parameter of `Add`, the data type, which is a long and hence read from
// `lVal`.
String NameOfRefusedDataType(const DispatchCall& call)
{
    return DataTypeName(call.arguments[1].lVal);
}

} // namespace

HRESULT CChannelsInt::Add(BSTR name, long dataType, IAbstractChannel** channel) noexcept
{
    return ReturnObject(channel, [&] {
        // Refused before the collection is touched. A null BSTR often stands for an empty string
        // in COM, but here it is an error of its own, with its own row in the table.
        if (!name)
            ThrowHResult(E_POINTER);
        ComPtr<IChannelImpl> added;
        ThrowIfFailed(GetCollection().Add(BstrToString(name), dataType, added.put()));
        return MakeObject<CChannelInt>(added.get(), GetFactory());
    });
}

HRESULT CChannelsInt::AddDirectAccessChannel(IDispatch* directAccessChannel, IAbstractChannel** channel) noexcept
{
    return ReturnObject(channel, [&] {
        if (!directAccessChannel)
            ThrowHResult(E_POINTER);
        ComPtr<IUnknown> impl;
        // The wrapper is made before anything is added, so a factory that refuses the object
        // leaves the collection as it was. `impl` goes into the collection, `wrapper` to the
        // caller.
        const ComPtr<IAbstractChannel> wrapper = WrapDirectAccessChannel(directAccessChannel, impl.put());
        ThrowIfFailed(GetCollection().AddDirectAccessChannel(impl.get()));
        return wrapper;
    });
}

HRESULT CChannelsInt::AddImplicitChannel(BSTR name, VARIANT startValue, VARIANT increment, long size, long dataType,
                                         IAbstractChannel** channel) noexcept
{
    return ReturnObject(channel, [&] {
        ComPtr<IImplicitChannelImpl> added;
        // The implementation takes the type before the size.
        ThrowIfFailed(
            GetCollection().AddImplicitChannel(BstrToString(name), startValue, increment, dataType, size, added.put()));
        return MakeObject<CImplicitChannelInt>(added.get(), GetFactory());
    });
}

// Goes by the kind that the item claims. The same item must get the same class here as the one
// that its adding method returned.
ComPtr<IAbstractChannel> CChannelsInt::WrapItem(ItemImpl* item)
{
    if (HasKind(item, kChannelKind))
        return MakeObject<CChannelInt>(item, GetFactory());
    // The item is already in the collection, so its implementation is not asked for again.
    if (HasKind(item, kDirectAccessChannelKind))
        return WrapDirectAccessChannel(item, nullptr);

    // The wrapper needs the implicit interface, which the item type does not offer by itself. An
    // item must both answer it and claim the kind; anything else ends in E_UNEXPECTED rather than
    // in a wrapper of the wrong class.
    const auto implicitChannel = Query<IImplicitChannelImpl>(item);
    if (!implicitChannel || !HasKind(item, kImplicitChannelKind))
        ThrowHResult(E_UNEXPECTED);
    return MakeObject<CImplicitChannelInt>(implicitChannel.get(), GetFactory());
}

// `object` is the caller's automation object when a channel is added, but the collection's item
// when one is wrapped, so a factory that supports such channels has to accept both. `impl` may be
// null.
ComPtr<IAbstractChannel> CChannelsInt::WrapDirectAccessChannel(IUnknown* object, IUnknown** impl)
{
    ComPtr<IDispatch> wrapper;
    ThrowIfFailed(GetFactory().CreateExtraInterface(object, wrapper.put(), impl));
    // The factory promises no more than `IDispatch`, so the channel interface has to be asked for.
    ComPtr<IAbstractChannel> channel = Query<IAbstractChannel>(wrapper);
    if (!channel)
        ThrowHResult(E_UNEXPECTED);
    return channel;
}

const DispatchTable& CChannelsInt::GetDispatchTable() const
{
    // `Argument(3)` is the size, counted from 0 over name, start value, increment, size and data
    // type. That is the order of the COM method, not the one in which the implementation takes
    // them.
    static const DispatchTable table{
        Method(1, L"Add", &IChannels::Add)
            .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY)
            .Raises(E_NOTIMPL, IDS_NOT_LOADED)
            .Raises(E_POINTER, IDS_BAD_ARGUMENT_VALUE, L"NULL", L"Name", L"Add")
            .Raises(E_INVALIDARG, IDS_BAD_ARGUMENT_VALUE, &NameOfRefusedDataType, L"DataType", L"Add"),
        Method(2, L"AddDirectAccessChannel", &IChannels::AddDirectAccessChannel)
            .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_ARGUMENT_TYPE, L"DirectAccessChannel", L"AddDirectAccessChannel",
                    L"IDirectAccessChannel")
            .Raises(E_POINTER, IDS_BAD_ARGUMENT_TYPE, L"DirectAccessChannel", L"AddDirectAccessChannel",
                    L"IDirectAccessChannel")
            .Raises(E_NOTIMPL, IDS_NOT_LOADED)
            .Raises(E_HANDLE, IDS_CHANNEL_REMOVED)
            .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
        Method(3, L"AddImplicitChannel", &IChannels::AddImplicitChannel)
            .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_IMPLICIT_CHANNEL_TYPE)
            .Raises(E_NOTIMPL, IDS_NOT_LOADED)
            .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY)
            .Raises(E_INVALIDARG, IDS_BAD_ARGUMENT_VALUE, Argument(3), L"Size", L"AddImplicitChannel"),
        ItemRow(5, &IChannels::Item),
        RemoveRow(6, &IChannels::Remove),
        CountRow(7, &IChannels::get_Count),
        RemoveAllRow(8, &IChannels::RemoveAll),
        ExistsRow(9, &IChannels::Exists),
        NewEnumRow(&IChannels::get__NewEnum),
    };
    return table;
}
