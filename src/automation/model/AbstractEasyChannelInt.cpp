/*
 * Answers the size, data type and group of a channel from the runtime object behind it, with the
 * same code for plain and implicit channels. Its dispatch table extends that of the element class,
 * so inherited members stay callable.
 */
#include "automation/model/AbstractEasyChannelInt.h"

#include "automation/model/ChannelGroupInt.h"
#include "automation/model/OptionalRow.h"

#include <runtime/DataType.h>

using hv::orv::easyImpl::IChannelImpl;

template <class Dual, class Impl>
HRESULT CAbstractEasyChannelInt<Dual, Impl>::get_Size(long* size) noexcept
{
    return size ? this->GetModelImpl().GetSize(size) : E_POINTER;
}

template <class Dual, class Impl>
HRESULT CAbstractEasyChannelInt<Dual, Impl>::get_ChannelGroup(IChannelGroup** group) noexcept
{
    // The keyword template is needed because the base class depends on the parameters; without it
    // the angle bracket would be read as a comparison.
    return this->template ReturnWrapped<CChannelGroupInt>(group, &IChannelImpl::GetChannelGroup);
}

template <class Dual, class Impl>
HRESULT CAbstractEasyChannelInt<Dual, Impl>::get_DataType(long* type) noexcept
{
    return type ? this->GetModelImpl().GetDataType(type) : E_POINTER;
}

template <class Dual, class Impl>
String CAbstractEasyChannelInt<Dual, Impl>::NameOfDataType(const DispatchCall& call)
{
    // Preset because the result of get_DataType is not checked: if the call fails without writing,
    // the message names eNoType.
    long type = hv::orv::eNoType;
    call.Object<CAbstractEasyChannelInt>().get_DataType(&type);
    return DataTypeName(type);
}

template <class Dual, class Impl>
const DispatchTable& CAbstractEasyChannelInt<Dual, Impl>::GetDispatchTable() const
{
    // A static in a template exists once per instantiation, so the two kinds of channel have
    // separate tables.
    static const DispatchTable table{
        tORVElementInt<Dual>::GetDispatchTable(),
        {
            Getter(2, L"Size", &IAbstractEasyChannel::get_Size).Raises(E_NOTIMPL, IDS_NOT_LOADED),
            OptionalRow(3, L"ChannelGroup", &IAbstractEasyChannel::get_ChannelGroup),
            Getter(4, L"DataType", &IAbstractEasyChannel::get_DataType).Raises(E_NOTIMPL, IDS_NOT_LOADED),
        },
    };
    return table;
}

// The member bodies are in a .cpp, so other sources can link to these instantiations only; a
// further pair of types needs its own line here.
template class CAbstractEasyChannelInt<IChannel, IChannelImpl>;
template class CAbstractEasyChannelInt<IImplicitChannel, IImplicitChannelImpl>;
