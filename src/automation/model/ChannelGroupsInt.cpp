/*
 * Adds channel groups to a collection and wraps its items for scripts. The wrappers get the
 * collection's factory along with the runtime object.
 */
#include "automation/model/ChannelGroupsInt.h"

#include "automation/Errors.h"
#include "automation/model/ChannelGroupInt.h"

HRESULT CChannelGroupsInt::Add(BSTR name, IAbstractChannelGroup** group) noexcept
{
    return ReturnObject(group, [&] {
        // Answers E_POINTER, for which the table has a message that names the argument.
        if (!name)
            ThrowHResult(E_POINTER);
        ComPtr<ItemImpl> added;
        ThrowIfFailed(GetCollection().Add(BstrToString(name), added.put()));
        // Wrapped without the test of WrapItem, since the collection has just made this item
        // itself.
        return MakeObject<CChannelGroupInt>(added.get(), GetFactory());
    });
}

ComPtr<IAbstractChannelGroup> CChannelGroupsInt::WrapItem(ItemImpl* item)
{
    // The item's static type does not prove its kind, so it is checked before the wrapper for
    // channel groups is put around it; another kind ends in E_UNEXPECTED.
    if (!HasKind(item, hv::orv::easyImpl::kChannelGroupKind))
        ThrowHResult(E_UNEXPECTED);
    return MakeObject<CChannelGroupInt>(item, GetFactory());
}

const DispatchTable& CChannelGroupsInt::GetDispatchTable() const
{
    static const DispatchTable table{
        Method(1, L"Add", &IChannelGroups::Add)
            .Raises(E_NOTIMPL, IDS_NOT_LOADED)
            .Raises(E_POINTER, IDS_BAD_ARGUMENT_VALUE, L"NULL", L"Name", L"Add")
            .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
        ItemRow(2, &IChannelGroups::Item),
        RemoveRow(3, &IChannelGroups::Remove),
        CountRow(4, &IChannelGroups::get_Count),
        RemoveAllRow(5, &IChannelGroups::RemoveAll),
        ExistsRow(6, &IChannelGroups::Exists),
        NewEnumRow(&IChannelGroups::get__NewEnum),
    };
    return table;
}
