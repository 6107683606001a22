#pragma once

#include "automation/model/CorvInterfaceFactory.h"
#include "automation/model/ORVElementInt.h"

#include <runtime/Channels.h>

/// An element of the channel model, which knows its implementation as `Impl` and passes its factory on. `Bases` are
/// the interfaces that lie between `IORVElement` and `Dual`.
template <class Dual, class Impl, class... Bases>
class tChannelModelInt : public tORVElementInt<Dual>
{
public:
    tChannelModelInt(Impl* impl, ICorvInterfaceFactory& factory) noexcept
        : tORVElementInt<Dual>(impl), m_factory(factory)
    {
    }

protected:
    Impl& GetModelImpl() noexcept { return static_cast<Impl&>(*this->GetImpl()); }

    IUnknown* FindInterface(REFIID iid) noexcept override
    {
        const bool isBase = ((iid == __uuidof(Bases)) || ...);
        return isBase ? this->GetIDispatch() : tORVElementInt<Dual>::FindInterface(iid);
    }

    /// A COM method that hands out a new `Wrapper` over the object that `getter` of the implementation gives.
    template <class Wrapper, class Result, class Owner, class Related>
    HRESULT ReturnWrapped(Result** out, HRESULT (Owner::*getter)(Related**) noexcept) noexcept
    {
        return ReturnObject(out, [&] {
            ComPtr<Related> related;
            ThrowIfFailed((GetModelImpl().*getter)(related.put()));
            return MakeObject<Wrapper>(related.get(), m_factory);
        });
    }

private:
    ICorvInterfaceFactory& m_factory;
};
