#include "automation/model/RootInt.h"

#include "automation/Errors.h"
#include "automation/model/ChannelGroupsInt.h"

HRESULT CRootInt::get_ChannelGroups(IChannelGroups** groups) noexcept
{
    return ReturnWrapped<CChannelGroupsInt>(groups, &IRootImpl::GetChannelGroups);
}

const DispatchTable& CRootInt::GetDispatchTable() const
{
    static const DispatchTable table{
        tChannelModelInt::GetDispatchTable(),
        {
            Getter(2, L"ChannelGroups", &IRoot::get_ChannelGroups).Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
        },
    };
    return table;
}
