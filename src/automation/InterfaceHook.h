#pragma once

#include <winkit/CmdTarget.h>

/// An automation object or control (by `Base`) that answers the dual interface `Dual`. `Derived` is the interface that
/// it really has, where that extends `Dual`.
template <class Base, class Dual, class Derived = Dual>
class CORVInterfaceHook : public DualObject<Derived, Base>
{
protected:
    using DualObject<Derived, Base>::DualObject;

    IUnknown* FindInterface(REFIID iid) noexcept override
    {
        return iid == __uuidof(Dual) ? this->GetIDispatch() : Base::FindInterface(iid);
    }
};

/// Also answers `Impl` with the object behind the wrapper, so that the module can unwrap what a host hands back.
template <class Base, class Dual, class Impl, class Derived = Dual>
class CORVHiddenInterfaceHook : public CORVInterfaceHook<Base, Dual, Derived>
{
public:
    /// Without a new reference.
    virtual Impl* GetImpl() noexcept = 0;

protected:
    using CORVInterfaceHook<Base, Dual, Derived>::CORVInterfaceHook;

    IUnknown* FindInterface(REFIID iid) noexcept override
    {
        return iid == __uuidof(Impl) ? GetImpl() : CORVInterfaceHook<Base, Dual, Derived>::FindInterface(iid);
    }
};
